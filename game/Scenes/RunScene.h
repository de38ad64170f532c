#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Canvas.h"

class CardResult;
class Hero;
class MovingDice;

// What every builder of the run scene works on: the controller (on a root object that is never hidden,
// since its routines end when its object is hidden), the canvases the screens and windows go on, and the
// scene's wiring record. Each screen or window has its own builder, called in order by BuildRunScene.
struct RunScene {
  engine::SceneObject& controllerRoot;
  MovingDice& controller;
  // The battle screen's canvas, the map screen's canvas, and the canvas of the windows above both.
  engine::ui::Canvas& battleCanvas;
  engine::ui::Canvas& mapCanvas;
  engine::ui::Canvas& windowCanvas;
  engine::Wiring& wiring;
  // The hero figure on the battle field and the hand evaluator of the five cards (on the controller's root).
  Hero& hero;
  CardResult& evaluator;
};

// Scene 1: the run. Builds every screen and window and sets every reference the controller holds.
void BuildRunScene(engine::Scene& scene);

// The builders BuildRunScene calls, one per screen or group of windows, each in its own file.
void BuildBattleScreen(RunScene& run);     // BattleScreen.cpp: field, cards, hand, mana, preview, play
void BuildMapScreen(RunScene& run);        // MapScreen.cpp: map pictures, nodes, hero figure, fades
void BuildEventWindows(RunScene& run);     // EventWindows.cpp: chests, mimics, free dice, smith/witch/gypsy
void BuildEndWindow(RunScene& run);        // EndWindow.cpp: the hero's end window and the sub-class offer
void BuildSpendingWindows(RunScene& run);  // SpendingWindows.cpp: reward, relic offers, shop, deck, forge
// RunSettings.cpp: the settings window; built last, since it lists the other screens' labels.
void BuildRunSettingsWindow(RunScene& run);
