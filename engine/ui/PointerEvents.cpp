/*
 * Maps pointer event types to fixed text; the strings are literals, so callers may keep the
 * pointer and must not free it.
 */
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

const char* PointerEventName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Enter:
      return "Enter";
    case PointerEventType::Exit:
      return "Exit";
    case PointerEventType::Down:
      return "Down";
    case PointerEventType::Up:
      return "Up";
    case PointerEventType::Click:
      return "Click";
    case PointerEventType::BeginDrag:
      return "BeginDrag";
    case PointerEventType::Drag:
      return "Drag";
    case PointerEventType::EndDrag:
      return "EndDrag";
    case PointerEventType::Scroll:
      return "Scroll";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn about a new enumerator left out.
  return "?";
}

}  // namespace engine::ui
