#include "engine/ui/UiTweens.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

TweenHandle AnchorPos(ui::RectTransform& rect, Vector2 to, float duration) {
  ui::RectTransform* r = &rect;
  return World::Current().tweens().To<Vector2>(
      r, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to,
      duration);
}

TweenHandle AnchorPosX(ui::RectTransform& rect, float to, float duration) {
  ui::RectTransform* r = &rect;
  return World::Current().tweens().To<float>(
      r, [r] { return r->anchoredPosition().x; },
      [r](const float& x) {
        r->SetAnchoredPosition({x, r->anchoredPosition().y});
      },
      to, duration);
}

TweenHandle AnchorPosY(ui::RectTransform& rect, float to, float duration) {
  ui::RectTransform* r = &rect;
  return World::Current().tweens().To<float>(
      r, [r] { return r->anchoredPosition().y; },
      [r](const float& y) {
        r->SetAnchoredPosition({r->anchoredPosition().x, y});
      },
      to, duration);
}

TweenHandle SizeDelta(ui::RectTransform& rect, Vector2 to, float duration) {
  ui::RectTransform* r = &rect;
  return World::Current().tweens().To<Vector2>(
      r, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, to, duration);
}

TweenHandle FillAmount(ui::Image& image, float to, float duration) {
  ui::Image* i = &image;
  return World::Current().tweens().To<float>(
      i, [i] { return i->fillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, to, duration);
}

TweenHandle GraphicColor(ui::Graphic& graphic, Color to, float duration) {
  ui::Graphic* g = &graphic;
  return World::Current().tweens().To<Color>(
      g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, duration);
}

TweenHandle GraphicFade(ui::Graphic& graphic, float alpha, float duration) {
  ui::Graphic* g = &graphic;
  return World::Current().tweens().To<float>(
      g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration);
}

TweenHandle GroupFade(ui::CanvasGroup& group, float alpha, float duration) {
  ui::CanvasGroup* c = &group;
  return World::Current().tweens().To<float>(
      c, [c] { return c->alpha; }, [c](const float& a) { c->alpha = a; }, alpha, duration);
}

}  // namespace engine::Tweens
