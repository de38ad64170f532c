/*
 * Sets up a playable scene around one MovingDice controller and gives the spending tests short
 * calls for clicking, waiting, setting gold and reading stored dice. The constructor writes the
 * stored keys, builds the scene, runs two frames and then has the controller take up gold and
 * relics, so a test starts from a settled state. From there the stored keys are the common ground:
 * tests change them, the controller acts on them, and the results are read back from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Scenes/RunScene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/RunData.h"
#include "Scripts/Skill.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

// The spending windows as the run scene builds them (the real builders), in a flow world at the 1920×1080
// reference, with stand-ins for what other screens own: the smith's, witch's and gypsy's event windows, the
// battle board, the hand and the deck buttons. The player presses with the pointer.
namespace spending_test {

using engine::Ref;
using engine::SceneObject;

// The part of a die record that tests compare. Cost and current value are stored too, but do not
// appear here.
struct StoredDie {
  DiceType type = DiceType::plus;
  int value = 1;
};

// Writes the count and then records 0 to count - 1, with fixed cost 1 and current value 0. Records
// beyond the new count are not erased, which does no harm to StoredDice because it stops at the
// count.
inline void StoreCollection(const std::vector<StoredDie>& dice) {
  StoredKeys::Set(StoredKeys::DiceCount, static_cast<int>(dice.size()));
  for (int n = 0; n < static_cast<int>(dice.size()); ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(dice[n].type));
    StoredKeys::Set(StoredKeys::DiceValue(n), dice[n].value);
    StoredKeys::Set(StoredKeys::DiceCost(n), 1);
    StoredKeys::Set(StoredKeys::DiceCurValue(n), 0);
  }
}

// Reads the records in stored order, so comparing the result with an expected list also checks how
// records moved after a deletion or a fusion.
inline std::vector<StoredDie> StoredDice() {
  std::vector<StoredDie> dice;
  for (int n = 0; n < StoredKeys::Get(StoredKeys::DiceCount); ++n) {
    dice.push_back({static_cast<DiceType>(StoredKeys::Get(StoredKeys::DiceType(n))),
                    StoredKeys::Get(StoredKeys::DiceValue(n))});
  }
  return dice;
}

// It sits in the namespace of StoredDie so that comparing two vectors of them finds it by
// argument-dependent lookup.
inline bool operator==(const StoredDie& a, const StoredDie& b) {
  return a.type == b.type && a.value == b.value;
}

class SpendingScene {
 public:
  // The world is declared before the player because the player is constructed from it, and members
  // are built in this order and destroyed in reverse.
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::TestPlayer player{game.test};
  // Both pointers are null until Build sets them. They refer to components in the scene and must
  // not be deleted here.
  MovingDice* controller = nullptr;
  Hero* hero = nullptr;

  explicit SpendingScene(std::vector<StoredDie> collection = {{DiceType::plus, 3}, {DiceType::minus, 5}},
                         int gold = 100) {
    // Localization is global, so earlier text is dropped before the game's sheets are loaded.
    // English is fixed to keep texts the same from run to run.
    engine::Localization::Reset();
    engine::Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    engine::Localization::SetLanguage("English");
    // The collection, gold and fusion slots are stored before Build, so they are in place when the
    // controller runs its first frames.
    StoreCollection(collection);
    StoredKeys::Set(StoredKeys::Gold, gold);
    // -1 marks a fusion slot as empty. 0 would not do, since it names the first die record.
    for (int k = 0; k < 3; ++k) StoredKeys::Set(StoredKeys::UpgradeGypsy(k), -1);
    game.Build([this](engine::Scene& scene) { Build(scene); });
    game.test.Frames(2);
    // Adding 0 leaves the amount alone and brings the controller in line with the stored gold;
    // SetGold relies on the same call.
    controller->AddGold(0);
    controller->LoadRelics();
  }
  ~SpendingScene() { engine::Localization::Reset(); }

  engine::TestWorld& test() { return game.test; }
  void Frames(int count) { game.test.Frames(count); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }
  SceneObject& Get(const std::string& path) { return game.test.Get(path); }
  void Click(const std::string& path) { player.Click(path); }
  void Click(const SceneObject& object) { player.Click(object); }

  // Window paths on the window canvas.
  static std::string Panel(const std::string& window) { return "WindowCanvas/" + window + "/Panel"; }
  // A window that was never set counts as not shown, and so does one whose parent is switched off,
  // even if it is itself active.
  bool Shown(const Ref<SceneObject>& window) const { return window && window->activeInHierarchy(); }
  int Gold() const { return StoredKeys::Get(StoredKeys::Gold); }
  void SetGold(int amount) {
    StoredKeys::Set(StoredKeys::Gold, amount);
    controller->AddGold(0);
  }

  // Opens an event window that is not ours, as the question events do.
  void OpenEvent(const Ref<SceneObject>& window) {
    controller->OpenWindow(*window);
    Frames(20);
  }
  // Lets the open and close animations play out.
  void Settle() { Seconds(0.5); }

  // Returns the deck's dice that are visible now, in record order, skipping empty entries. The
  // pointers do not own the objects and hold only as long as the scene does.
  std::vector<SceneObject*> ShownDeckViews() const {
    std::vector<SceneObject*> shown;
    for (const Ref<Dice>& view : controller->allHeroDice)
      if (view && view->gameObject().activeInHierarchy()) shown.push_back(&view->gameObject());
    return shown;
  }

 private:
  // The deck button is the part the tests need: it calls OpenAllDice on the controller, as they
  // press it by the path Panel(name) + "/OpenDeck". The controller must exist before this runs.
  engine::ui::UiWindow& StandIn(engine::ui::Canvas& canvas, const std::string& name) {
    using namespace engine::ui;
    UiWindow& window = AddWindow(canvas, name, At(Anchor::Center, {0, 0}, {900, 600}), WindowLook());
    AddButton(*window.panel, "OpenDeck", At(Anchor::Top, {0, 40}, {200, 60}), ButtonLook(), *controller,
              &MovingDice::OpenAllDice);
    return window;
  }

  void Build(engine::Scene& scene) {
    using namespace engine::ui;
    SceneObject& root = engine::NewObject("Run");
    controller = &root.AddComponent<MovingDice>();
    CardResult& evaluator = root.AddComponent<CardResult>();
    hero = &engine::NewObject("Hero").AddComponent<Hero>();
    // The hero starts at full life, so a test that wants the heal on offer has to lower curLife.
    hero->allLife = 40;
    hero->curLife = 40;
    Canvas& battle = AddCanvas("BattleCanvas", 0);
    Canvas& map = AddCanvas("MapCanvas", 10);
    Canvas& windows = AddCanvas("WindowCanvas", 20);
    controller->hero = hero;
    controller->canvas = &battle;
    RunData::Apply(RunData::LoadRelics(RunData::RelicsPath()), *controller);
    controller->field = &AddBox(battle, "Field", Fill());
    controller->deck = &AddBox(battle, "Hand", Fill());
    controller->allChipsBtn = &AddBox(battle, "AllDice", At(Anchor::TopLeft, {0, 0}, {10, 10}));
    controller->collectionChipBtn = &AddBox(battle, "Collection", At(Anchor::TopLeft, {0, 0}, {10, 10}));
    SceneObject& relicBar = AddBox(battle, "Relics", At(Anchor::TopLeft, {0, 0}, {800, 60}));
    controller->parentSkill = &relicBar.transform();
    Image& relicIcon = AddIcon(battle, "RelicTemplate", At(Anchor::TopLeft, {0, 0}, {48, 48}), "");
    Skill& relicSkill = relicIcon.gameObject().AddComponent<Skill>();
    relicSkill.curSprite = &relicIcon;
    // The icon is a template, so it is switched off to keep it from showing as a relic of its own.
    relicIcon.gameObject().SetActive(false);
    controller->skillGO = &relicIcon.gameObject();
    UiWindow& smith = StandIn(windows, "SmithEvent");
    UiWindow& witch = StandIn(windows, "WitchEvent");
    UiWindow& gypsy = StandIn(windows, "GypsyEvent");
    AddButton(*gypsy.panel, "Fusion", At(Anchor::Top, {0, 120}, {200, 60}), ButtonLook(), *controller,
              &MovingDice::OpenGypsyLevelUp);
    controller->windowSmith = &smith.gameObject();
    controller->windowWitch = &witch.gameObject();
    controller->windowGypsy = &gypsy.gameObject();
    // The offer pools of the four tiers: more kinds than any offer holds.
    using enum DiceType;
    // The reward needs three different kinds and the shop four. Six kinds in the first tier and
    // five in the second leave room for both; a shorter pool would leave cells empty.
    controller->dicesFirstLevel = {plus, minus, suitHearts, suitClubs, suitSpades, suitDiamonds};
    controller->dicesSecondLevel = {plus3, minus3, heartsToClubs, clubsToHearts, spadesToDiamonds};
    controller->dicesThirdLevel = controller->dicesSecondLevel;
    controller->dicesFourthLevel = controller->dicesSecondLevel;
    RunScene run{root, *controller, battle, map, windows, scene.wiring(), *hero, evaluator};
    BuildSpendingWindows(run);
  }
};

}  // namespace spending_test
