/*
 * Copies and reads the three property maps; a lookup that finds nothing returns a fallback and
 * adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

// The maps are copied by value, so later changes to the copy do not reach the materials' other
// users.
MaterialPtr Material::Copy(std::string newName) const {
  auto copy = std::make_shared<Material>(std::move(newName));
  copy->floats_ = floats_;
  copy->colors_ = colors_;
  copy->offsets_ = offsets_;
  return copy;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto found = floats_.find(property);
  return found == floats_.end() ? fallback : found->second;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
  auto found = colors_.find(property);
  return found == colors_.end() ? fallback : found->second;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto found = offsets_.find(property);
  return found == offsets_.end() ? Vector2{} : found->second;
}

}  // namespace engine
