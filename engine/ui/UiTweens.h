#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenRunner.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine::ui

// Tweens of UI properties on the current world's runner, next to the core's transform tweens. Each tween's
// target is the component, so Tweens::Kill(&component) stops it and it ends silently with its component.
namespace engine::Tweens {

TweenHandle AnchorPos(ui::RectTransform& rect, Vector2 to, float duration);
TweenHandle AnchorPosX(ui::RectTransform& rect, float to, float duration);
TweenHandle AnchorPosY(ui::RectTransform& rect, float to, float duration);
TweenHandle SizeDelta(ui::RectTransform& rect, Vector2 to, float duration);
// The fill amount; the image keeps it within 0..1 on the way.
TweenHandle FillAmount(ui::Image& image, float to, float duration);
// The colour of an image or a text.
TweenHandle GraphicColor(ui::Graphic& graphic, Color to, float duration);
// The alpha of an image's or text's colour alone.
TweenHandle GraphicFade(ui::Graphic& graphic, float alpha, float duration);
TweenHandle GroupFade(ui::CanvasGroup& group, float alpha, float duration);

}  // namespace engine::Tweens
