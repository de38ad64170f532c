#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStyle.h"

// The game's one look (docs/look.md): a deep night, warm gold for titles and what can be pressed, parchment
// text outlined in dark brown, the suits in their colours. Every screen and window takes its colours, type
// sizes and button and window looks from here. Sizes are at the 1920x1080 reference.
namespace look {

using engine::Color;

// --- the palette ---
inline constexpr Color kNight{0.06f, 0.05f, 0.09f, 1};          // behind everything: cameras, the map
inline constexpr Color kNightPanel{0.07f, 0.06f, 0.1f, 0.94f};  // top bars, tips, tutorial messages
inline constexpr Color kWindowFace{0.09f, 0.07f, 0.12f, 0.97f};
inline constexpr Color kWindowDim{0.02f, 0.01f, 0.04f, 0.72f};  // the layer under a window
inline constexpr Color kTable{0.1f, 0.08f, 0.12f, 0.96f};       // the battle screen's lower half
inline constexpr Color kInset{0.15f, 0.12f, 0.19f, 1};          // cells and wells inside a panel
inline constexpr Color kSlotFace{0.16f, 0.13f, 0.19f, 1};       // hand slots, potions, offers
inline constexpr Color kCellFace{0.2f, 0.17f, 0.24f, 1};        // the board's cells
inline constexpr Color kEdge{0.55f, 0.42f, 0.22f, 1};           // rules and frames: old brass
inline constexpr Color kGold{0.98f, 0.82f, 0.42f, 1};
inline constexpr Color kParchment{0.96f, 0.91f, 0.8f, 1};
inline constexpr Color kDim{0.7f, 0.68f, 0.62f, 0.9f};     // hints, descriptions
inline constexpr Color kCardFace{0.97f, 0.94f, 0.86f, 1};  // cards and dice
inline constexpr Color kDieIcon{0.3f, 0.22f, 0.26f, 1};    // a die's kind drawn dark on its face
inline constexpr Color kDieValue{0.12f, 0.08f, 0.1f, 1};
inline constexpr Color kDieSideValue{0.3f, 0.25f, 0.3f, 1};
inline constexpr Color kOutline{0.12f, 0.05f, 0.04f, 1};
inline constexpr Color kButtonFace{0.32f, 0.16f, 0.14f, 0.96f};  // dark wood
inline constexpr Color kConfirmFace{0.62f, 0.3f, 0.12f, 1};      // play, take, buy, go on
inline constexpr Color kCancelFace{0.24f, 0.22f, 0.28f, 1};      // cancel, close, leave
inline constexpr Color kHearts{0.86f, 0.2f, 0.24f, 1};
inline constexpr Color kDiamonds{0.9f, 0.45f, 0.2f, 1};
inline constexpr Color kSpades{0.62f, 0.7f, 0.9f, 1};
inline constexpr Color kClubs{0.4f, 0.72f, 0.42f, 1};
inline constexpr Color kAttack{0.95f, 0.4f, 0.32f, 1};
inline constexpr Color kArmour{0.7f, 0.8f, 0.95f, 1};
inline constexpr Color kMagic{0.72f, 0.55f, 1, 1};
inline constexpr Color kHeal{0.45f, 0.9f, 0.5f, 1};
inline constexpr Color kMana{0.45f, 0.7f, 1, 1};
inline constexpr Color kStar{1, 0.84f, 0.3f, 1};
inline constexpr Color kRelicTint{0.98f, 0.86f, 0.55f, 1};
inline constexpr Color kSoldFace{0.05f, 0.04f, 0.06f, 0.78f};

// --- the type scale, in reference pixels (a third less at 1280x720) ---
inline constexpr int kTypeDisplay = 170;  // the game's name
inline constexpr int kTypeTitle = 52;     // window titles, the map level's name
inline constexpr int kTypeNumber = 44;    // gold, mana, the round's numbers, the hand's name
inline constexpr int kTypeHeading = 34;   // names, section captions, button captions
inline constexpr int kTypeBody = 26;      // descriptions, hints, list entries
inline constexpr int kTypeSmall = 20;     // costs, prices in cells, tips, status counts
// Nothing is drawn smaller than this (12 pixels at 1280x720): a label shrinks to fit down to it at most.
inline constexpr int kTypeSmallest = 18;

// --- spacing ---
inline constexpr float kScreenMargin = 24;  // from the screen's or a panel's edge
inline constexpr float kGap = 16;           // between items of a row or a column

// A title: gold outlined in dark brown.
inline engine::ui::TextStyle Title(int size) {
  return engine::ui::TextStyle()
      .Size(size)
      .Colored(kGold)
      .Outlined(3, kOutline)
      .Fit(engine::ui::TextOverflow::Shrink, kTypeSmallest);
}
// Running text: parchment (or `color`) outlined in dark brown.
inline engine::ui::TextStyle Plain(int size, Color color = kParchment) {
  return engine::ui::TextStyle()
      .Size(size)
      .Colored(color)
      .Outlined(2, kOutline)
      .Fit(engine::ui::TextOverflow::Shrink, kTypeSmallest);
}

// Every button tints the same way: a third brighter under the pointer, a third darker while held.
inline constexpr Color kHoverTint{1.4f, 1.3f, 1.15f, 1};
inline constexpr Color kPressTint{0.65f, 0.6f, 0.55f, 1};
inline engine::ui::ButtonLook ButtonFace(Color face = kButtonFace) {
  return engine::ui::ButtonLook().Face(face).Tints(kHoverTint, kPressTint);
}
// A slider or a list answers the pointer as the buttons do.
void TintLikeButtons(engine::ui::Selectable& selectable);
// A button that is a pale picture (a map node, a close cross, an arrow): drawn a little below its colour so
// that the hover can lift it.
inline engine::ui::ButtonLook PictureButton(Color face, std::string sprite) {
  const Color resting{face.r * 0.8f, face.g * 0.8f, face.b * 0.8f, face.a};
  return engine::ui::ButtonLook()
      .Face(resting)
      .Sprite(std::move(sprite))
      .Tints({1.25f, 1.25f, 1.25f, 1}, kPressTint);
}

// Under the pointer `lifted` grows a little (`target` takes the pointer): the hover of pictures whose
// colour the game sets itself, such as the map's nodes.
void LiftOnHover(engine::SceneObject& target, engine::SceneObject& lifted, float scale = 1.15f);

// A window: the panel over a dim layer that keeps the pointer from what lies behind.
inline engine::ui::WindowLook Window() {
  return engine::ui::WindowLook().Face(kWindowFace).Dim(kWindowDim);
}
// The frame every window's panel wears: a faint brass border inside its edge.
void AddWindowFrame(engine::ui::UiParent panel);
// A window centred on `canvas`, hidden: its framed panel of `size` over the dim layer.
engine::ui::UiWindow& FramedWindow(engine::ui::UiParent canvas, const std::string& name,
                                   engine::Vector2 size);

}  // namespace look
