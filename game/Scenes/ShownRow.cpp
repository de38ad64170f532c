/*
 * Runs on every update, so a child shown or hidden meanwhile closes or opens the row without any
 * call.
 */
#include "Scenes/ShownRow.h"

#include <vector>

#include "engine/ui/RectTransform.h"

void ShownRow::Update() {
  std::vector<engine::ui::RectTransform*> shown;
  for (int i = 0; i < gameObject().childCount(); ++i) {
    engine::SceneObject* child = gameObject().GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* rect = engine::ui::RectTransform::Of(*child)) shown.push_back(rect);
  }
  // Three children at step 346 stand at -346, 0 and 346; the empty case skips an unsigned size() -
  // 1.
  const float first = -0.5f * step * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    shown[i]->SetPivot({0.5f, 0.5f});
    shown[i]->SetAnchoredPosition({first + step * static_cast<float>(i), 0});
  }
}
