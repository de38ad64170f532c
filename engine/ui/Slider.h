#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set from code or by pressing and dragging along it.
// Every change of the value, from code or from the pointer, calls `onValueChanged` once; setting the value it
// already has calls nothing, and SetValueWithoutNotify never calls it. The value stays within the range
// (rounded with `wholeNumbers`); a value that is not a number is refused with a warning.
class Slider : public Behaviour<Slider, Selectable> {
 public:
  UiEvent<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Stretched along the slider up to the value (the bar), and placed at the value (the knob); both optional.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // The value is brought into a new range at once, calling the listeners if that changes it.
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

  bool HandlesPointerEvent(PointerEventType type) const override;
  bool DragsWithoutThreshold() const override { return true; }

 protected:
  void OnEnable() override;
  void OnWidgetPointer(PointerEventType type, const PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine::ui
