/*
 * Keeps at most one entry per original, so the first match in a walk is the only one. Entries own
 * both materials, which keeps an original's address from being reused while it is listed.
 */
#include "engine/render/MaterialOverrides.h"

#include <algorithm>

namespace engine {

void MaterialOverrides::Set(const MaterialPtr& original, MaterialPtr replacement) {
  if (!original) return;
  if (!replacement) {
    Remove(original.get());
    return;
  }
  for (auto& entry : entries_) {
    if (entry.original == original) {
      entry.replacement = std::move(replacement);
      return;
    }
  }
  entries_.push_back({original, std::move(replacement)});
}

void MaterialOverrides::Remove(const Material* original) {
  std::erase_if(entries_, [original](const Entry& entry) { return entry.original.get() == original; });
}

// Takes one step only: with A to B and B to C listed, A resolves to B.
MaterialPtr MaterialOverrides::Resolve(const MaterialPtr& material) const {
  for (const auto& entry : entries_) {
    if (entry.original == material) return entry.replacement;
  }
  return material;
}

}  // namespace engine
