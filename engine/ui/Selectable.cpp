/*
 * Turns pointer events and the interactable flags into one of four states and paints that state as
 * a tint on a graphic. Events set two flags, inside and down; currentState derives the state from
 * them afresh whenever it is asked, and RefreshTint writes the matching colour. Derived widgets
 * override OnWidgetPointer, which runs after the flags and the tint are up to date.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerHandler(other),
      targetGraphic(other.targetGraphic),
      colors(other.colors),
      transition(other.transition),
      interactable_(other.interactable_) {}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

SelectionState Selectable::currentState() const {
  // Disabled wins over the pointer flags, which go on being tracked meanwhile. A press held while
  // the pointer leaves reads Normal, and Pressed again when it returns.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Enter || type == PointerEventType::Exit ||
         type == PointerEventType::Down || type == PointerEventType::Up;
}

void Selectable::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  switch (type) {
    case PointerEventType::Enter:
      pointerInside_ = true;
      break;
    case PointerEventType::Exit:
      pointerInside_ = false;
      break;
    case PointerEventType::Down:
      pointerDown_ = true;
      break;
    case PointerEventType::Up:
      pointerDown_ = false;
      break;
    default:
      break;
  }
  RefreshTint();
  OnWidgetPointer(type, data);
}

void Selectable::OnWidgetPointer(PointerEventType, const PointerEventData&) {}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  RefreshTint();
}

void Selectable::OnDisable() {
  // Cleared so that the widget does not come back highlighted or pressed when it is enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
  if (Graphic* graphic = targetGraphic.get(); graphic && transition == SelectableTransition::ColorTint) {
    graphic->tint = Color::White();
  }
}

// Canvas groups above may switch interaction off at any time; the tint follows each frame.
void Selectable::Update() {
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic || transition != SelectableTransition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  // Update repeats this each frame, so a tint set on the graphic from elsewhere does not last
  // while ColorTint is on.
  graphic->tint = tint * colors.colorMultiplier;
}

}  // namespace engine::ui
