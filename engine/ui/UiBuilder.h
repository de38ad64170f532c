#pragma once

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiStyle.h"

namespace engine::ui {

class UiWindow;

// Where a built part goes: under an object, or under the object of a component (`AddLabel(panel, ...)`
// with the Image a panel answers).
struct UiParent {
  UiParent(SceneObject& object) : transform(object.transform()) {}      // NOLINT: reads as the object itself
  UiParent(Component& component) : transform(component.transform()) {}  // NOLINT
  UiParent(Transform& parentTransform) : transform(parentTransform) {}  // NOLINT
  Transform& transform;
};

// The builder layer: each helper makes one named UI object under `parent`, laid out by its box (see UiBox.h),
// and answers its main component. A screen builder made of them reads as the outline of the screen.

// A screen-space canvas at the root of the scene; canvases of higher order draw on top.
Canvas& AddCanvas(std::string name, int sortingOrder = 0);
// An empty object: a group that places what is built under it.
SceneObject& AddBox(UiParent parent, std::string name, const Box& box);
// A rectangle in a colour, or a picture: it takes the pointer, so nothing under it does.
Image& AddPanel(UiParent parent, std::string name, const Box& box, Color color, std::string sprite = "");
// A label. It lets the pointer through.
Text& AddLabel(UiParent parent, std::string name, const Box& box, std::string text, const TextStyle& style);
// A picture that lets the pointer through.
Image& AddIcon(UiParent parent, std::string name, const Box& box, std::string sprite,
               Color color = Color::White());
// A place something is put into or dropped on (a hand slot, a board cell): a picture that takes the pointer.
Image& AddSlot(UiParent parent, std::string name, const Box& box, Color color, std::string sprite = "");

// A button with no listener yet; AddButton below binds it.
Button& AddPlainButton(UiParent parent, std::string name, const Box& box, const ButtonLook& look);
// A button that calls `target.operation()` when clicked.
template <typename T>
Button& AddButton(UiParent parent, std::string name, const Box& box, const ButtonLook& look, T& target,
                  void (T::*operation)()) {
  Button& button = AddPlainButton(parent, std::move(name), box, look);
  button.onClick.AddListener(target, operation);
  return button;
}
// A button that calls `target.operation(argument)`, the argument fixed now (a slot's number, a die).
template <typename T, typename Param, typename Arg>
Button& AddButton(UiParent parent, std::string name, const Box& box, const ButtonLook& look, T& target,
                  void (T::*operation)(Param), Arg&& argument) {
  Button& button = AddPlainButton(parent, std::move(name), box, look);
  button.onClick.AddListener(target, operation, std::forward<Arg>(argument));
  return button;
}

// A bar: a frame with two horizontal fills over it, "Back" then "Front", both full.
struct Bar {
  Image& frame;
  Image& back;
  Image& front;
};
Bar AddBar(UiParent parent, std::string name, const Box& box, const BarLook& look);

// A window, built hidden: a root over the whole parent that carries the UiWindow and the dim blocker, and
// under it the "Panel" (placed by `panelBox`) that holds the content and plays the open and close states.
// Build the content under `window.panel`.
UiWindow& AddWindow(UiParent parent, std::string name, const Box& panelBox, const WindowLook& look);

}  // namespace engine::ui
