/*
 * Lets references inside a copied object tree point at the copies instead of the originals. While
 * a CloneContext is active, refs with a target register with it, and Retarget() then moves those
 * whose target has an entry in the map.
 */
#include "engine/core/Ref.h"

#include <algorithm>

#include "engine/core/TypeName.h"

namespace engine {
namespace {
CloneContext* active_context = nullptr;
}

EmptyRefError::EmptyRefError(const std::string& typeName)
    : std::logic_error("empty Ref<" + typeName + "> dereferenced: its object was never set or is destroyed") {
}

void ThrowEmptyRef(const std::type_info& type) {
  throw EmptyRefError(TypeName(type));
}

// Contexts nest like a stack: each remembers the one before and restores it, so they must end in
// reverse order.
CloneContext::CloneContext() : previous_(active_context) {
  active_context = this;
}
CloneContext::~CloneContext() {
  active_context = previous_;
}
CloneContext* CloneContext::Active() {
  return active_context;
}

void CloneContext::Unregister(RefBase* ref) {
  // Searches from the back, where recent refs sit, and blanks the slot instead of erasing it, so
  // no other entries shift.
  auto it = std::find(refs_.rbegin(), refs_.rend(), ref);
  if (it != refs_.rend()) *it = nullptr;
}

void CloneContext::Retarget() {
  for (RefBase* ref : refs_) {
    if (!ref || !ref->IsAlive()) continue;
    // A target without a map entry lies outside the copied tree, so the ref keeps pointing at it.
    auto found = map_.find(ref->target_);
    if (found != map_.end()) ref->Assign(found->second);
  }
  refs_.clear();
}

void RefBase::RegisterIfCloning() {
  if (active_context && target_) active_context->Register(this);
}

// A ref that dies during cloning must leave the list, or Retarget() would follow a dangling
// pointer.
RefBase::~RefBase() {
  if (active_context) active_context->Unregister(this);
}

}  // namespace engine
