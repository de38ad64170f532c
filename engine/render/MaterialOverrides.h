#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace engine {

// A per-figure table that draws one material in place of another: a figure dissolving at death maps its
// normal material to its own dissolve copy while every other figure that shares the normal material stays as
// it is.
class MaterialOverrides {
 public:
  // From now on `replacement` is drawn wherever this figure would draw `original`. A second call for the same
  // original replaces the first; a null replacement removes the entry.
  void Set(const MaterialPtr& original, MaterialPtr replacement);
  void Remove(const Material* original);
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  // The material to draw for `material`: its replacement, or itself.
  MaterialPtr Resolve(const MaterialPtr& material) const;

 private:
  struct Entry {
    MaterialPtr original;
    MaterialPtr replacement;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
