// The coin an enemy pays flies from its gold icon in the world to the gold counter on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../game/GameTestSupport.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSpaces.h"
#include "engine/world2d/Camera.h"

namespace {

using namespace engine;

// How far a point lies from the segment a-b, and how far along it (0 at a, 1 at b) its foot is.
struct OnSegment {
  float distance;
  float along;
};
OnSegment Measure(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float along = (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y);
  const Vector2 foot = a + ab * along;
  return {(p - foot).Length(), along};
}

// At 1280 x 720 a main camera at the origin shows 72 pixels a unit. The enemy's canvas hangs 2.6 units over
// its feet at (3, -1), its gold icon 140 canvas units (1.4 world units) higher: at (3, 3), the screen's (856,
// 576). The counter hangs from the top right of the screen canvas, (-150, -60) canvas units in: (1180, 680).
struct CoinScene {
  GameTestWorld game{TestWorldOptions::Flow(1280, 720)};
  const Vector2 iconOnScreen{856, 576};
  const Vector2 counterOnScreen{1180, 680};
  MovingDice* controller = nullptr;
  SceneObject* icon = nullptr;
  ui::Text* label = nullptr;
  PrefabHandle coin = std::make_shared<Prefab>(Prefab{"Coin", [](SceneObject& object) {
                                                        ui::EnsureRect(object).SetSizeDelta({40, 40});
                                                        object.AddComponent<ui::Image>().raycastTarget =
                                                            false;
                                                      }});

  CoinScene() {
    game.Build([this](Scene&) {
      SceneObject& cameraObject = NewObject("Main Camera");
      cameraObject.tag = "MainCamera";
      cameraObject.transform().localPosition = {0, 0, -10};
      cameraObject.AddComponent<Camera>();

      SceneObject& enemy = NewObject("Enemy");
      enemy.transform().localPosition = {3, -1, 0};
      SceneObject& enemyCanvas = ui::NewUiObject("Canvas", &enemy.transform());
      enemyCanvas.transform().localPosition = {0, 2.6f, 0};
      enemyCanvas.transform().localScale = {0.01f, 0.01f, 1};
      enemyCanvas.AddComponent<ui::Canvas>().renderMode = ui::CanvasRenderMode::WorldSpace;
      icon = &ui::NewUiObject("Gold", &enemyCanvas.transform());
      ui::RectTransform::Of(*icon)->SetAnchoredPosition({0, 140});

      SceneObject& canvas = ui::NewUiObject("Canvas");
      canvas.AddComponent<ui::Canvas>();
      SceneObject& counter = ui::NewUiObject("GoldCounter", &canvas.transform());
      ui::RectTransform& counterRect = *ui::RectTransform::Of(counter);
      counterRect.SetAnchors({1, 1}, {1, 1});
      counterRect.SetAnchoredPosition({-150, -60});
      label = &ui::NewUiObject("Value", &counter.transform()).AddComponent<ui::Text>();

      controller = &NewObject("Controller").AddComponent<MovingDice>();
      controller->goldObj = &counter;
      controller->goldTxt = label;
      controller->flyGold = coin;
    });
  }
};

TEST(CoinFlight, FliesOnTheScreenFromTheEnemysIconToTheCounter) {
  CoinScene scene;
  ASSERT_NEAR(ui::ScreenPointOf(scene.icon->transform()).x, scene.iconOnScreen.x, 1e-2);
  ASSERT_NEAR(ui::ScreenPointOf(scene.icon->transform()).y, scene.iconOnScreen.y, 1e-2);
  const std::string shownBefore = scene.label->text;
  scene.controller->AddGold(5, &scene.icon->transform());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 5);

  SceneObject* coin = scene.game.test.Find("Canvas/Coin");
  ASSERT_NE(coin, nullptr) << "the coin is a UI object of the counter's canvas";
  EXPECT_EQ(coin->transform().GetSiblingIndex(), 1) << "drawn over the counter";
  const Vector2 start = ui::ScreenPointOf(coin->transform());
  EXPECT_NEAR(start.x, scene.iconOnScreen.x, 1e-2);
  EXPECT_NEAR(start.y, scene.iconOnScreen.y, 1e-2);

  scene.game.test.Seconds(0.95);  // it rests over the enemy first
  EXPECT_LT((ui::ScreenPointOf(coin->transform()) - start).Length(), 1e-2);
  float along = 0;
  Ref<SceneObject> flying = coin;
  while (flying) {
    const OnSegment at =
        Measure(ui::ScreenPointOf(flying->transform()), scene.iconOnScreen, scene.counterOnScreen);
    EXPECT_LT(at.distance, 0.05f) << "straight at the counter";
    EXPECT_GE(at.along, along - 1e-4f);
    along = at.along;
    EXPECT_EQ(scene.label->text, shownBefore) << "the counter changes when the coin arrives";
    scene.game.test.Frame();
    ASSERT_LT(Time::time(), 2.0) << "the coin never arrived";
  }
  EXPECT_GT(along, 0.95f);
  scene.game.test.Frames(2);  // the counter follows within a frame of the landing
  EXPECT_EQ(scene.label->text, "5");
}

}  // namespace
