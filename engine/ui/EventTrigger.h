#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Calls listeners when the pointer enters, leaves, presses, releases or clicks the object (or drags on it).
// It takes only the events it has entries for: others go on to the objects above it. Disabling the
// component silences it, and then its events go on up as well.
class EventTrigger : public Behaviour<EventTrigger>, public PointerHandler {
 public:
  struct Entry {
    PointerEventType eventID;
    UiEvent<const PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // The listeners of one event, its entry made when it is missing.
  UiEvent<const PointerEventData&>& On(PointerEventType type);

  bool HandlesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;
};

}  // namespace engine::ui
