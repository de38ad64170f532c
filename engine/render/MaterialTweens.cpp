/*
 * Each function hands the current world's tween runner a getter, a setter and the material as
 * target. The lambdas hold a plain pointer, so a running tween does not keep its material alive
 * and relies on the runner to stop once the target is gone.
 */
#include "engine/render/MaterialTweens.h"

#include <string>

#include "engine/core/World.h"

namespace engine::Tweens {

TweenHandle MaterialFloat(Material& material, std::string_view property, float to, float duration) {
  Material* m = &material;
  // The name is copied into both lambdas because the caller's view may end before the tween does.
  return World::Current().tweens().To<float>(
      m, [m, name = std::string(property)] { return m->GetFloat(name); },
      [m, name = std::string(property)](const float& value) { m->SetFloat(name, value); }, to, duration);
}

TweenHandle MaterialColor(Material& material, std::string_view property, Color to, float duration) {
  Material* m = &material;
  return World::Current().tweens().To<Color>(
      m, [m, name = std::string(property)] { return m->GetColor(name); },
      [m, name = std::string(property)](const Color& value) { m->SetColor(name, value); }, to, duration);
}

TweenHandle MaterialOffset(Material& material, std::string_view property, Vector2 to, float duration) {
  Material* m = &material;
  return World::Current().tweens().To<Vector2>(
      m, [m, name = std::string(property)] { return m->GetTextureOffset(name); },
      [m, name = std::string(property)](const Vector2& value) { m->SetTextureOffset(name, value); }, to,
      duration);
}

}  // namespace engine::Tweens
