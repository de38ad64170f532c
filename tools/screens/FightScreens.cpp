// A fight: the preview of a hand on the board, the round playing out, the enemies' turn, the reward of a won
// fight, the collection window and the end window of a lost fight.
#include "ScreenSteps.h"
#include "ScreenWindow.h"
#include "Screens.h"
#include "Scripts/Enemy.h"
#include "Scripts/Hero.h"
#include "StoredRun.h"

using screen_steps::EnterFight;
using screen_steps::PlaceDice;
using screen_steps::PressPlay;
using screen_steps::Require;
using screen_steps::WaitFor;
using Phase = MovingDice::FightPhase;

namespace {

// A wave of three, three dice on the board and the hand scored.
MovingDice& Preview(ScreenWindow& window) {
  MovingDice& controller = EnterFight(window, StoredRun{});
  Require(PlaceDice(window, 3) == 3, "three dice could not be put on the board");
  // The preview numbers punch in on the target and the hero.
  window.Frames(1.2);
  Require(controller.canPlay() && controller.CountFilledCells() == 3, "the board lost its dice");
  return controller;
}

void FightPreview(ScreenWindow& window) {
  Preview(window);
  window.ParkPointer();
}

void Round(ScreenWindow& window) {
  MovingDice& controller = Preview(window);
  const bool blow = controller.target && controller.roundAttack > 0;
  const auto standing = [&] {
    return controller.target ? controller.target->allLife + controller.target->allArmor : 0;
  };
  const int before = standing();
  PressPlay(window);
  Require(controller.fightPhase == Phase::round, "the play button started no round");
  window.ParkPointer();
  if (blow) {
    // The hero's blow lands on the target.
    WaitFor(
        window, [&] { return standing() < before; }, 8, "the hero's blow never landed");
    window.Frames(0.1);
  } else {
    // A hand without attack: its armour, heal or magic step.
    window.Frames(1.2);
  }
}

void EnemiesTurn(ScreenWindow& window) {
  MovingDice& controller = Preview(window);
  PressPlay(window);
  window.ParkPointer();
  WaitFor(
      window, [&] { return controller.fightPhase == Phase::enemiesTurn; }, 15,
      "the round never handed over to the enemies");
  // The first enemy is on its way to the hero.
  window.Frames(0.6);
}

void Reward(ScreenWindow& window) {
  // A hurt hero, so the window offers its full heal too.
  StoredRun run;
  run.stage = 0;
  run.life = 35;
  MovingDice& controller = EnterFight(window, run);
  // The wave is left on its last breath, so the first blows end the fight.
  for (const auto& enemy : controller.allEnemies) {
    if (!enemy) continue;
    enemy->allLife = 1;
    enemy->allArmor = 0;
  }
  const auto rewardShown = [&] {
    return controller.windowReward && controller.windowReward->activeInHierarchy();
  };
  for (int round = 0; round < 6 && !rewardShown(); ++round) {
    if (!window.WaitFor([&] { return controller.canPlay() || rewardShown(); }, 20)) break;
    if (rewardShown()) break;
    PlaceDice(window, 3);
    PressPlay(window);
    window.ParkPointer();
    window.WaitFor([&] { return controller.canPlay() || rewardShown(); }, 20);
  }
  WaitFor(window, rewardShown, 4, "the won fight opened no reward window");
  window.Frames(1);
}

void Deck(ScreenWindow& window) {
  MovingDice& controller = EnterFight(window, StoredRun{});
  window.Click("BattleCanvas/Screen/TopBar/Deck");
  window.ParkPointer();
  window.Frames(0.8);
  Require(controller.windowCollection && controller.windowCollection->activeInHierarchy(),
          "the deck button opened no collection window");
}

void Defeat(ScreenWindow& window) {
  StoredRun run;
  run.life = 1;
  MovingDice& controller = EnterFight(window, run);
  PressPlay(window);
  window.ParkPointer();
  WaitFor(
      window,
      [&] {
        return controller.hero && controller.hero->windowLose &&
               controller.hero->windowLose->activeInHierarchy();
      },
      30, "the hero's fall opened no end window");
  window.Frames(1.2);
}

}  // namespace

void AddFightScreens(std::vector<Screen>& screens) {
  screens.push_back({"fight-preview", FightPreview});
  screens.push_back({"round", Round});
  screens.push_back({"enemies-turn", EnemiesTurn});
  screens.push_back({"reward", Reward});
  screens.push_back({"deck", Deck});
  screens.push_back({"defeat", Defeat});
}
