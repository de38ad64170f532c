/*
 * Scrolls by setting the texture offset from the current time, not by adding steps, so frame rate
 * doesn't change the speed.
 */
#include "Scripts/MoveBackground.h"

#include "Scripts/Help/ScrollingTexture.h"
#include "engine/render/MaterialProperties.h"

void MoveBackground::Start() {
  material_ = OwnScrollingMaterial(gameObject());
}

void MoveBackground::Update() {
  if (material_) {
    material_->SetTextureOffset(engine::MaterialProperties::kMainTexture,
                                ScrollOffset(engine::World::Current().time().now(), speed));
  }
}
