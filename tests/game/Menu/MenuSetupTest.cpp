/*
 * Covers what the menu does when it loads and what its side buttons do: starting the save store,
 * writing first launch defaults, showing Continue, quitting, opening the store page and the
 * settings. Most tests put keys into the store, call Open to run the menu's first frame, then look
 * at scene objects, the headless platform or the unscrambled save. Keys have to be stored before
 * Open, as the set-up reads them there. The last test loads the scene without clips and expects an
 * error.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "Scripts/Help/SaveStoreManager.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/core/SceneLoadError.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// What the settings window does before its first frame, as far as the first launch goes.
class SettingsStandIn : public Behaviour<SettingsStandIn> {
 public:
  // Stays -1 until Start has run; 0 means the key was not there yet, 1 that the menu had already
  // stored it.
  int foundFirstGame = -1;

 protected:
  void Start() override {
    // Must be read before the defaults are stored, because storing them sets FirstGame to 1 and
    // would hide who came first.
    foundFirstGame = StoredKeys::Get(StoredKeys::FirstGame);
    SelectHero::StoreFirstLaunchDefaults();
  }
};

struct MenuSetupTest : ::testing::Test {
  MenuWorld menu;
};

TEST_F(MenuSetupTest, TheSaveStoreStartsBeforeAnythingElseOfTheMenuWakes) {
  // Puts the store back to its unstarted state, so that IsStarted below reflects what loading the
  // menu did.
  engine::SaveStore::ResetForTests();
  menu.Open();
  const auto& roots = menu.game.test.world().activeScene().roots();
  // Stops here on an empty list, since front() on it would be undefined.
  ASSERT_FALSE(roots.empty());
  EXPECT_NE(roots.front()->GetComponent<SaveStoreManager>(), nullptr);
  EXPECT_TRUE(engine::SaveStore::IsStarted());
  EXPECT_EQ(engine::SaveStore::FilePath(), menu.game.test.dataFolder() / "Halvane.txt");
}

TEST_F(MenuSetupTest, TheFirstLaunchStoresTheVolumesWhoeverRunsFirst) {
  for (bool settingsFirst : {true, false}) {
    SCOPED_TRACE(settingsFirst ? "settings window first" : "menu first");
    // Makes both passes a first launch; otherwise the second would find the FirstGame of the
    // first.
    engine::SaveStore::DeleteAll();
    SettingsStandIn* settings = nullptr;
    menu.game.test.world().RegisterScene(0, "Menu", [&](Scene& scene) {
      if (settingsFirst) settings = &NewObject("SettingsWindow").AddComponent<SettingsStandIn>();
      BuildMenuScene(scene);
      if (!settingsFirst) settings = &NewObject("SettingsWindow").AddComponent<SettingsStandIn>();
    });
    menu.Open();
    EXPECT_EQ(settings->foundFirstGame, settingsFirst ? 0 : 1);
    const std::string save = menu.SaveText();
    EXPECT_NE(save.find(R"("FloatData":[{"Key":"Sound","Value":1},{"Key":"Music","Value":1}])"),
              std::string::npos)
        << save;
    // The pattern ends in a comma on purpose: FirstGame has to be the first integer, and whatever
    // follows it is left open.
    EXPECT_NE(save.find(R"("IntData":[{"Key":"FirstGame","Value":1},)"), std::string::npos) << save;
    EXPECT_FALSE(menu.game.test.Get("Canvas/Runs/Continue").activeSelf());
  }
}

TEST_F(MenuSetupTest, ALaterLaunchKeepsThePlayersVolumes) {
  StoredKeys::Set(StoredKeys::FirstGame, 1);
  StoredKeys::Set(StoredKeys::Sound, 0.3f);
  menu.Open();
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Sound), 0.3f);
  // Music was never stored, so it reads as 0. A value of 1 here would mean the first launch
  // defaults were written although FirstGame was already 1.
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Music), 0.0f);
}

TEST_F(MenuSetupTest, ContinueIsShownExactlyWhenARunIsStored) {
  struct Case {
    int stored;
    bool shown;
  };
  // Any value other than 0 counts as a stored run, negative ones included.
  for (Case c : {Case{0, false}, Case{1, true}, Case{-1, true}, Case{7, true}}) {
    SCOPED_TRACE(c.stored);
    StoredKeys::Set(StoredKeys::Continue, c.stored);
    menu.Open();
    EXPECT_EQ(menu.game.test.Get("Canvas/Runs/Continue").activeSelf(), c.shown);
  }
}

TEST_F(MenuSetupTest, UnlocksFoundAtOneStayAndOthersAreLeftAlone) {
  StoredKeys::Set(StoredKeys::PropertyOpen(2), 1);
  // A 3 must not be turned into a 1, and looking at unlocks must not create keys for those never
  // stored.
  StoredKeys::Set(StoredKeys::PropertyOpen(4), 3);
  menu.Open();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::PropertyOpen(2)), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::PropertyOpen(4)), 3);
  EXPECT_EQ(menu.SaveText().find("PropertyOpen_1"), std::string::npos);
}

TEST_F(MenuSetupTest, ExitQuitsAndWritesNothing) {
  StoredKeys::Set(StoredKeys::Continue, 1);
  menu.Open();
  // Taken after Open, because the set-up itself writes first launch defaults.
  const std::string before = menu.SaveText();
  menu.player.Click("Canvas/More/Exit");
  // The headless platform counts the request instead of ending the process, so the checks below
  // can still run.
  EXPECT_EQ(menu.platform().quitCount(), 1);
  EXPECT_FALSE(menu.game.test.Get("Canvas/More/Exit").activeSelf());
  EXPECT_EQ(menu.SaveText(), before);
}

TEST_F(MenuSetupTest, TheStorePageButtonOpensTheAuthoredLink) {
  menu.Open();
  menu.player.Click("Canvas/More/StorePage");
  ASSERT_EQ(menu.platform().openedUrls().size(), 1u);
  // Compared with the authored file rather than a literal, so a changed link needs no change here.
  EXPECT_EQ(menu.platform().openedUrls()[0], MenuData::Load(MenuData::Path()).storePage);
}

TEST_F(MenuSetupTest, TheSettingsButtonOpensTheSettingsWindow) {
  menu.Open();
  menu.player.Click("Canvas/More/Settings");
  menu.game.test.Seconds(0.3);
  EXPECT_TRUE(menu.game.test.Get("Canvas/SettingsWindow").activeSelf());
  menu.player.Click("Canvas/SettingsWindow/Panel/Content/Close");
  menu.game.test.Seconds(0.3);
  EXPECT_FALSE(menu.game.test.Get("Canvas/SettingsWindow").activeSelf());
  EXPECT_TRUE(menu.game.test.Get("Canvas/Runs/NewRun").activeSelf());
}

TEST_F(MenuSetupTest, ALanguageChosenInTheSettingsRelabelsTheMenuAndKeepsContinueHidden) {
  // Marks the first start as done, so the menu keeps the stored language instead of choosing one.
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  StoredKeys::Set(StoredKeys::Language, "English");
  menu.Open();
  // The reference is held across the language change: the same label object has to get the new
  // text, without a reload of the menu.
  SceneObject& newRun = menu.game.test.Get("Canvas/Runs/NewRun/Label");
  ASSERT_EQ(newRun.GetComponent<ui::Text>()->text, "New run");
  menu.player.Click("Canvas/More/Settings");
  menu.game.test.Seconds(0.3);
  // Entry 10 leads to the Polish labels expected below. No change event is raised, so the choice
  // has to be picked up afterwards, by the time the window has closed.
  menu.game.test.Get("Canvas/SettingsWindow/Panel/Content/Languages")
      .GetComponent<ui::Dropdown>()
      ->SetValueWithoutNotify(10);
  menu.player.Click("Canvas/SettingsWindow/Panel/Content/Close");
  menu.game.test.Seconds(0.3);
  EXPECT_EQ(newRun.GetComponent<ui::Text>()->text, "Nowa wyprawa");
  EXPECT_EQ(menu.game.test.Get("Canvas/More/Exit/Label").GetComponent<ui::Text>()->text, "Wyjście");
  EXPECT_FALSE(menu.game.test.Get("Canvas/Runs/Continue").activeSelf());
}

TEST(MenuSceneLoad, AMissingClipFailsTheMenuNamingTheField) {
  // A plain world without MenuWorld, whose constructor is what adds the clips.
  GameTestWorld bare;
  bare.test.world().RegisterScene(0, "Menu", BuildMenuScene);
  try {
    bare.test.LoadScene(0);
    FAIL() << "the menu loaded without its clips";
  } catch (const SceneLoadError& error) {
    const std::string message = error.what();
    // Both fields are looked for in one message, so the load has to gather the unset fields
    // instead of stopping at the first.
    EXPECT_NE(message.find("(SelectHero): \"clickSnd\" is not set"), std::string::npos) << message;
    EXPECT_NE(message.find("(AudioSource): \"clip\" is not set"), std::string::npos) << message;
  }
}

}  // namespace
