#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A named set of drawing properties: floats, colours and texture offsets by name. Materials are shared
// between the renderers that use them; a component that changes one for itself first makes its own copy. A
// material is an Object, so a tween on one of its properties ends silently once the last holder lets go.
class Material : public Object {
 public:
  explicit Material(std::string name = "Material") : name(std::move(name)) {}

  static MaterialPtr Create(std::string name) { return std::make_shared<Material>(std::move(name)); }
  // A new material with every property of this one, under a new name.
  MaterialPtr Copy(std::string newName) const;

  std::string name;

  bool HasFloat(std::string_view property) const { return floats_.contains(property); }
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

  bool HasColor(std::string_view property) const { return colors_.contains(property); }
  Color GetColor(std::string_view property, Color fallback = Color::White()) const;
  void SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }

  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset) {
    offsets_[std::string(property)] = offset;
  }

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, Vector2, std::less<>>& textureOffsets() const { return offsets_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector2, std::less<>> offsets_;
};

}  // namespace engine
