/*
 * Keeps a list of event types with their callbacks: registration fills it, the handler query
 * searches it and dispatch walks it, so a type without an entry is not claimed.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine::ui {

UiEvent<const PointerEventData&>& EventTrigger::On(PointerEventType type) {
  for (Entry& entry : triggers) {
    if (entry.eventID == type) return entry.callback;
  }
  // The returned reference points into the vector, so a later call that adds an entry can
  // invalidate it.
  triggers.push_back({type, {}});
  return triggers.back().callback;
}

bool EventTrigger::HandlesPointerEvent(PointerEventType type) const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [type](const Entry& entry) { return entry.eventID == type; });
}

void EventTrigger::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  // Entries are looked up by index: a listener may add entries.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    // The copy keeps the running callback alive if a listener adds an entry and the vector
    // reallocates.
    const UiEvent<const PointerEventData&> callback = triggers[i].callback;
    callback.Invoke(data);
  }
}

}  // namespace engine::ui
