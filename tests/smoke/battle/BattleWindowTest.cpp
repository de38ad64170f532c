// One round of a fight in the real window (run under xvfb-run; skipped without a display): the run scene
// over a stored run, a fight entered, three dice dragged onto cells and the play button clicked with SDL's
// own mouse events, and the screenshots checked: cards face up, dice on the cells, the round's numbers shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../window/GameWindowSupport.h"
#include "../window/ScreenshotImage.h"
#include "AssetFolders.h"
#include "Scenes/RunScene.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/ui/RectTransform.h"

using smoke::Lit;
using smoke::PushMouse;

namespace {

// The window's size in SDL's window pixels. Mouse points are given in these, while the screenshot
// may have more pixels.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kStep = 1.0 / 60;

class BattleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!smoke::HasDisplay()) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (ctest does)";
    // The process id keeps runs at the same time apart, and the store is placed there so that the
    // test works on its own save.
    folder = std::filesystem::temp_directory_path() / ("halvane-battle-" + std::to_string(::getpid()));
    smoke::StartSaveStoreIn(folder);
  }
  void TearDown() override { smoke::StopSaveStoreIn(folder); }

  std::filesystem::path folder;
};

// Writes the save of a run in progress: seven dice with fixed values, two skills, the place on the
// map and the gold. It has to be called after the store is started and before the scene that reads
// it is loaded.
void StoreRun() {
  const int values[] = {3, 5, 2, 4, 6, 1, 4};
  StoredKeys::Set(StoredKeys::DiceCount, 7);
  for (int n = 0; n < 7; ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(DiceType::plus));
    StoredKeys::Set(StoredKeys::DiceValue(n), values[n]);
    StoredKeys::Set(StoredKeys::DiceCost(n), 1);
  }
  StoredKeys::Set(StoredKeys::SkillCount, 2);
  StoredKeys::Set(StoredKeys::Skill(0), static_cast<int>(TypeRelic::add_1_toHighest));
  StoredKeys::Set(StoredKeys::Skill(1), static_cast<int>(TypeRelic::maxCountMana));
  StoredKeys::Set(StoredKeys::MapLevel, 0);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
  StoredKeys::Set(StoredKeys::MapLevelStage, 6);
  StoredKeys::Set(StoredKeys::MapPosHero, 1);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, 2);
  StoredKeys::Set(StoredKeys::Gold, 57);
}

// The centre of a UI object in SDL's window pixels (top left origin).
SDL_Point WindowPoint(engine::World& world, const std::string& path) {
  engine::SceneObject* object = world.activeScene().Find(path);
  // A missing object is recorded as a failure without ending the test; the empty rectangle then
  // stands in for it, so nothing is read through the null pointer.
  if (!object) ADD_FAILURE() << "no " << path;
  const auto rect = object ? engine::ui::RectTransform::Of(*object)->ScreenRect() : engine::ui::UiRect{};
  // ScreenRect counts y from the bottom and SDL from the top: a rectangle at y 100 and 40 high has
  // its centre at 120, which becomes 1080 - 120 = 960.
  return {static_cast<int>(rect.x + rect.width / 2), kHeight - static_cast<int>(rect.y + rect.height / 2)};
}

