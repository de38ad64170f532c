/*
 * Covers small visual and helper components: pop-up panels, loading dots, cursor hiding, flying
 * objects, a frame-rate readout, scrolling backgrounds, waypoints and a time logger. Most tests
 * build a tiny scene in a fresh GameTestWorld, keep a pointer to the component under test, advance
 * simulated frames or seconds, and compare its visible state. Wrong settings are tested through
 * the error that loading the scene raises. Many waits are chosen to fall just before or just after
 * a change, so their lengths matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "FrontFixture.h"
#include "Scenes/FrontEffects.h"
#include "Scripts/FlyObject.h"
#include "Scripts/Help/FPSDisplay3D.h"
#include "Scripts/Help/Loading.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/ScrollingTexture.h"
#include "Scripts/Help/VirtualMouseUI.h"
#include "Scripts/MoveBackground.h"
#include "Scripts/MoveBackgroundRoll.h"
#include "Scripts/ShowDiscription.h"
#include "Scripts/Waypoint.h"
#include "Test/SceneTimeLogger.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoadError.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "engine/render/MaterialProperties.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/SpriteRenderer.h"

namespace front_test {
namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace engine::ui;

// A scene of one canvas; `build` adds to it.
template <typename Build>
void BuildOnCanvas(GameTestWorld& game, Build build) {
  game.Build([build](engine::Scene&) { build(AddCanvas("Canvas")); });
}

// Loads a scene that is expected to fail and returns the error's text. If the load succeeds the
// result is empty, so a caller searching it for a message fails its check. Exceptions of other
// types are not caught here.
std::string LoadFailure(GameTestWorld& game, std::function<void(Canvas&)> build) {
  game.test.world().RegisterScene(0, "Effects", [build](engine::Scene&) { build(AddCanvas("Canvas")); });
  try {
    game.test.LoadScene(0);
  } catch (const engine::SceneLoadError& error) {
    return error.what();
  }
  return "";
}

TEST(ShowDiscription, PopsInHalfASecondAfterItIsShown) {
  GameTestWorld game;
  ShowDiscription* panel = nullptr;
  BuildOnCanvas(game, [&](Canvas& canvas) {
    panel = &AddBox(canvas, "Description", Fill()).AddComponent<ShowDiscription>();
  });
  game.test.Frame();
  EXPECT_EQ(panel->transform().localScale, Vector3(0, 0, 0));
  // The waits add up: about 0.45 seconds is still inside the half-second delay, 0.55 is during the
  // growth and 0.65 is after its end.
  game.test.Seconds(0.45);
  EXPECT_EQ(panel->transform().localScale, Vector3(0, 0, 0));
  game.test.Seconds(0.1);
  EXPECT_GT(panel->transform().localScale.x, 0);
  game.test.Seconds(0.1);
  EXPECT_EQ(panel->transform().localScale, Vector3::One());
}

TEST(ShowDiscription, HiddenBeforeOrDuringThePopItStaysAtNothing) {
  // Hiding at 0.3 seconds interrupts the delay, and at 0.55 the growth that follows it.
  for (double hideAfter : {0.3, 0.55}) {
    SCOPED_TRACE(hideAfter);
    GameTestWorld game;
    ShowDiscription* panel = nullptr;
    BuildOnCanvas(game, [&](Canvas& canvas) {
      panel = &AddBox(canvas, "Description", Fill()).AddComponent<ShowDiscription>();
    });
    game.test.Seconds(hideAfter);
    panel->gameObject().SetActive(false);
    // Long enough for the delay and the growth to have ended, so a routine that survived the
    // hiding would show up as a scale above zero.
    game.test.Seconds(1);
    EXPECT_EQ(panel->transform().localScale, Vector3(0, 0, 0));
    panel->gameObject().SetActive(true);  // shown again: from nothing, after half a second
    EXPECT_EQ(panel->transform().localScale, Vector3(0, 0, 0));
    // Covers the whole half-second delay again plus the growth. A panel that resumed where it was
    // hidden would already differ from zero at the check above.
    game.test.Seconds(0.7);
    EXPECT_EQ(panel->transform().localScale, Vector3::One());
  }
}

TEST(Loading, CyclesThroughNoneToThreeDotsEveryFifthOfASecond) {
  GameTestWorld game;
  // The language state is shared beyond this world, so it is reset before the test and again at
  // its end; otherwise German could leak into other tests.
  engine::Localization::Reset();
  engine::Localization::SetSheetFolder(GameSheets());
  StoredKeys::Set(StoredKeys::Language, std::string("German"));
  Text* label = nullptr;
  BuildOnCanvas(game, [&](Canvas& canvas) {
    label = AddLoadingLabel(canvas, "Loading", Fill(), "Settings", TextStyle()).GetComponent<Text>();
  });
  game.test.Frame();
  std::vector<std::string> shown;
  // Each text is sampled before time moves on, so the five samples fall at about 0, 0.2, 0.4, 0.6
  // and 0.8 seconds. The fifth shows the return to no dots.
  for (int step = 0; step < 5; ++step) {
    shown.push_back(label->text);
    game.test.Seconds(0.2);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Einstellungen", "Einstellungen .", "Einstellungen . .",
                                             "Einstellungen . . .", "Einstellungen"}));
  // At this point about a second has passed, so the cycle stands at one dot. Switching the object
  // off and on must bring back the bare word at once, without waiting for a frame.
  label->gameObject().SetActive(false);
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text, "Einstellungen");  // starts its cycle again
  game.test.Seconds(0.2);
  EXPECT_EQ(label->text, "Einstellungen .");
  engine::Localization::Reset();
}

TEST(VirtualMouseUI, HidesThePointerAndItsCursorAgainOnEveryDeviceChange) {
  GameTestWorld game(engine::TestWorldOptions::Flow());
  SceneObject* cursor = nullptr;
  BuildOnCanvas(game, [&](Canvas& canvas) {
    cursor = &AddBox(canvas, "Cursor", At(Anchor::Center, {0, 0}, {32, 32}));
    AddBox(canvas, "VirtualMouse", Fill()).AddComponent<VirtualMouseUI>().mouseCursor = cursor->transform();
  });
  game.test.Frame();
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_FALSE(cursor->activeSelf());
  // Shown again by hand, so that the later check can pass only if the connected gamepad caused
  // another hiding.
  cursor->SetActive(true);
  engine::InputSystem::Main().ConnectGamepad();
  game.test.Frames(2);
  EXPECT_FALSE(cursor->activeSelf());
}

TEST(FlyObject, FlyToTargetEndsHiddenOnTheTargetsPlaceAtSevenTenths) {
  GameTestWorld game;
  FlyObject* fly = nullptr;
  SceneObject* child = nullptr;
  SceneObject* target = nullptr;
  game.Build([&](engine::Scene&) {
    SceneObject& holder = engine::NewObject("Holder");
    target = &engine::NewObject("Target");
    target->transform().localPosition = {6, 4, 0};
    SceneObject& object = engine::NewObject("Coin");
    object.transform().localPosition = {-2, 1, 0};
    child = &engine::NewObject("Glow", &object.transform());
    fly = &object.AddComponent<FlyObject>();
    fly->parent = holder.transform();
    fly->target = target->transform();
  });
  game.test.Frame();
  fly->FlyToTarget(0.5f);
  // Hiding the children and moving under `parent` both happen inside the call, before a frame
  // runs.
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(fly->transform().parent(), &game.test.Get("Holder").transform());
  target->transform().localPosition = {0, 0, 0};  // the flight goes where the target was
  // Slightly more than the 0.5 seconds given to FlyToTarget, so the flight is over. The target has
  // been moved to the origin by now, yet the coin must end at (6, 4), the place read at the start.
  game.test.Seconds(0.55);
  EXPECT_NEAR(fly->transform().position().x, 6, 1e-4);
  EXPECT_NEAR(fly->transform().position().y, 4, 1e-4);
  EXPECT_NEAR(fly->transform().localScale.x, 0.7f, 1e-5);
  EXPECT_FALSE(fly->gameObject().activeSelf());
  EXPECT_FALSE(child->activeSelf());
}

TEST(FlyObject, AHomingFlightThatStartsPastTheBoundsEndsAtOnceInThePool) {
  GameTestWorld game;
  FlyObject* fly = nullptr;
  game.Build([&](engine::Scene&) {
    SceneObject& target = engine::NewObject("Target");
    target.transform().localPosition = {5, 5, 0};
    SceneObject& object = engine::NewObject("Spark");
    // With the target at 5 the limit is 4.5, and both 4.6 and 4.7 lie beyond it.
    object.transform().localPosition = {4.6f, 4.7f, 0};  // at least 0.9 of the target on both axes
    fly = &object.AddComponent<FlyObject>();
    fly->target = target.transform();
  });
  game.test.Frame();
  // Starts from full size so that the zero checked below must come from the routine, which runs up
  // to that point within StartRoutine.
  fly->transform().localScale = Vector3::One();
  fly->StartRoutine(fly->HomingFlightRoutine());
  EXPECT_EQ(fly->transform().localScale, Vector3(0, 0, 0));
  game.test.Frames(2);
  EXPECT_EQ(game.test.Find("Spark"), nullptr);  // belongs to no pool: given back, it is destroyed
}

TEST(FlyObject, AHomingFlightGrowsSpinsAndArrives) {
  GameTestWorld game;
  FlyObject* fly = nullptr;
  SceneObject* spin = nullptr;
  game.Build([&](engine::Scene&) {
    SceneObject& target = engine::NewObject("Target");
    target.transform().localPosition = {10, 10, 0};
    SceneObject& object = engine::NewObject("Spark");
    spin = &engine::NewObject("Spin", &object.transform());
    fly = &object.AddComponent<FlyObject>();
    fly->target = target.transform();
    fly->partRotate = spin->transform();
  });
  game.test.Frame();
  fly->StartRoutine(fly->HomingFlightRoutine());
  // No random numbers are scripted here, so the frequency and the speed are checked against their
  // ranges and not against exact values.
  EXPECT_GE(fly->freq, 1);
  EXPECT_LE(fly->freq, 10);
  EXPECT_GE(fly->moveStep, fly->speedMin);
  EXPECT_LE(fly->moveStep, fly->speedMax);
  EXPECT_FLOAT_EQ(fly->offsetX, 10);
  game.test.Frames(10);
  EXPECT_GT(fly->transform().localScale.x, 0.05f);
  EXPECT_NE(spin->transform().localRotationZ, 0);
  // A generous limit, ten seconds at sixty frames a second, so that slow draws arrive too. The
  // spark belongs to no pool, so its arrival shows as the object being gone.
  game.test.Frames(600);
  EXPECT_EQ(game.test.Find("Spark"), nullptr);
}

TEST(FPSDisplay3D, ReadsSixtyAtASteadySixtyFrames) {
  GameTestWorld game;
  FPSDisplay3D* readout = nullptr;
  BuildOnCanvas(game, [&](Canvas& canvas) {
    readout = &AddFpsReadout(canvas, "Fps", At(Anchor::TopLeft, {10, 10}, {120, 40}), TextStyle());
  });
  game.test.Frame();
  EXPECT_EQ(readout->fpsString->text, "0");  // nothing measured before the first interval
  // Passes the end of the first measuring interval; until then the readout keeps showing 0.
  game.test.Seconds(1.05);
  EXPECT_EQ(readout->measuredFps, 60);
  EXPECT_EQ(readout->fpsString->text, "60");
}

TEST(FPSDisplay3D, AnIntervalOfZeroOrLessFailsTheSceneLoad) {
  // Zero and a negative number test both sides of the rule. The expected text also includes the
  // object's path and component, which lets a failed load be traced to the object that caused it.
  for (float interval : {0.0f, -1.0f}) {
    GameTestWorld game;
    const std::string failure = LoadFailure(
        game, [interval](Canvas& canvas) { AddFpsReadout(canvas, "Fps", Fill(), TextStyle(), interval); });
    EXPECT_NE(failure.find("Canvas/Fps (FPSDisplay3D): interval must be more than 0"), std::string::npos)
        << failure;
  }
}

TEST(MoveBackground, ScrollsATenthOfTheTextureASecondAndWraps) {
  GameTestWorld game;
  MoveBackground* background = nullptr;
  BuildOnCanvas(game, [&](Canvas& canvas) {
    background = &AddScrollingBackground(canvas, "Clouds", Fill(), "Backgrounds/forest",
                                         engine::Color::White(), -0.1f);
  });
  game.test.Seconds(2.5);
  const auto* image = background->GetComponent<Image>();
  ASSERT_NE(image->material, nullptr);
  // Uses the world's own clock, since the frames run may not add up to exactly 2.5 seconds.
  const double t = game.test.world().time().now();
  // Subtracting the floor wraps negative travel into 0 to 1 as well: at 2.5 seconds, -0.25 - (-1)
  // gives 0.75.
  const float expected = static_cast<float>(t * -0.1 - std::floor(t * -0.1));
  EXPECT_NEAR(image->material->GetTextureOffset(engine::MaterialProperties::kMainTexture).x, expected, 1e-5);
  EXPECT_EQ(image->material->GetTextureOffset(engine::MaterialProperties::kMainTexture).y, 0);
}

TEST(MoveBackground, TheOffsetStaysPreciseAfterHours) {
  struct Case {
    double seconds;
    float speed;
  };
  const Case cases[] = {
      {0, -0.1f}, {2.5, -0.1f}, {36000.25, -0.1f}, {360000.5, 0.1f}, {86400.0 * 3 + 0.3, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The float speed is widened, not retyped as a decimal, so both sides use the same rounded
    // speed. Seconds must stay in double: near 259200 neighbouring floats lie 1/64 apart, which at
    // a speed of 0.25 could shift the offset by far more than the 1e-6 allowed.
    const long double travelled = static_cast<long double>(c.seconds) * static_cast<long double>(c.speed);
    const float exact = static_cast<float>(travelled - std::floor(travelled));
    const engine::Vector2 offset = ScrollOffset(c.seconds, c.speed);
    EXPECT_NEAR(offset.x, exact, 1e-6);
    // The offset stays in a half-open range: a full turn is 0, not 1, also when the speed is
    // negative.
    EXPECT_GE(offset.x, 0);
    EXPECT_LT(offset.x, 1);
  }
}

TEST(MoveBackgroundRoll, ScrollsAWorldBackgroundsOwnMaterial) {
  GameTestWorld game;
  engine::SpriteRenderer* renderer = nullptr;
  engine::MaterialPtr shared = engine::Material::Create("Water");
  game.Build([&](engine::Scene&) {
    SceneObject& water = engine::NewObject("Water");
    renderer = &water.AddComponent<engine::SpriteRenderer>();
    renderer->material = shared;
    water.AddComponent<MoveBackgroundRoll>().speed = 0.5f;
  });
  game.test.Seconds(0.5);
  // The component scrolls a material that belongs to this renderer. Changing the shared one would
  // move every other object drawn with it.
  EXPECT_NE(renderer->material, shared);  // the shared material stays still
  EXPECT_EQ(shared->GetTextureOffset(engine::MaterialProperties::kMainTexture).x, 0);
  // Half a second at speed 0.5 gives about 0.25; the looser 0.2 leaves room for frame timing.
  EXPECT_GT(renderer->material->GetTextureOffset(engine::MaterialProperties::kMainTexture).x, 0.2f);
}

TEST(Waypoint, ShowsOneOfItsPicturesAndTheOnlyOneWhenAlone) {
  struct Case {
    std::vector<std::string> sprites;
    int scripted;
    const char* shown;
  };
  const Case cases[] = {{{"Map/stone"}, 0, "Map/stone"}, {{"Map/a", "Map/b", "Map/c"}, 2, "Map/c"}};
  for (const Case& c : cases) {
    GameTestWorld game;
    Waypoint* waypoint = nullptr;
    // Scripted before the scene is built, so the value is ready when the waypoint draws. A draw of
    // 2 picks the third picture, "Map/c", while a list of one has 0 as its only valid index.
    engine::Random::ScriptInts({c.scripted});  // the draw of the picture
    BuildOnCanvas(game, [&](Canvas& canvas) {
      waypoint = &AddWaypoint(canvas, "Stone", At(Anchor::Center, {0, 0}, {40, 40}), c.sprites);
    });
    game.test.Frame();
    EXPECT_EQ(waypoint->GetComponent<Image>()->sprite, c.shown);
  }
}

TEST(Waypoint, AnEmptyListFailsTheSceneLoad) {
  // An empty list leaves nothing to draw from, so the load must stop with an error naming the
  // object.
  GameTestWorld game;
  const std::string failure =
      LoadFailure(game, [](Canvas& canvas) { AddWaypoint(canvas, "Stone", Fill(), {}); });
  EXPECT_NE(failure.find("Canvas/Stone (Waypoint): waypoints is empty"), std::string::npos) << failure;
}

TEST(SceneTimeLogger, LogsTheTimeSinceItsSceneStartedEveryFrame) {
  EXPECT_EQ(SceneTimeLogger::Line(1.5f), "С момента загрузки сцены прошло: 1.5 сек");
  GameTestWorld game;
  game.Build([](engine::Scene&) { engine::NewObject("Logger").AddComponent<SceneTimeLogger>(); });
  game.test.Frames(3);
  int lines = 0;
  for (const auto& line : engine::Log::Lines()) {
    // Matches the fixed beginning of the line, because the seconds after it change from frame to
    // frame.
    if (line.text.rfind("С момента загрузки сцены прошло: ", 0) == 0) ++lines;
  }
  EXPECT_GE(lines, 2);
}

}  // namespace
}  // namespace front_test
