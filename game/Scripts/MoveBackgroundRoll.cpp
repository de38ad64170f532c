/*
 * Start keeps the object's scrolling material and Update derives its offset from the clock;
 * without a material, Update does nothing.
 */
#include "Scripts/MoveBackgroundRoll.h"

#include "Scripts/Help/ScrollingTexture.h"
#include "engine/render/MaterialProperties.h"

void MoveBackgroundRoll::Start() {
  material_ = OwnScrollingMaterial(gameObject());
}

void MoveBackgroundRoll::Update() {
  if (material_) {
    material_->SetTextureOffset(engine::MaterialProperties::kMainTexture,
                                ScrollOffset(engine::World::Current().time().now(), speed));
  }
}
