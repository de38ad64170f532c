#pragma once

#include "engine/core/World.h"
#include "engine/render/Material.h"

// Scrolls its object's background texture sideways: the main texture's offset is (t × speed, 0), t the
// seconds since the game started, wrapped into one texture width. The material it scrolls is the object's
// own (OwnScrollingMaterial).
class ScrollingBackground : public engine::Component {
 public:
  // Texture widths a second; negative scrolls to the left.
  float speed = -0.1f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::MaterialPtr material_;
};
