#include "engine/ui/UiRaycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

// Walks the tree from the top of the drawing down; true once the first hit is found when only that is asked.
bool Visit(const SceneObject& node, Vector2 point, bool blocked, bool firstOnly,
           std::vector<Graphic*>& hits) {
  if (!node.activeInHierarchy()) return false;
  if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
    blocked = (group->ignoreParentGroups ? false : blocked) || !group->blocksRaycasts;
  }
  const RectTransform* rect = RectTransform::Of(node);
  if (const Mask* mask = node.GetComponent<Mask>(); mask && mask->isActiveAndEnabled()) {
    if (!rect || !rect->ContainsScreenPoint(point)) return false;
  }
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Visit(**it, point, blocked, firstOnly, hits)) return true;
  }
  if (blocked || !rect) return false;
  const auto& components = node.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    if (!rect->ContainsScreenPoint(point)) return false;
    hits.push_back(graphic);
    if (firstOnly) return true;
  }
  return false;
}

void Cast(const UiScreen& screen, Vector2 point, bool firstOnly, std::vector<Graphic*>& hits) {
  const auto canvases = screen.RootCanvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (Visit((*it)->gameObject(), point, false, firstOnly, hits)) return;
  }
}

}  // namespace

Graphic* RaycastTop(const UiScreen& screen, Vector2 point) {
  std::vector<Graphic*> hits;
  Cast(screen, point, true, hits);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Graphic*> RaycastAll(const UiScreen& screen, Vector2 point) {
  std::vector<Graphic*> hits;
  Cast(screen, point, false, hits);
  return hits;
}

}  // namespace engine::ui
