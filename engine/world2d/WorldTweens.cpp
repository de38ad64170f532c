/*
 * Starts tweens by handing FieldTo a reference to one field together with the object that holds
 * it, which serves as the tween's target.
 */
#include "engine/world2d/WorldTweens.h"

#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {

TweenHandle OrthoSize(Camera& camera, float to, float duration) {
  return FieldTo(&camera, camera.orthographicSize, to, duration);
}

TweenHandle LocalMoveX(Transform& transform, float to, float duration) {
  return FieldTo(&transform, transform.localPosition.x, to, duration);
}

TweenHandle LocalMoveY(Transform& transform, float to, float duration) {
  return FieldTo(&transform, transform.localPosition.y, to, duration);
}

TweenHandle SpriteColor(SpriteRenderer& renderer, Color to, float duration) {
  return FieldTo(&renderer, renderer.color, to, duration);
}

// Passing color.a alone leaves red, green and blue free for other changes, whereas SpriteColor
// drives the whole colour, alpha included.
TweenHandle SpriteFade(SpriteRenderer& renderer, float alpha, float duration) {
  return FieldTo(&renderer, renderer.color.a, alpha, duration);
}

}  // namespace engine::Tweens
