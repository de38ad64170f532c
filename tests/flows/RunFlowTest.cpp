// A whole first session by pointer input alone, then the game started again: the menu of a first launch, a
// new run, the map, the first node's fight won with dragged dice, the reward window closed, the map with the
// place committed and saved; a new world on the same save continues the run on the same map and node.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunSceneFlow.h"
#include "Scenes/GameScenes.h"
#include "Scripts/MapButtonEvent.h"
#include "engine/platform/PlatformService.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/ui/RectTransform.h"

namespace run_flow {
namespace {

using engine::TestPlayer;
using engine::TestWorld;

constexpr uint32_t kSeed = 11;
constexpr int kRunScene = 1;

std::string Node(int node) {
  return "MapCanvas/Screen/View/Content/Map 1/Spot " + std::to_string(node) + "/Node";
}

// One start of the game: a flow world whose data folder (the save store's) is `saveFolder`, kept across
// starts, with the game's scenes, sheets and made-up clips.
struct GameStart {
  std::unique_ptr<TestWorld> test;
  std::unique_ptr<TestPlayer> player;

  explicit GameStart(const std::filesystem::path& saveFolder) {
    engine::TestWorldOptions options = engine::TestWorldOptions::Flow();
    options.seed = kSeed;
    test = std::make_unique<TestWorld>(options);
    player = std::make_unique<TestPlayer>(*test);
    // The game's own data folder, where the menu starts the save store.
    engine::PlatformService::Of(test->world()).headless()->SetPersistentDataPath(saveFolder);
    engine::SaveStore::ResetForTests();
    auto configuration = engine::SaveStoreConfiguration::Default(saveFolder);
    configuration.syncToDisk = false;
    engine::SaveStore::Start(configuration);
    engine::Localization::Reset();
    engine::Localization::LoadFolder(Assets() / "localization");
    engine::Random::InitState(kSeed);
    engine::AudioClipLibrary::Of(test->world()).SetLoader([](const std::string& name) {
      return engine::MakeClip(name, 0.1f);
    });
    RegisterGameScenes(test->world());
    test->LoadScene(0);
    test->Frame();
  }
  ~GameStart() {
    player.reset();
    test.reset();
    engine::SaveStore::ResetForTests();
    engine::Localization::Reset();
  }

  MovingDice& Controller() { return *test->Get("Run").GetComponent<MovingDice>(); }
  int SceneIndex() { return test->world().activeScene().buildIndex(); }
  void Seconds(double seconds) { test->Seconds(seconds); }

  // Until the player may act, at most `seconds`.
  bool WaitForPlay(double seconds) {
    for (int frame = 0; frame < seconds * 60 && !Controller().canPlay(); ++frame) test->Frame();
    return Controller().canPlay();
  }
  // Each affordable die of the hand dragged onto a free cell, then the play button; until the fight ends.
  void WinTheFight() {
    for (int round = 0; round < 25 && Controller().fightPhase != Phase::fightOver; ++round) {
      ASSERT_TRUE(WaitForPlay(30)) << "round " << round << " never opened play";
      MovingDice& controller = Controller();
      for (int slot = 0; slot < static_cast<int>(controller.allDice.size()); ++slot) {
        Dice* die = controller.allDice[slot].get();
        if (!die || !die->gameObject().activeInHierarchy() || die->manaCost > controller.valueMana) continue;
        const int free = FreeCell(controller);
        if (free < 0) break;
        player->Drag(RunFlow::SlotDie(slot), RunFlow::Cell(free / 2, free % 2), 8);
        WaitForPlay(2);
      }
      player->Click(std::string(RunFlow::kPlay));
      for (int frame = 0; frame < 60 * 20; ++frame) {
        test->Frame();
        if (controller.canPlay() || controller.fightPhase == Phase::fightOver) break;
      }
    }
  }
  static int FreeCell(const MovingDice& controller) {
    for (int i = 0; i < static_cast<int>(controller.allField.size()); ++i) {
      if (controller.allField[i] && controller.allField[i]->isEmpty) return i;
    }
    return -1;
  }

