#include "engine/render/MaterialTweens.h"

#include "engine/core/World.h"

namespace engine::Tweens {

TweenHandle MaterialFloat(Material& material, std::string property, float to, float duration) {
  Material* m = &material;
  return World::Current().tweens().To<float>(
      m, [m, property] { return m->GetFloat(property); },
      [m, property](const float& value) { m->SetFloat(property, value); }, to, duration);
}

TweenHandle MaterialColor(Material& material, std::string property, Color to, float duration) {
  Material* m = &material;
  return World::Current().tweens().To<Color>(
      m, [m, property] { return m->GetColor(property); },
      [m, property](const Color& value) { m->SetColor(property, value); }, to, duration);
}

TweenHandle MaterialOffset(Material& material, std::string property, Vector2 to, float duration) {
  Material* m = &material;
  return World::Current().tweens().To<Vector2>(
      m, [m, property] { return m->GetTextureOffset(property); },
      [m, property](const Vector2& value) { m->SetTextureOffset(property, value); }, to, duration);
}

}  // namespace engine::Tweens
