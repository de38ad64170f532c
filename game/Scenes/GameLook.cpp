/*
 * Holds the parts of the shared look that touch live objects: the frame, the tints, the hover and
 * the window that combines a centred panel with that frame.
 */
#include "Scenes/GameLook.h"

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWindow.h"

namespace look {

// The second fill covers all but a 3 pixel ring of the first (insets 6 and 9), and that ring is
// the border; swapping the calls would lose it.
void AddWindowFrame(engine::ui::UiParent panel) {
  engine::ui::AddIcon(panel, "Frame", engine::ui::Fill(6), "", {kEdge.r, kEdge.g, kEdge.b, 0.22f});
  engine::ui::AddIcon(panel, "Inner", engine::ui::Fill(9), "", kWindowFace);
}

void TintLikeButtons(engine::ui::Selectable& selectable) {
  selectable.colors.normalColor = Color::White();
  selectable.colors.highlightedColor = kHoverTint;
  selectable.colors.pressedColor = kPressTint;
}

void LiftOnHover(engine::SceneObject& target, engine::SceneObject& lifted, float scale) {
  auto& trigger = target.AddComponent<engine::ui::EventTrigger>();
  // The listeners can outlive the lifted object, so they hold a Ref and test it before use.
  // Leaving sets the scale to 1, not to an earlier value, so the object should rest at 1.
  const engine::Ref<engine::SceneObject> handle(&lifted);
  trigger.On(engine::ui::PointerEventType::Enter)
      .AddListener([handle, scale](const engine::ui::PointerEventData&) {
        if (handle) handle->transform().localScale = {scale, scale, 1};
      });
  trigger.On(engine::ui::PointerEventType::Exit).AddListener([handle](const engine::ui::PointerEventData&) {
    if (handle) handle->transform().localScale = {1, 1, 1};
  });
}

engine::ui::UiWindow& FramedWindow(engine::ui::UiParent canvas, const std::string& name,
                                   engine::Vector2 size) {
  engine::ui::UiWindow& window =
      engine::ui::AddWindow(canvas, name, engine::ui::At(engine::ui::Anchor::Center, {0, 0}, size), Window());
  AddWindowFrame(*window.panel);
  return window;
}

}  // namespace look
