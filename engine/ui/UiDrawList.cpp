/*
 * Flattens the active UI tree into lists of draw items, one list per root canvas. Visit walks a
 * canvas depth first and appends a node's graphics before those of its children, so later items
 * cover earlier ones. Alpha and clip are passed down by value, so a group or mask affects its own
 * branch and never its siblings.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

void Visit(const SceneObject& node, float alpha, std::optional<UiRect> clip, std::vector<UiDrawItem>& items) {
  if (!node.activeInHierarchy()) return;
  if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. A group that ignores its parents starts
    // again from 1, so it can be more opaque than the groups above it.
    alpha = (group->ignoreParentGroups ? 1.0f : alpha) * Clamp01(group->alpha);
  }
  const RectTransform* rect = RectTransform::Of(node);
  const Mask* mask = node.GetComponent<Mask>();
  const bool masking = mask && mask->isActiveAndEnabled() && rect;
  if (rect) {
    const auto corners = rect->ScreenCorners();
    const UiRect screenRect = rect->ScreenRect();
    const UiRect local = rect->rect();
    // The length of the left edge, from bottom left to top left, rather than a difference in y, so
    // a rotated rectangle still gives its true height.
    const float screenHeight = (corners[1] - corners[0]).Length();
    for (const auto& component : node.components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      if (masking && !mask->showMaskGraphic) continue;
      const auto* text = dynamic_cast<const Text*>(graphic);
      // A text's runs carry their own colours (its colour where they have none); tint and alpha are shared.
      Color color = text ? graphic->tint : Multiply(graphic->color, graphic->tint);
      color.a *= alpha;
      if (text ? text->text.empty() : color.a <= 0) continue;
      if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
      UiDrawItem item;
      item.graphic = graphic;
      item.corners = corners;
      item.screenRect = screenRect;
      item.color = color;
      // A rectangle 60 units high that covers 90 pixels gives 1.5; one without height falls back
      // to 1 instead of dividing by zero.
      item.pixelScale = local.height != 0 ? screenHeight / local.height : 1;
      item.clip = clip;
      items.push_back(item);
    }
    if (masking) {
      // Narrowed only after this node's own graphics were added, so a mask clips its descendants
      // but not itself. Nested masks leave their overlap, and an empty overlap ends the branch
      // because nothing below could show.
      clip = clip ? UiRect::Intersect(*clip, screenRect) : screenRect;
      if (clip->width <= 0 || clip->height <= 0) return;
    }
  }
  for (const auto& child : node.children()) Visit(*child, alpha, clip, items);
}

}  // namespace

std::vector<UiCanvasDraw> BuildUiDrawList(const UiScreen& screen) {
  std::vector<UiCanvasDraw> canvases;
  for (const Canvas* canvas : screen.RootCanvasesInDrawOrder()) {
    UiCanvasDraw draw;
    draw.canvas = canvas;
    Visit(canvas->gameObject(), 1, std::nullopt, draw.items);
    canvases.push_back(std::move(draw));
  }
  return canvases;
}

}  // namespace engine::ui
