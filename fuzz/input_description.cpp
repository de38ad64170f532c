// The input-actions description parser. Only InputDescriptionError may come out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDescriptionParser.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Runs repeat in one process, so the log is silenced and emptied before each input.
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  // Built on the first run and shared by later ones, so its construction is not repeated for each
  // input.
  static engine::InputSystem system;
  try {
    auto asset = engine::InputDescriptionParser::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), system);
  } catch (const engine::InputDescriptionError&) {
  }
  return 0;
}
