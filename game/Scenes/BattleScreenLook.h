#pragma once

#include "Scenes/GameLook.h"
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

// The game's look (Scenes/GameLook.h): its palette, type scale, text styles and button looks.
using namespace look;
inline constexpr Color kTableEdge = kEdge;
inline constexpr Color kPlayFace = kConfirmFace;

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
