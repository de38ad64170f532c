/*
 * A pointer click and a direct call both end in Press, whose checks alone decide whether the click
 * listeners run.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

bool Button::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Click || Selectable::HandlesPointerEvent(type);
}

void Button::OnWidgetPointer(PointerEventType type, const PointerEventData&) {
  if (type == PointerEventType::Click) Press();
}

}  // namespace engine::ui
