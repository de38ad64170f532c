#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree.
//
// A screen-space canvas covers the screen: its rectangle is the screen size divided by the scale factor, and
// its transform is placed and scaled so that world coordinates below it are screen pixels. The scale factor
// compares the screen with the reference resolution, blending the width and height ratios in log space by
// `matchWidthOrHeight` (0 follows the width, 1 the height). A world-space canvas is placed by its own
// transform, like any scene object; its scale factor is 1.
//
// A canvas inside another canvas's tree is laid out as an ordinary part of it.
class Canvas : public Behaviour<Canvas> {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order draw above and take the pointer first.
  int sortingOrder = 0;

  float scaleFactor() const;
  // The canvas's size in its own units.
  Vector2 size() const;
  // Screen pixels to canvas units measured from the canvas's bottom left, and back (screen-space canvases).
  Vector2 ScreenToCanvas(Vector2 screen) const;
  Vector2 CanvasToScreen(Vector2 canvasPoint) const;

  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // The topmost enabled canvas at or above the object, if any.
  static Canvas* RootOf(const SceneObject& object);
  // Applies the screen's size to a screen-space root canvas; the UI screen calls it on every change of
  // size, and the event system every frame when the scale factor's settings changed.
  void Refresh();
  void RefreshIfChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 appliedSize_;
  float appliedScale_ = 0;
};

}  // namespace engine::ui
