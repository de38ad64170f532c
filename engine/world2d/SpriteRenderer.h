#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's place in the 2D world, tinted by `color`, above every renderer of lower
// sorting order (and, at equal order, above those earlier in the hierarchy).
class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other);

  SpritePtr sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  // Shared with every renderer that uses it; null draws the sprite plainly.
  MaterialPtr material;

  // This renderer's own copy of its material, made on the first call (named "<name> (Instance)"), so a change
  // touches no other renderer. With no material a fresh one is made.
  Material& OwnMaterial();

  // The drawn size in world units: the sprite's size by the object's scale (0 × 0 without a sprite).
  Vector2 WorldSize() const;

  // The renderers drawn this frame (active, enabled, with a sprite), bottom first.
  static std::vector<SpriteRenderer*> DrawList();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ownsMaterial_ = false;
};

}  // namespace engine