  std::vector<MapButtonEvent::TypeMapButton> Kinds() {
    std::vector<MapButtonEvent::TypeMapButton> kinds;
    for (const auto& node : Controller().eventsMapCur) kinds.push_back(node->typeMapButton);
    return kinds;
  }
  // Where the hero's figure stands in the map picture, whatever its scroll; the landing of node 0 stands on
  // node 0's place.
  engine::Vector3 HeroPlace() {
    MovingDice& controller = Controller();
    const engine::Vector3 figure = controller.heroMap->transform().position();
    const engine::Vector3 map = controller.contentMap->transform().position();
    return {figure.x - map.x, figure.y - map.y, 0};
  }
};

class RunFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saveFolder = std::filesystem::temp_directory_path() /
                 ("halvane-run-flow-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(saveFolder);
    std::filesystem::create_directories(saveFolder);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
  }
  std::filesystem::path saveFolder;
};

TEST_F(RunFlowTest, AFirstFightIsWonAndTheRunContinuesOnTheSameMapAfterARestart) {
  std::vector<MapButtonEvent::TypeMapButton> kinds;
  engine::Vector3 heroPlace;
  {
    GameStart game(saveFolder);
    EXPECT_FALSE(game.test->Get("Canvas/Runs/Continue").activeSelf());
    game.player->Click("Canvas/Runs/NewRun");
    game.Seconds(0.6);
    game.player->Click("Canvas/HeroSelect/Panel/StartRaid");
    game.Seconds(0.2);
    ASSERT_EQ(game.SceneIndex(), kRunScene);
    game.Seconds(1.2);  // the map is drawn and fades in
    ASSERT_TRUE(game.Controller().canvasMap->gameObject().activeInHierarchy());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 0);

    game.player->Click(Node(0));
    game.Seconds(3.5);
    ASSERT_EQ(game.Controller().typeLevel, MovingDice::TypeLevel::battle);
    game.WinTheFight();
    if (HasFatalFailure()) return;
    game.Seconds(1);
    MovingDice& controller = game.Controller();
    ASSERT_EQ(controller.fightPhase, Phase::fightOver);
    ASSERT_GT(controller.hero->curLife, 0) << "the first wave beat the starting hand";
    ASSERT_TRUE(controller.windowReward && controller.windowReward->activeInHierarchy());

    game.player->Click("WindowCanvas/Reward/Panel/Continue");
    game.Seconds(4);
    EXPECT_FALSE(controller.windowReward->activeInHierarchy());
    EXPECT_TRUE(controller.canvasMap->gameObject().activeInHierarchy());
    EXPECT_FALSE(controller.canvas->gameObject().activeInHierarchy());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Map), 1);
    kinds = game.Kinds();
    heroPlace = game.HeroPlace();
    const engine::Vector3 nodeZero = game.Controller().eventsMapCur[0]->transform().position();
    EXPECT_NEAR(heroPlace.x, nodeZero.x - controller.contentMap->transform().position().x, 1);
  }

  // The game closed: the save on disk holds the committed place.
  {
    GameStart game(saveFolder);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 1);
    ASSERT_TRUE(game.test->Get("Canvas/Runs/Continue").activeSelf());
    game.player->Click("Canvas/Runs/Continue");
    game.Seconds(0.2);
    ASSERT_EQ(game.SceneIndex(), kRunScene);
    game.Seconds(1.2);
    EXPECT_TRUE(game.Controller().canvasMap->gameObject().activeInHierarchy());
    EXPECT_EQ(game.Kinds(), kinds);
    EXPECT_NEAR(game.HeroPlace().x, heroPlace.x, 0.5f);
    EXPECT_NEAR(game.HeroPlace().y, heroPlace.y, 0.5f);
    // The nodes after the first are the ones to choose from.
    const std::vector<int> next = game.Controller().ReachableNodes(1);
    ASSERT_FALSE(next.empty());
    game.player->Click(Node(next.front()));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHeroTemp), next.front());
  }
}

}  // namespace
}  // namespace run_flow
