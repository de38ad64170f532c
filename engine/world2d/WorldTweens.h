#pragma once

#include "engine/tween/TweenRunner.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine::Tweens {

// Tweens of the 2D world on the current world's runner; each one's target is the component or transform
// it changes, so Kill(target) stops it and it ends silently when its target is destroyed.
TweenHandle OrthoSize(Camera& camera, float to, float duration);
// One coordinate of the local position; the other two stay free for other changes.
TweenHandle LocalMoveX(Transform& transform, float to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
TweenHandle SpriteColor(SpriteRenderer& renderer, Color to, float duration);
// The colour's alpha only.
TweenHandle SpriteFade(SpriteRenderer& renderer, float alpha, float duration);

}  // namespace engine::Tweens
