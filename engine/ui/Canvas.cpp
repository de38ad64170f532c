/*
 * Turns the screen's size into the scale, rectangle and transform of a root canvas. OnEnable
 * registers the canvas with the UI screen and lays it out once. From then on RefreshIfChanged
 * compares the size and scale last applied with the current ones and runs Refresh again when
 * either differs.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

Vector2 ScreenSize() {
  if (!World::HasCurrent()) return {1920, 1080};
  const UiScreen* screen = World::Current().FindService<UiScreen>();
  return screen ? screen->size() : Vector2{1920, 1080};
}

}  // namespace

float Canvas::scaleFactor() const {
  if (renderMode == CanvasRenderMode::WorldSpace) return 1;
  // A reference side of zero or less has no usable ratio or logarithm, so the canvas stays
  // unscaled.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const Vector2 screen = ScreenSize();
  const float widthLog = std::log2(screen.x / referenceResolution.x);
  const float heightLog = std::log2(screen.y / referenceResolution.y);
  const float match = Clamp01(matchWidthOrHeight);
  // Blending logarithms makes doubling and halving cancel out. A 3840x1080 screen against
  // 1920x1080 has logs 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

Vector2 Canvas::size() const {
  if (const RectTransform* rect = RectTransform::Of(gameObject())) return rect->size();
  return ScreenSize() / scaleFactor();
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  return screen / scaleFactor();
}
Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
  return canvasPoint * scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const SceneObject* up = gameObject().parent(); up; up = up->parent()) {
    if (const Canvas* above = up->GetComponent<Canvas>(); above && above->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* found = nullptr;
  for (const SceneObject* at = &object; at; at = at->parent()) {
    // Overwritten on the way up, so the last enabled canvas met, the topmost, wins.
    if (Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->enabled()) found = canvas;
  }
  return found;
}

void Canvas::Refresh() {
  if (renderMode != CanvasRenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  RectTransform* rect = RectTransform::Of(gameObject());
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  const Vector2 screen = ScreenSize();
  const float scale = scaleFactor();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  // The division here and localScale below cancel out: at scale 2 a 3840 pixel screen becomes 1920
  // units that span 3840 pixels.
  rect->SetSizeDelta(screen / scale);
  transform().localScale = {scale, scale, 1};
  transform().localRotationZ = 0;
  const float depth = transform().position().z;
  // The pivot is the centre, so half the screen size puts the bottom left corner at the world
  // origin.
  transform().SetPosition({screen.x / 2, screen.y / 2, depth});
  appliedSize_ = screen;
  appliedScale_ = scale;
}

void Canvas::RefreshIfChanged() {
  if (appliedSize_ != ScreenSize() || appliedScale_ != scaleFactor()) Refresh();
}

void Canvas::OnEnable() {
  World& world = World::Current();
  world.GetService<UiScreen>().Register(*this);
  world.GetService<EventSystem>();  // a live canvas is enough for the pointer to reach it
  Refresh();
}

void Canvas::OnDisable() {
  if (!World::HasCurrent()) return;
  if (UiScreen* screen = World::Current().FindService<UiScreen>()) screen->Unregister(*this);
}

}  // namespace engine::ui
