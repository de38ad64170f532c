/*
 * Turns a compiler's type name into a short one for messages, demangling it first where the ABI
 * header exists.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define HALVANE_HAS_DEMANGLE 1
#endif

namespace engine {

std::string TypeName(const std::type_info& type) {
  std::string name = type.name();
#ifdef HALVANE_HAS_DEMANGLE
  int status = 0;
  // The demangler allocates with malloc, so the result goes back through free.
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status == 0 && plain) name = plain.get();
#endif
  const size_t lastColons = name.rfind("::");
  return lastColons == std::string::npos ? name : name.substr(lastColons + 2);
}

}  // namespace engine