TEST_F(BattleWindow, OneRoundPlayedWithTheMouse) {
  const AssetFolders assets = AssetFolders::FromBuild();
  // Declared before the backend, which is given a reference to it, so it is destroyed after the
  // backend.
  engine::World world;
  engine::sdl::Backend backend(world, smoke::GameWindowOptions(assets, kWidth, kHeight));
  engine::ResourceLocator::Of(world).SetRoot(assets.icons());
  // Localization is shared by the whole process, so it is cleared here and again at the end.
  engine::Localization::Reset();
  engine::Localization::LoadFolder(assets.source / "localization");
  engine::Localization::SetLanguage("English");
  StoreRun();
  world.RegisterScene(1, "Run", BuildRunScene);
  world.LoadSceneNow(1);
  const auto frames = [&](double seconds) {
    // Time is simulated in fixed steps: 0.05 seconds is 3 frames and 6 seconds is 360, however
    // fast the machine runs.
    for (int i = 0; i < seconds * 60; ++i) backend.Frame(kStep);
  };
  frames(0.2);
  MovingDice* controller = world.activeScene().Find("Run")->GetComponent<MovingDice>();
  ASSERT_NE(controller, nullptr);
  // The kind of level is set by hand before the routine starts, which enters a fight without a
  // walk over the map.
  controller->typeLevel = MovingDice::TypeLevel::battle;
  controller->StartRoutine(controller->LoadLevelRoutine());
  frames(6);
  // Dice can be dragged once the level has finished its entrance; the rest of the test would mean
  // nothing before that.
  ASSERT_TRUE(controller->canPlay());
  const Uint32 windowId = SDL_GetWindowID(backend.window().native());

  for (int slot = 0; slot < 3; ++slot) {
    const SDL_Point from =
        WindowPoint(world, "BattleCanvas/Screen/Hand/Slot " + std::to_string(slot) + "/Die");
    // Slots 0, 1 and 2 go to card 0 cell 0, card 2 cell 1 and card 4 cell 0. Cell 1 of card 4
    // stays free and is the empty cell looked at later.
    const SDL_Point to = WindowPoint(world, "BattleCanvas/Screen/Board/Card " + std::to_string(slot * 2) +
                                                "/Cell " + std::to_string(slot % 2));
    // The pointer first moves over the die, and frames run between the events so that the UI
    // handles hover, press and drag one after another.
    PushMouse(SDL_MOUSEMOTION, from, windowId);
    frames(0.05);
    PushMouse(SDL_MOUSEBUTTONDOWN, from, windowId);
    frames(0.05);
    for (int step = 1; step <= 8; ++step) {
      // Eight even steps, one a frame. Multiplying before dividing keeps whole-number rounding
      // small, and the eighth step lands exactly on the target.
      PushMouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8},
                windowId);
      backend.Frame(kStep);
    }
    PushMouse(SDL_MOUSEBUTTONUP, to, windowId);
    // Gives the dropped die time to settle before the next one is looked up.
    frames(0.6);
  }
  EXPECT_EQ(controller->CountFilledCells(), 3);
  frames(1);
  const char* keep = std::getenv("HALVANE_BATTLE_SHOT");
  // The variable names another place for the screenshot, for looking at it by hand; otherwise it
  // goes to the test's folder.
  const std::filesystem::path shot = keep ? std::filesystem::path(keep) : folder / "battle.png";
  ASSERT_TRUE(backend.CaptureScreenshot(shot));
  smoke::ScreenshotImage image(shot);
  ASSERT_TRUE(image.loaded());
  // Screenshot pixels for one window pixel, for instance 3840 / 1920 = 2 on a high density
  // display. Points and sizes below are multiplied by it.
  const int sx = image.width() / kWidth;
  // The cards are face up: their paper is bright.
  for (int card = 0; card < 5; ++card) {
    const SDL_Point at = WindowPoint(world, "BattleCanvas/Screen/Board/Card " + std::to_string(card));
    // A strip near the card's top, from 112 to 92 pixels above its centre. At scale 1 it holds 120
    // * 20 = 2400 pixels, of which over 1000 must be lit.
    EXPECT_GT(image.Count({(at.x - 60) * sx, (at.y - 112) * sx, 120 * sx, 20 * sx}, Lit), 1000)
        << "card " << card;
  }
  // A die lies on each filled cell; an empty cell stays dark.
  const SDL_Point filled = WindowPoint(world, "BattleCanvas/Screen/Board/Card 0/Cell 0");
  const SDL_Point empty = WindowPoint(world, "BattleCanvas/Screen/Board/Card 4/Cell 1");
  // Both squares hold 60 * 60 = 3600 pixels at scale 1; the wide gap between the two limits, 1000
  // and 100, leaves room for a cell's border and shading.
  EXPECT_GT(image.Count({(filled.x - 30) * sx, (filled.y - 30) * sx, 60 * sx, 60 * sx}, Lit), 1000);
  EXPECT_LT(image.Count({(empty.x - 30) * sx, (empty.y - 30) * sx, 60 * sx, 60 * sx}, Lit), 100);
  // The round's numbers and the hand's name are written.
  const SDL_Point attack = WindowPoint(world, "BattleCanvas/Screen/Board/Attack/Value");
  EXPECT_GT(image.Count({(attack.x - 28) * sx, (attack.y - 20) * sx, 56 * sx, 40 * sx}, Lit), 40);

  // Read before the click, since the round lowers it.
  const int lifeBefore = controller->allEnemies.empty() ? 0 : controller->allEnemies.front()->allLife;
  const SDL_Point play = WindowPoint(world, "BattleCanvas/Screen/Hand/Play");
  PushMouse(SDL_MOUSEMOTION, play, windowId);
  frames(0.05);
  PushMouse(SDL_MOUSEBUTTONDOWN, play, windowId);
  frames(0.05);
  PushMouse(SDL_MOUSEBUTTONUP, play, windowId);
  frames(0.5);
  // Half a second after the click the round must be under way; without this check a click that
  // missed could pass the wait below at once, as play would still be possible.
  EXPECT_EQ(controller->fightPhase, MovingDice::FightPhase::round);
  // Waits at most 1200 frames, 20 simulated seconds, and stops as soon as the next hand can be
  // played. If the blow ended the fight that moment does not come, so the phase is accepted
  // instead.
  for (int i = 0; i < 60 * 20 && !controller->canPlay(); ++i) backend.Frame(kStep);
  EXPECT_TRUE(controller->canPlay() || controller->fightPhase == MovingDice::FightPhase::fightOver);
  // The hand's blow landed on the first enemy (or the wave fell).
  if (!controller->allEnemies.empty()) {
    EXPECT_LT(controller->allEnemies.front()->allLife, lifeBefore);
  }
  // The dice of the played hand must have left the board.
  EXPECT_EQ(controller->CountFilledCells(), 0);
  engine::Localization::Reset();
}

}  // namespace
