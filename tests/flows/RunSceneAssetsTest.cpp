// The run scene built headless: every picture its UI shows, every text key its labels translate and every
// clip it asks for exist in the game's lists; a missing reference fails the load by its name.
#include <functional>

#include "RunSceneFlow.h"
#include "Scripts/Help/Translate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace run_flow {
namespace {

bool HasText(const std::string& key) {
  try {
    return !engine::Localization::Get(key).empty();
  } catch (const std::exception&) {
    return false;
  }
}

void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
  visit(object);
  for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), visit);
}

TEST(RunSceneAssets, EveryPictureTextAndClipOfTheSceneIsInTheGamesLists) {
  RunFlow run;
  const std::set<std::string> icons = ListedNames("icons.txt");
  const std::set<std::string> sounds = ListedNames("sounds.txt");
  int pictures = 0;
  int keys = 0;
  for (const auto& root : run.game.test.world().activeScene().roots()) {
    Walk(*root, [&](const SceneObject& object) {
      for (const auto* image : object.GetComponents<engine::ui::Image>()) {
        if (image->sprite.empty()) continue;
        ++pictures;
        EXPECT_TRUE(icons.contains(image->sprite)) << object.Path() << " shows " << image->sprite;
      }
      if (const auto* translate = object.GetComponent<Translate>()) {
        ++keys;
        EXPECT_TRUE(HasText(translate->startValue))
            << object.Path() << " translates " << translate->startValue;
      }
    });
  }
  EXPECT_GT(pictures, 50);
  EXPECT_GT(keys, 2);
  EXPECT_GT(run.clipsAsked.size(), 30u);
  for (const std::string& clip : run.clipsAsked) EXPECT_TRUE(sounds.contains(clip)) << clip;
}

TEST(RunSceneAssets, TheBattleScreensReferencesAreAllSet) {
  RunFlow run;
  EXPECT_TRUE(run.game.test.world().activeScene().wiring().Unset().empty());
  EXPECT_GT(run.game.test.world().activeScene().wiring().size(), 100u);
  MovingDice& controller = *run.controller;
  EXPECT_EQ(controller.allCards.size(), 5u);
  EXPECT_EQ(controller.allField.size(), 10u);
  EXPECT_EQ(controller.allDiceStart.size(), 6u);  // the level's five and the one a relic adds
  EXPECT_EQ(controller.allDiceBag.size(), 24u);
  EXPECT_EQ(controller.hero->allItems.size(), 3u);
}

}  // namespace
}  // namespace run_flow
