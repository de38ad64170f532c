#pragma once

#include "Scenes/RunScene.h"
#include "Scenes/SceneKit.h"
#include "engine/ui/UiBuilder.h"

// The battle screen's look and the builders of its parts (BattleScreen*.cpp), every place at the
// 1920×1080 reference in reading coordinates.
namespace battle_screen {

using engine::Color;
using engine::Vector2;
namespace Anchor = engine::ui::Anchor;
using engine::ui::At;
using engine::ui::Box;
using engine::ui::TextStyle;

// One look for the whole game: a deep night, warm gold for titles, the suits in their colours.
inline constexpr Color kNightPanel{0.07f, 0.06f, 0.1f, 0.94f};
inline constexpr Color kTable{0.1f, 0.08f, 0.12f, 0.96f};
inline constexpr Color kTableEdge{0.55f, 0.42f, 0.22f, 1};
inline constexpr Color kGold{0.98f, 0.82f, 0.42f, 1};
inline constexpr Color kParchment{0.96f, 0.91f, 0.8f, 1};
inline constexpr Color kDim{0.7f, 0.68f, 0.62f, 0.85f};
inline constexpr Color kCellFace{0.2f, 0.17f, 0.24f, 1};
inline constexpr Color kSlotFace{0.16f, 0.13f, 0.19f, 1};
inline constexpr Color kCardFace{0.97f, 0.94f, 0.86f, 1};
inline constexpr Color kCardBack{0.35f, 0.16f, 0.2f, 1};
inline constexpr Color kButtonFace{0.32f, 0.16f, 0.14f, 0.95f};
inline constexpr Color kPlayFace{0.62f, 0.3f, 0.12f, 1};
inline constexpr Color kHearts{0.86f, 0.2f, 0.24f, 1};
inline constexpr Color kDiamonds{0.9f, 0.45f, 0.2f, 1};
inline constexpr Color kSpades{0.62f, 0.7f, 0.9f, 1};
inline constexpr Color kClubs{0.4f, 0.72f, 0.42f, 1};
inline constexpr Color kAttack{0.95f, 0.4f, 0.32f, 1};
inline constexpr Color kArmour{0.7f, 0.8f, 0.95f, 1};
inline constexpr Color kMagic{0.72f, 0.55f, 1, 1};
inline constexpr Color kHeal{0.45f, 0.9f, 0.5f, 1};
inline constexpr Color kMana{0.45f, 0.7f, 1, 1};
inline constexpr Color kOutline{0.12f, 0.05f, 0.04f, 1};

inline TextStyle Title(int size) {
  return TextStyle().Size(size).Colored(kGold).Outlined(3, kOutline);
}
inline TextStyle Plain(int size, Color color = kParchment) {
  return TextStyle().Size(size).Colored(color).Outlined(2, kOutline);
}
inline engine::ui::ButtonLook ButtonFace(Color face = kButtonFace) {
  return engine::ui::ButtonLook().Face(face).Tints({1.18f, 1.12f, 1.05f, 1}, {0.75f, 0.7f, 0.65f, 1});
}

// The main areas of the screen.
inline constexpr float kTopBarHeight = 84;
inline constexpr float kTableTop = 556;

// The die views of the screen (hand, bag) and their look; the kind's icon drawn dark on the die's face.
DieViewSettings BattleDieSettings(Vector2 size);
void TintDieIcon(engine::SceneObject& die);

void BuildLevelBackgrounds(RunScene& run);
void BuildTopBar(RunScene& run, engine::SceneObject& screen);
void BuildBoard(RunScene& run, engine::SceneObject& screen);
void BuildHand(RunScene& run, engine::SceneObject& screen);
void BuildHeroPanel(RunScene& run, engine::SceneObject& screen);
void BuildPotions(RunScene& run, engine::SceneObject& screen);
void BuildBag(RunScene& run, engine::SceneObject& screen);

}  // namespace battle_screen
