/*
 * Holds one store in a function-local static, built on first use; a reset destroys it, so
 * references from Instance() dangle.
 */
#include "engine/store/SaveStore.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Slot() {
  static auto store = std::make_unique<KeyValueStore>();
  return store;
}

}  // namespace

KeyValueStore& SaveStore::Instance() {
  return *Slot();
}

void SaveStore::ResetForTests() {
  Slot() = std::make_unique<KeyValueStore>();
}

}  // namespace engine
