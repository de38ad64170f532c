#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../game/GameTestSupport.h"
#include "Scenes/RunScene.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/DiceType.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"

// The real run scene in a flow world at 1920×1080, over a stored run: the collection, the relics, the hero's
// life and the map place a level is entered from. Clips are made on demand (and their names kept) since the
// headless world has no sound files.
namespace run_flow {

using engine::SceneObject;
using Phase = MovingDice::FightPhase;

struct StoredDie {
  DiceType type = DiceType::plus;
  int value = 1;
  int cost = 1;
};

struct RunOptions {
  std::vector<StoredDie> collection = {
      {DiceType::plus, 3, 1}, {DiceType::plus, 5, 1}, {DiceType::plus, 2, 1}, {DiceType::minus, 2, 1},
      {DiceType::plus, 4, 1}, {DiceType::plus, 6, 1}, {DiceType::plus, 1, 1}};
  std::vector<TypeRelic> relics;
  int life = 0;  // 0: the hero starts at full life
  int stage = 0;
  uint32_t seed = 7;
};

inline std::filesystem::path Assets() {
  return std::filesystem::path(HALVANE_ASSET_DIR);
}

// The names of a list file of assets/ (icons.txt, sounds.txt): the first word of every line that is not a
// comment.
inline std::set<std::string> ListedNames(const std::string& file) {
  std::ifstream in(Assets() / file);
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    if (words >> name && name[0] != '#') names.insert(name);
  }
  return names;
}

class RunFlow {
 public:
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::TestPlayer player{game.test};
  std::set<std::string> clipsAsked;
  MovingDice* controller = nullptr;

  explicit RunFlow(const RunOptions& options = {}) {
    engine::Localization::Reset();
    engine::Localization::LoadFolder(Assets() / "localization");
    engine::Localization::SetLanguage("English");
    engine::Random::InitState(options.seed);
    engine::AudioClipLibrary::Of(game.test.world()).SetLoader([this](const std::string& name) {
      clipsAsked.insert(name);
      return engine::MakeClip(name, 0.1f);
    });
    Store(options);
    game.test.world().RegisterScene(1, "Run", BuildRunScene);
    game.test.LoadScene(1);
    game.test.Frames(2);
    controller = game.test.Get("Run").GetComponent<MovingDice>();
  }
  ~RunFlow() { engine::Localization::Reset(); }

  // What the map's node click leads to: the level of that kind is loaded, and the fight waits until its first
  // hand has been scored.
  void EnterLevel(MovingDice::TypeLevel kind) {
    controller->typeLevel = kind;
    controller->StartRoutine(controller->LoadLevelRoutine());
    Seconds(2.2);
  }
  void EnterFight() {
    EnterLevel(MovingDice::TypeLevel::battle);
    ASSERT_TRUE(WaitForPlay(5)) << "the fight never opened play";
  }

  // Runs frames until the player may act, at most `seconds`; true when play is open.
  bool WaitForPlay(double seconds) {
    for (int frame = 0; frame < seconds * 60 && !controller->canPlay(); ++frame) Frame();
    return controller->canPlay();
  }

  // Drags the die of a hand slot onto a cell, as a player does, then waits for the board's scoring.
  void DragToCell(int slot, int card, int cell) {
    player.Drag(SlotDie(slot), Cell(card, cell), 8);
    WaitForPlay(2);
  }
  // Puts as many dice as the mana pays on free cells, in slot order, then presses play.
  int PlaceAffordableDice() {
    int placed = 0;
    for (int slot = 0; slot < static_cast<int>(controller->allDice.size()); ++slot) {
      Dice* die = controller->allDice[slot].get();
      if (!die || !die->gameObject().activeInHierarchy() || die->manaCost > controller->valueMana) continue;
      const int free = FreeCell();
      if (free < 0) break;
      DragToCell(slot, free / 2, free % 2);
      ++placed;
    }
    return placed;
  }
  void Play() { player.Click(std::string(kPlay)); }
  // Rounds of affordable dice played until the fight is over (at most 25), then a second for its end.
  void PlayOutTheFight() {
    for (int round = 0; round < 25 && controller->fightPhase != Phase::fightOver; ++round) {
      if (!WaitForPlay(30)) break;
      PlaceAffordableDice();
      Play();
      for (int frame = 0; frame < 60 * 20; ++frame) {
        Frame();
        if (controller->canPlay() || controller->fightPhase == Phase::fightOver) break;
      }
    }
    Seconds(1);
  }

  int FreeCell() const {
    for (int i = 0; i < static_cast<int>(controller->allField.size()); ++i) {
      if (controller->allField[i] && controller->allField[i]->isEmpty) return i;
    }
    return -1;
  }
  int LivingEnemies() const {
    int living = 0;
    for (const auto& enemy : controller->allEnemies) living += enemy && enemy->IsInFight();
    return living;
  }

  static constexpr const char* kPlay = "BattleCanvas/Screen/Hand/Play";
  static std::string SlotDie(int slot) {
    return "BattleCanvas/Screen/Hand/Slot " + std::to_string(slot) + "/Die";
  }
  static std::string Cell(int card, int cell) {
    return "BattleCanvas/Screen/Board/Card " + std::to_string(card) + "/Cell " + std::to_string(cell);
  }
  SceneObject& Get(const std::string& path) { return game.test.Get(path); }
  void Frame() { game.test.Frame(); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }

 private:
  static void Store(const RunOptions& options) {
    StoredKeys::Set(StoredKeys::DiceCount, static_cast<int>(options.collection.size()));
    for (int n = 0; n < static_cast<int>(options.collection.size()); ++n) {
      StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(options.collection[n].type));
      StoredKeys::Set(StoredKeys::DiceValue(n), options.collection[n].value);
      StoredKeys::Set(StoredKeys::DiceCurValue(n), 0);
      StoredKeys::Set(StoredKeys::DiceCost(n), options.collection[n].cost);
    }
    StoredKeys::Set(StoredKeys::SkillCount, static_cast<int>(options.relics.size()));
    for (int i = 0; i < static_cast<int>(options.relics.size()); ++i)
      StoredKeys::Set(StoredKeys::Skill(i), static_cast<int>(options.relics[i]));
    if (options.life > 0) StoredKeys::Set(StoredKeys::Life, options.life);
    StoredKeys::Set(StoredKeys::MapLevel, 0);
    StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
    StoredKeys::Set(StoredKeys::MapLevelStage, options.stage);
    StoredKeys::Set(StoredKeys::MapPosHero, 1);
    StoredKeys::Set(StoredKeys::MapPosHeroTemp, 2);
    StoredKeys::Set(StoredKeys::Continue, 1);
  }
};

}  // namespace run_flow
