/*
 * Start fetches a material for this object alone; Update computes its offset afresh from the game
 * clock each frame, so rounding errors do not add up.
 */
#include "Scripts/Help/ScrollingBackground.h"

#include "Scripts/Help/ScrollingTexture.h"
#include "engine/render/MaterialProperties.h"

void ScrollingBackground::Start() {
  material_ = OwnScrollingMaterial(gameObject());
}

void ScrollingBackground::Update() {
  if (material_) {
    material_->SetTextureOffset(engine::MaterialProperties::kMainTexture,
                                ScrollOffset(engine::World::Current().time().now(), speed));
  }
}
