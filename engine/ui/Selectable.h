#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint };

// The part shared by buttons, sliders and dropdowns: an interactable flag (also switched off by a canvas
// group above) and a tint of the target graphic by state. The tint changes at once; it is a look only.
class Selectable : public Component, public PointerHandler {
 public:
  Selectable() = default;
  // A copy starts in the normal state, whatever the pointer did to the original.
  Selectable(const Selectable& other);

  Ref<Graphic> targetGraphic;  // the object's own graphic when left empty
  ColorBlock colors;
  SelectableTransition transition = SelectableTransition::ColorTint;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and under no canvas group that switches interaction off.
  bool IsInteractable() const;
  SelectionState currentState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  bool HandlesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Pointer events past the state bookkeeping, for the widget itself.
  virtual void OnWidgetPointer(PointerEventType type, const PointerEventData& data);
  void RefreshTint();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine::ui
