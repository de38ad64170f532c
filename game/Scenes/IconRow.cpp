/*
 * Places are recomputed on every update, so showing, hiding, adding or removing a child needs no
 * call here.
 */
#include "Scenes/IconRow.h"

#include "engine/ui/RectTransform.h"

void IconRow::Update() {
  int place = 0;
  for (int i = 0; i < gameObject().childCount(); ++i) {
    engine::SceneObject* child = gameObject().GetChild(i);
    if (!child->activeSelf()) continue;
    auto* rect = engine::ui::RectTransform::Of(*child);
    if (!rect) continue;
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({place * step, 0});
    // Counts placed children only: with the second of three hidden, the others stand at 0 and 60.
    ++place;
  }
}
