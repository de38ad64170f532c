#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// How the builder's labels look. A screen keeps a few of these as its text styles:
// `TextStyle title = TextStyle().Size(72).Colored(gold).Outlined(4, brown);`
struct TextStyle {
  std::string font;
  int size = 36;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  // Text that does not fit shrinks down to `minSize` (every language must fit its box).
  TextOverflow overflow = TextOverflow::Shrink;
  int minSize = 14;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  TextStyle& Font(std::string name) {
    font = std::move(name);
    return *this;
  }
  TextStyle& Size(int points) {
    size = points;
    return *this;
  }
  TextStyle& Colored(Color c) {
    color = c;
    return *this;
  }
  TextStyle& Aligned(TextAnchor anchor) {
    alignment = anchor;
    return *this;
  }
  TextStyle& Fit(TextOverflow mode, int smallest) {
    overflow = mode;
    minSize = smallest;
    return *this;
  }
  TextStyle& Outlined(float width, Color c) {
    outlineWidth = width;
    outlineColor = c;
    return *this;
  }
  TextStyle& SingleLine() {
    wrap = false;
    return *this;
  }
};

// A button's face and its tints: the face colour is multiplied by `hover` under the pointer, by `press`
// while held and by `disabled` when it cannot be used.
struct ButtonLook {
  Color face = Color::White();
  std::string sprite;
  Color hover{1.1f, 1.1f, 1.1f, 1};
  Color press{0.75f, 0.75f, 0.75f, 1};
  Color disabled{0.6f, 0.6f, 0.6f, 0.5f};

  ButtonLook& Face(Color c) {
    face = c;
    return *this;
  }
  ButtonLook& Sprite(std::string name) {
    sprite = std::move(name);
    return *this;
  }
  ButtonLook& Tints(Color onHover, Color onPress) {
    hover = onHover;
    press = onPress;
    return *this;
  }
  ButtonLook& Disabled(Color c) {
    disabled = c;
    return *this;
  }
};

// A bar: the frame behind, the back fill (which follows late, showing what was just lost) and the front fill.
struct BarLook {
  Color frame{0, 0, 0, 0.6f};
  Color back{1, 1, 1, 0.8f};
  Color front{0.8f, 0.15f, 0.15f, 1};
  std::string fillSprite;
  // Space between the frame's edge and the fills.
  float inset = 3;

  BarLook& Colors(Color frameColor, Color backColor, Color frontColor) {
    return frame = frameColor, back = backColor, front = frontColor, *this;
  }
  BarLook& Sprite(std::string name) {
    fillSprite = std::move(name);
    return *this;
  }
  BarLook& Inset(float pixels) {
    inset = pixels;
    return *this;
  }
};

// A window: its panel, and the dim layer under it that keeps the pointer from what lies behind.
struct WindowLook {
  Color face{0.12f, 0.1f, 0.14f, 0.97f};
  std::string sprite;
  Color dim{0, 0, 0, 0.6f};
  bool modal = true;

  WindowLook& Face(Color c) {
    face = c;
    return *this;
  }
  WindowLook& Sprite(std::string name) {
    sprite = std::move(name);
    return *this;
  }
  WindowLook& Dim(Color c) {
    dim = c;
    return *this;
  }
  // No blocker: what lies around the panel stays usable.
  WindowLook& Modeless() {
    modal = false;
    return *this;
  }
};

}  // namespace engine::ui
