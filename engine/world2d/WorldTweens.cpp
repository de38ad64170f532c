#include "engine/world2d/WorldTweens.h"

#include "engine/core/World.h"

namespace engine::Tweens {

TweenHandle OrthoSize(Camera& camera, float to, float duration) {
  Camera* c = &camera;
  return World::Current().tweens().To<float>(
      c, [c] { return c->orthographicSize; }, [c](const float& v) { c->orthographicSize = v; }, to, duration);
}

TweenHandle LocalMoveX(Transform& transform, float to, float duration) {
  Transform* t = &transform;
  return World::Current().tweens().To<float>(
      t, [t] { return t->localPosition.x; }, [t](const float& v) { t->localPosition.x = v; }, to, duration);
}

TweenHandle LocalMoveY(Transform& transform, float to, float duration) {
  Transform* t = &transform;
  return World::Current().tweens().To<float>(
      t, [t] { return t->localPosition.y; }, [t](const float& v) { t->localPosition.y = v; }, to, duration);
}

TweenHandle SpriteColor(SpriteRenderer& renderer, Color to, float duration) {
  SpriteRenderer* r = &renderer;
  return World::Current().tweens().To<Color>(
      r, [r] { return r->color; }, [r](const Color& v) { r->color = v; }, to, duration);
}

TweenHandle SpriteFade(SpriteRenderer& renderer, float alpha, float duration) {
  SpriteRenderer* r = &renderer;
  return World::Current().tweens().To<float>(
      r, [r] { return r->color.a; }, [r](const float& v) { r->color.a = v; }, alpha, duration);
}

}  // namespace engine::Tweens
