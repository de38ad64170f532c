/*
 * Keeps a number in a range and shows it by moving the anchors of a bar and a knob. Code and
 * pointer input alike end in Set, which clamps, compares, redraws and then tells the listeners.
 * The pointer path runs from Selectable::OnPointerEvent through OnWidgetPointer and FollowPointer
 * to SetNormalizedValue. The direction and the two rectangles are plain fields, so changing them
 * moves nothing until the next UpdateVisuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine::ui {

float Slider::ClampValue(float value) const {
  // The range may run backwards, while std::clamp needs its lower bound first.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  value = std::clamp(value, lo, hi);
  if (wholeNumbers_) value = std::round(value);
  return value;
}

void Slider::Set(float value, bool notify) {
  // NaN never compares equal, so the test for an unchanged value would not stop it.
  if (std::isnan(value)) {
    Log::Warning("slider '" + gameObject().Path() + "' was given a value that is not a number; it keeps " +
                 std::to_string(value_));
    return;
  }
  const float next = ClampValue(value);
  // Compared after clamping, so dragging on past the end does not call the listeners again.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  // A backwards range works too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(normalized));
}

void Slider::SetMinValue(float minValue) {
  // From 0..1 with value 0.5, SetMinValue(10) makes the range 10..1 and the value 1, then
  // SetMaxValue(20) makes it 10: two calls to the listeners, where SetRange(10, 20) makes one.
  SetRange(minValue, maxValue_);
}
void Slider::SetMaxValue(float maxValue) {
  SetRange(minValue_, maxValue);
}

void Slider::SetRange(float minValue, float maxValue) {
  if (std::isnan(minValue) || std::isnan(maxValue)) {
    Log::Warning("slider '" + gameObject().Path() +
                 "' was given a range that is not a number; it keeps its range");
    return;
  }
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
  // Set returns early when the value stays, but its place may still change: 5 goes from 0.5 to
  // 0.25 when 0..10 becomes 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
}

bool Slider::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
         type == PointerEventType::EndDrag || Selectable::HandlesPointerEvent(type);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnWidgetPointer(PointerEventType type, const PointerEventData& data) {
  if (!IsInteractable()) return;
  if (type == PointerEventType::Down || type == PointerEventType::BeginDrag ||
      type == PointerEventType::Drag) {
    FollowPointer(data.position);
  }
}

void Slider::FollowPointer(Vector2 screen) {
  // The knob slides over its parent's rectangle when there is a knob, else over the slider's own.
  const RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
  if (!area) area = RectTransform::Of(gameObject());
  if (!area) return;
  const auto at = area->ScreenToNormalized(screen);
  if (!at) return;
  float along = 0;
  switch (direction) {
    case SliderDirection::LeftToRight:
      along = at->x;
      break;
    case SliderDirection::RightToLeft:
      along = 1 - at->x;
      break;
    case SliderDirection::BottomToTop:
      along = at->y;
      break;
    case SliderDirection::TopToBottom:
      along = 1 - at->y;
      break;
  }
  SetNormalizedValue(along);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (RectTransform* fill = fillRect.get()) {
    // For t = 0.3 the bar's anchors span 0 to 0.3 left to right, and 0.7 to 1 right to left.
    // Across the slider they span the whole parent.
    Vector2 lo{0, 0}, hi{1, 1};
    float& from = horizontal ? lo.x : lo.y;
    float& to = horizontal ? hi.x : hi.y;
    if (reversed) {
      from = 1 - t;
    } else {
      to = t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed ? 1 - t : t;
    Vector2 lo{0, 0}, hi{1, 1};
    if (horizontal) {
      lo.x = hi.x = at;
    } else {
      lo.y = hi.y = at;
    }
    handle->SetAnchors(lo, hi);
  }
}

}  // namespace engine::ui
