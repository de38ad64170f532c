/*
 * Builds UI parts from two shared steps: Child makes a named object under the parent and places it
 * by its box, and Picture gives it an Image. The public helpers combine these and copy the style
 * or look they are given into the new components. They also settle what takes the pointer: panels,
 * slots, button faces, a window's panel and its dim layer do, while labels, icons and bars let it
 * through.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/anim/ProceduralStates.h"
#include "engine/core/World.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiWindow.h"

namespace engine::ui {
namespace {

SceneObject& Child(UiParent parent, std::string name, const Box& box) {
  SceneObject& object = NewUiObject(std::move(name), &parent.transform);
  Place(object, box);
  return object;
}

Image& Picture(SceneObject& object, Color color, std::string sprite, bool takesPointer) {
  Image& image = object.AddComponent<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  image.raycastTarget = takesPointer;
  return image;
}

Image& FillImage(UiParent parent, std::string name, float inset, Color color, const std::string& sprite) {
  Image& image = Picture(Child(parent, std::move(name), ui::Fill(inset)), color, sprite, false);
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillOrigin = 0;
  return image;
}

}  // namespace

Canvas& AddCanvas(std::string name, int sortingOrder) {
  SceneObject& object = NewUiObject(std::move(name));
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

SceneObject& AddBox(UiParent parent, std::string name, const Box& box) {
  return Child(parent, std::move(name), box);
}

Image& AddPanel(UiParent parent, std::string name, const Box& box, Color color, std::string sprite) {
  return Picture(Child(parent, std::move(name), box), color, std::move(sprite), true);
}

Text& AddLabel(UiParent parent, std::string name, const Box& box, std::string text, const TextStyle& style) {
  Text& label = Child(parent, std::move(name), box).AddComponent<Text>();
  label.text = std::move(text);
  label.font = style.font;
  label.fontSize = style.size;
  label.color = style.color;
  label.alignment = style.alignment;
  label.wrap = style.wrap;
  label.overflow = style.overflow;
  label.minFontSize = style.minSize;
  label.outlineWidth = style.outlineWidth;
  label.outlineColor = style.outlineColor;
  label.raycastTarget = false;
  return label;
}

Image& AddIcon(UiParent parent, std::string name, const Box& box, std::string sprite, Color color) {
  Image& icon = Picture(Child(parent, std::move(name), box), color, std::move(sprite), false);
  icon.preserveAspect = true;
  return icon;
}

Image& AddSlot(UiParent parent, std::string name, const Box& box, Color color, std::string sprite) {
  return Picture(Child(parent, std::move(name), box), color, std::move(sprite), true);
}

Button& AddPlainButton(UiParent parent, std::string name, const Box& box, const ButtonLook& look) {
  SceneObject& object = Child(parent, std::move(name), box);
  Image& face = Picture(object, look.face, look.sprite, true);
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &face;
  // The face colour is already the image's own, so the normal state is white, which changes
  // nothing where the draw list multiplies an image's colour by its tint.
  button.colors.normalColor = Color::White();
  button.colors.highlightedColor = look.hover;
  button.colors.pressedColor = look.press;
  button.colors.disabledColor = look.disabled;
  return button;
}

Bar AddBar(UiParent parent, std::string name, const Box& box, const BarLook& look) {
  SceneObject& object = Child(parent, std::move(name), box);
  Image& frame = Picture(object, look.frame, "", false);
  // Both fills cover the same inset rectangle and siblings are drawn in order, so "Back" has to be
  // made before "Front" or it would hide it. The frame sits on their parent and is drawn beneath
  // both.
  Image& back = FillImage(object, "Back", look.inset, look.back, look.fillSprite);
  Image& front = FillImage(object, "Front", look.inset, look.front, look.fillSprite);
  return Bar{frame, back, front};
}

UiWindow& AddWindow(UiParent parent, std::string name, const Box& panelBox, const WindowLook& look) {
  // The root fills the parent, so `panelBox` is measured against the parent's own area even though
  // the panel is a child of the root.
  SceneObject& root = Child(parent, std::move(name), ui::Fill());
  UiWindow& window = root.AddComponent<UiWindow>();
  // The dim layer is an image on the root itself: being drawn before the root's children, it stays
  // beneath the panel while covering what was drawn earlier. Without `modal` the root gets no
  // image and the blocker is not set.
  if (look.modal) window.blocker = &Picture(root, look.dim, "", true);

  SceneObject& panel = Child(root, "Panel", panelBox);
  Picture(panel, look.face, look.sprite, true);
  window.panel = &panel;
  // The group sits on the panel rather than the root, so its alpha fades the panel and the content
  // under it but leaves the dim layer as it is.
  window.group = &panel.AddComponent<CanvasGroup>();
  Animator& animator = panel.AddComponent<Animator>();
  animator.AddState(ProceduralStates::OpenWindow());
  animator.AddState(ProceduralStates::CloseWindow());
  window.animator = &animator;

  // Deactivating the root hides the whole window, including content the caller later builds under
  // the panel, until the root is made active again.
  root.SetActive(false);
  return window;
}

}  // namespace engine::ui
