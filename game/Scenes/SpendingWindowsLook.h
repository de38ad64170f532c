#pragma once

#include <string>

#include "Scenes/RunScene.h"
#include "Scenes/SceneKit.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

class Dice;
class Skill;

// The look and the shared parts of the spending windows (SpendingWindows*.cpp): the reward window, the
// relic offers, the shop, the deck window and the forge's editing windows. Places are at the 1920×1080
// reference in reading coordinates; the palette is the game's (deep night, warm gold, the suits' colours).
namespace spending_windows {

using engine::Color;
using engine::Vector2;
using engine::ui::At;
using engine::ui::Box;
using engine::ui::TextStyle;
namespace Anchor = engine::ui::Anchor;

inline constexpr Color kNightPanel{0.09f, 0.07f, 0.12f, 0.97f};
inline constexpr Color kInset{0.15f, 0.12f, 0.19f, 1};
inline constexpr Color kInsetEdge{0.55f, 0.42f, 0.22f, 1};
inline constexpr Color kGold{0.98f, 0.82f, 0.42f, 1};
inline constexpr Color kParchment{0.96f, 0.91f, 0.8f, 1};
inline constexpr Color kDim{0.7f, 0.68f, 0.62f, 0.9f};
inline constexpr Color kDieFace{0.97f, 0.94f, 0.86f, 1};
inline constexpr Color kButtonFace{0.32f, 0.16f, 0.14f, 0.97f};
inline constexpr Color kConfirmFace{0.62f, 0.3f, 0.12f, 1};
inline constexpr Color kCancelFace{0.24f, 0.22f, 0.28f, 1};
inline constexpr Color kHeal{0.45f, 0.9f, 0.5f, 1};
inline constexpr Color kAttack{0.95f, 0.4f, 0.32f, 1};
inline constexpr Color kRelicTint{0.98f, 0.86f, 0.55f, 1};
inline constexpr Color kStar{1, 0.84f, 0.3f, 1};
inline constexpr Color kSoldFace{0.05f, 0.04f, 0.06f, 0.78f};
inline constexpr Color kOutline{0.12f, 0.05f, 0.04f, 1};
inline constexpr Color kHearts{0.86f, 0.2f, 0.24f, 1};
inline constexpr Color kDieIcon{0.3f, 0.22f, 0.26f, 1};

inline constexpr Vector2 kWindowSize{1100, 700};
inline constexpr Vector2 kConfirmSize{700, 360};

inline TextStyle Title(int size) {
  return TextStyle().Size(size).Colored(kGold).Outlined(3, kOutline).SingleLine();
}
inline TextStyle Plain(int size, Color color = kParchment) {
  return TextStyle().Size(size).Colored(color).Outlined(2, kOutline);
}
inline engine::ui::ButtonLook ButtonFace(Color face = kButtonFace) {
  return engine::ui::ButtonLook().Face(face).Tints({1.18f, 1.12f, 1.05f, 1}, {0.75f, 0.7f, 0.65f, 1});
}

// The die views of these windows: the game's die lists with a face of `size`.
DieViewSettings SpendingDieSettings(Vector2 size);

// A centred window with its title, over a dim layer.
engine::ui::UiWindow& TitledWindow(RunScene& run, const std::string& name, Vector2 size,
                                   const std::string& titleKey);
// A button with a translated caption.
engine::ui::Button& CaptionButton(engine::ui::UiParent parent, const std::string& name, const Box& box,
                                  const std::string& key, Color face = kButtonFace);
// The round close button of a window's top right corner.
engine::ui::Button& CornerCloseButton(engine::ui::UiParent panel);
// A coin and a price to its right, in a box of the parent: the price label.
engine::ui::Text& PriceTag(engine::ui::UiParent parent, const Box& box, int price);
// A star row of four marks, all hidden until an offer shows its tier.
engine::SceneObject& StarRow(engine::ui::UiParent parent, const Box& box);
// A die view under `parent`, made from the template, placed by `box`.
Dice& DieView(engine::ui::UiParent parent, const engine::PrefabHandle& dieTemplate, const Box& box);
// The die's kind icon drawn dark on its pale face.
void TintDieIcon(engine::SceneObject& die);
// A relic view: the icon (the Skill's own picture), with its name and description under it.
Skill& RelicView(engine::ui::UiParent parent, const std::string& name, const Box& iconBox, float textWidth,
                 float descriptionHeight);
// A figure of the event or the shop standing at the left of a window: its picture and a soft plinth.
engine::SceneObject& Figure(engine::ui::UiParent panel, const std::string& name, const std::string& sprite);

void BuildRewardWindows(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildShopWindow(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildConfirmWindows(RunScene& run);
void BuildDeckWindow(RunScene& run);
void BuildFusionWindow(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildEditWindows(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildCollectionWindow(RunScene& run);

}  // namespace spending_windows
