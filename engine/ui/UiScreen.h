#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine::ui {

class Canvas;

// The screen the UI lays itself out on: its size in pixels, the projection of world-space canvases, and the
// canvases that are alive. The platform layer reports the window's size here; tests set it directly.
class UiScreen : public Service {
 public:
  explicit UiScreen(World& world);

  Vector2 size() const { return size_; }
  // Lays every canvas out again for the new size. A size without area (a minimised window) is ignored.
  void SetSize(Vector2 pixels);

  // Turns a world point into screen pixels for world-space canvases, e.g. through the main camera.
  // Until one is set, world units are screen pixels.
  void SetWorldToScreen(std::function<Vector2(Vector3)> project) { worldToScreen_ = std::move(project); }
  Vector2 WorldToScreen(Vector3 world) const;

  // Called by canvases as they are enabled and disabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // The enabled top-level canvases, in drawing order (first drawn first). Screen-space canvases come after
  // world-space ones; within each kind a higher sorting order draws later, and then a later place in the
  // scene's hierarchy.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

 private:
  Vector2 size_{1920, 1080};
  std::function<Vector2(Vector3)> worldToScreen_;
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine::ui
