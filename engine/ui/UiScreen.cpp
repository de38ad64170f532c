#include "engine/ui/UiScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Sibling indices from the root down: comparing two of them orders objects as the hierarchy lists them.
std::vector<int> HierarchyPlace(const SceneObject& object) {
  std::vector<int> place;
  for (const SceneObject* at = &object; at; at = at->parent())
    place.push_back(at->transform().GetSiblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

UiScreen::UiScreen(World&) {}

void UiScreen::SetSize(Vector2 pixels) {
  if (!(pixels.x >= 1 && pixels.y >= 1) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) {
    Log::Warning("UI screen size " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                 " has no area; keeping " + std::to_string(size_.x) + "x" + std::to_string(size_.y));
    return;
  }
  size_ = pixels;
  for (Canvas* canvas : RootCanvasesInDrawOrder()) canvas->Refresh();
}

Vector2 UiScreen::WorldToScreen(Vector3 world) const {
  return worldToScreen_ ? worldToScreen_(world) : world.xy();
}

void UiScreen::Register(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.emplace_back(&canvas);
}

void UiScreen::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiScreen::RootCanvasesInDrawOrder() const {
  struct Entry {
    Canvas* canvas;
    bool overlay;
    std::vector<int> place;
  };
  std::vector<Entry> entries;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.get();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    entries.push_back({canvas, canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay,
                       HierarchyPlace(canvas->gameObject())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.place < b.place;
  });
  std::vector<Canvas*> ordered;
  for (const Entry& entry : entries) ordered.push_back(entry.canvas);
  return ordered;
}

}  // namespace engine::ui
