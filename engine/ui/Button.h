#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Calls its click listeners when clicked while interactable. A button that is not interactable still takes
// the click (nothing under it gets it) and does nothing.
class Button : public Behaviour<Button, Selectable> {
 public:
  UiEvent<> onClick;

  // Clicks it as the pointer would: only while it is active, enabled and interactable. For tests and for
  // input that is not a pointer.
  void Press();

  bool HandlesPointerEvent(PointerEventType type) const override;

 protected:
  void OnWidgetPointer(PointerEventType type, const PointerEventData& data) override;
};

}  // namespace engine::ui
