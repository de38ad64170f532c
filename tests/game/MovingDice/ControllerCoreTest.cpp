// The run controller's creation and set-up, the press state it keeps from the input actions, the window
// convention, and the tutorial texts erased as dice are dropped.
#include <climits>
#include <string>

#include "FightFixture.h"
#include "Scripts/Help/TypeWriterEffect.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

namespace movingdice_test {
namespace {

using engine::InputSystem;

// Both keys are stored inside BeforeBuild, so they are in place by the time the controller sets
// itself up. Gold must be read without being consumed, since 57 is expected in the controller and
// still in the store. No frame is run before the checks, so all of this has to be done by the time
// the scene is built.
TEST(SetUp, BeforeTheFirstFrameTheStartingValuesAndSlotsAreKeptAndTheScreensShown) {
  FightScene scene(Options().BeforeBuild([] {
    StoredKeys::Set(StoredKeys::Gold, 57);
    StoredKeys::Set(StoredKeys::UpgradeGypsy(1), 4);
  }));
  MovingDice& c = *scene.controller;
  EXPECT_EQ(c.gold, 57);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 57);
  EXPECT_EQ(c.baseMana, 3);
  EXPECT_EQ(c.startChipsCountCur, 5);
  EXPECT_EQ(c.allDiceStart.size(), scene.handDice.size());
  EXPECT_EQ(c.allDiceCostStart.size(), scene.costLabels.size());
  // Slot 1 was seeded with 4 above, so finding -1 there shows that set-up overwrites an earlier
  // run's slot and does not merely fill in missing ones.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(slot)), -1);
  EXPECT_TRUE(scene.hero->gameObject().activeSelf());
  EXPECT_TRUE(scene.canvas->gameObject().activeSelf());
  EXPECT_TRUE(c.controls);
}

TEST(Gold, AStoredValueOutOfRangeOrASumPastTheLimitsIsKeptWithinTheRangeOfGold) {
  struct Case {
    int stored;
    int amount;
    int gold;
  };
  // The stored value is brought into range before the amount is added: -5 counts as 0, so adding 3
  // gives 3, whereas clamping only the sum of -2 would give 0. INT_MAX - 1 plus 10 does not fit in
  // an int and must stop at INT_MAX instead of wrapping. 10 - 20 is -10 and ends at 0.
  for (Case c : {Case{-5, 3, 3}, Case{INT_MAX - 1, 10, INT_MAX}, Case{10, -20, 0}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.amount));
    FightScene scene;
    // Stored after the scene is built, so the expected sums come out only if AddGold starts from
    // the store and not from the gold the controller already holds.
    StoredKeys::Set(StoredKeys::Gold, c.stored);
    // Emptied after set-up, so the message found below can only come from AddGold.
    engine::Log::Clear();
    scene.controller->AddGold(c.amount);
    EXPECT_EQ(scene.controller->gold, c.gold);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), c.gold);
    EXPECT_TRUE(engine::Log::Contains("Gold"));
  }
}

TEST(SetUp, ACopyOfTheControllerMakesItsOwnInputActions) {
  FightScene scene;
  SceneObject& copy = engine::Instantiate(scene.controller->gameObject());
  MovingDice* other = copy.GetComponent<MovingDice>();
  // Checked first because a copy with no input actions at all would also pass the inequality that
  // follows.
  ASSERT_TRUE(other->controls);
  EXPECT_NE(other->controls.get(), scene.controller->controls.get());
}

// The state is 1 while held and -1 once let go with no drag to use the release. Pad and touch
// write the same left field, so the touch part starts from the -1 the pad left behind.
TEST(Input, ThePadAndTheTouchKeepAPressStateThatHoldsUntilItChanges) {
  FightScene scene(Options().Phone());
  MovingDice& c = *scene.controller;
  auto pad = InputSystem::Main().ConnectGamepad();
  pad->FeedButton(engine::GamepadButton::South, true);
  scene.Frames(3);
  EXPECT_EQ(c.isClickGamepadLeft, 1);
  EXPECT_TRUE(c.IsPressDown());
  pad->FeedButton(engine::GamepadButton::South, false);
  scene.Frames(2);
  EXPECT_EQ(c.isClickGamepadLeft, -1);  // no drag used it
  EXPECT_TRUE(c.IsPressUp());
  pad->FeedButton(engine::GamepadButton::North, true);
  scene.Frames(1);
  EXPECT_EQ(c.isClickGamepadRight, 1);
  pad->FeedButton(engine::GamepadButton::North, false);
  scene.Frames(1);
  EXPECT_EQ(c.isClickGamepadRight, -1);

  InputSystem::Main().touchscreen().FeedPrimaryTouch(true, {300, 200});
  scene.Frames(1);
  EXPECT_EQ(c.isClickGamepadLeft, 1);
  EXPECT_EQ(c.touchPosition, (Vector2{300, 200}));
  // On a phone the pointer is the touch, in canvas units once divided by the canvas's scale.
  EXPECT_EQ(c.GetPointerScreenPosition(), (Vector2{300, 200}));
  // After the resize the canvas scale works out at 0.5, so the touch at (300, 200) becomes 300 /
  // 0.5 = 600 and 200 / 0.5 = 400 in canvas units. The touch itself is not fed again.
  engine::PlatformService::Of(scene.test().world()).headless()->SetWindowSize(960, 540);
  scene.test().flow()->SetScreenSize(960, 540);
  scene.Frames(1);
  EXPECT_NEAR(c.GetPointerCanvasPosition().x, 600, 1e-3);
  EXPECT_NEAR(c.GetPointerCanvasPosition().y, 400, 1e-3);
  for (int frame = 0; frame < 3; ++frame) {
    scene.Frames(1);
    EXPECT_TRUE(c.IsPressDown()) << frame;
  }
  InputSystem::Main().touchscreen().FeedPrimaryTouch(false, {300, 200});
  scene.Frames(1);
  EXPECT_EQ(c.isClickGamepadLeft, -1);
  // No frame runs between this call and the check, so the position must be stored by the call
  // itself.
  c.TouchPosition(7, 8);
  EXPECT_EQ(c.touchPosition, (Vector2{7, 8}));
}

TEST(Input, OnTheDesktopTheMouseIsAPressOnlyOnTheFrameItsButtonGoesDownAndLeavesThePadStateAlone) {
  FightScene scene;
  MovingDice& c = *scene.controller;
  InputSystem::Main().mouse().FeedPosition({50, 60});
  InputSystem::Main().mouse().FeedButton(engine::MouseButton::Left, true);
  // The button goes down for the first of these frames and is merely held in the second.
  scene.Frames(2);
  // Between frames the frame's edges are cleared: a held button is no longer a press.
  EXPECT_FALSE(c.IsPressDown());
  EXPECT_EQ(c.isClickGamepadLeft, 0);
  EXPECT_EQ(c.GetPointerScreenPosition(), (Vector2{50, 60}));
}

// The window starts inactive, so a test that finds it shown knows OpenWindow activated it. The
// animator needs both states, because the controller's calls are checked by the state they leave
// it in.
engine::SceneObject& AddWindow(const std::string& name) {
  SceneObject& window = engine::NewObject(name);
  auto& animator = window.AddComponent<engine::Animator>();
  animator.AddState(engine::ProceduralStates::OpenWindow());
  animator.AddState(engine::ProceduralStates::CloseWindow());
  window.SetActive(false);
  return window;
}

TEST(Windows, AWindowOpensShownAndClosesAfterItsAnimation) {
  FightScene scene;
  MovingDice& c = *scene.controller;
  SceneObject& window = AddWindow("Window");
  c.OpenWindow(window);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_TRUE(window.GetComponent<engine::Animator>()->IsInState("OpenWindow"));
  scene.Seconds(0.5);
  c.CloseWindow(window);
  EXPECT_FALSE(c.windowsIdle);
  EXPECT_TRUE(window.GetComponent<engine::Animator>()->IsInState("CloseWindow"));
  // The window must still show 0.2 s after the call and be hidden at 0.3 s, so the closing ends
  // between the two. windowsIdle is already false as soon as CloseWindow returns.
  scene.Seconds(0.2);
  EXPECT_TRUE(window.activeSelf());
  scene.Seconds(0.1);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_TRUE(c.windowsIdle);
}

TEST(Windows, TwoClosingsThatOverlapKeepTheWindowsBusyUntilTheLastEnds) {
  FightScene scene;
  MovingDice& c = *scene.controller;
  SceneObject& first = AddWindow("First");
  SceneObject& second = AddWindow("Second");
  c.OpenWindow(first);
  c.OpenWindow(second);
  c.CloseWindow(first);
  scene.Seconds(0.1);
  c.CloseWindow(second);
  // The first closing began at 0 s and the second at 0.1 s. At 0.3 s the first is done and the
  // second is only 0.2 s in, so a flag simply set back by whichever closing ends first would
  // wrongly read idle here. At 0.4 s both are over.
  scene.Seconds(0.2);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(c.windowsIdle);
  scene.Seconds(0.1);
  EXPECT_FALSE(second.activeSelf());
  EXPECT_TRUE(c.windowsIdle);
}

TEST(Windows, AWindowOfTheUisWindowHelperOpensAndClosesThroughIt) {
  FightScene scene;
  MovingDice& c = *scene.controller;
  engine::ui::UiWindow& helper =
      engine::ui::AddWindow(*scene.canvas, "Reward", engine::ui::Fill(200), engine::ui::WindowLook());
  SceneObject& window = helper.gameObject();
  c.OpenWindow(window);
  EXPECT_TRUE(helper.isOpen());
  scene.Seconds(0.5);
  c.CloseWindow(window);
  EXPECT_TRUE(helper.isClosing());
  EXPECT_FALSE(c.windowsIdle);
  scene.Seconds(0.4);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_TRUE(c.windowsIdle);
}

// Builds the text with the parts the tests read. Both labels ignore raycasts so that they cannot
// catch the pointer meant for the dice beneath. The message holds a localization key, which typing
// replaces with its translation. next is the object shown once this text is erased, and may be
// null.
TypeWriterEffect& AddTutorialText(FightScene& scene, const std::string& name, SceneObject* next) {
  SceneObject& object = engine::ui::NewUiObject(name, &scene.canvas->transform());
  auto& text = object.AddComponent<TypeWriterEffect>();
  auto& label = engine::ui::NewUiObject("Message", &object.transform()).AddComponent<engine::ui::Text>();
  label.raycastTarget = false;
  label.text = "Localization.relicName_mayBeAceAndTwo";  // "Iron Ace"
  text.message = &label;
  auto& second = engine::ui::NewUiObject("Message2", &object.transform()).AddComponent<engine::ui::Text>();
  second.raycastTarget = false;
  text.message2 = &second;
  text.animator = &object.AddComponent<engine::Animator>();
  text.nextTutor = next;
  return text;
}

TEST(Tutorial, EachOfTheFirstTwoDropsErasesATutorialTextAboutDice) {
  FightScene scene(Options().Tutorial());
  SceneObject& end = engine::NewObject("NextTutor");
  end.SetActive(false);
  TypeWriterEffect& first = AddTutorialText(scene, "TutorialChip1", nullptr);
  TypeWriterEffect& second = AddTutorialText(scene, "TutorialChip2", &end);
  // Wired before StartFight, since the first text must already be typed out when the first die is
  // dropped.
  scene.controller->tutorialChip_1 = &first;
  scene.controller->tutorialChip_2 = &second;
  scene.StartFight();
  EXPECT_EQ(first.message->text, "Iron Ace");  // typed by now

  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  EXPECT_EQ(scene.controller->tutorialChipStep, 1);
  scene.Frames(1);
  // Erasing works from the end: the last three characters are wrapped in a color tag and stay in
  // the string, while the rest is left outside it.
  EXPECT_EQ(first.message->text, "Iron <color=#C3B7A500>Ace</color>");  // 3 characters a frame
  scene.Seconds(1);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(first.animator->GetBool("delete"));
  // The first drop must leave the second text alone, as the step counter picks one text per drop.
  EXPECT_TRUE(second.gameObject().activeSelf());

  scene.player.Drag(FightScene::SlotDie(1), FightScene::Cell(1, 0));
  EXPECT_EQ(scene.controller->tutorialChipStep, 2);
  scene.Seconds(1);
  EXPECT_FALSE(second.gameObject().activeSelf());
  EXPECT_TRUE(end.activeSelf());
  // With both texts gone a further drop has nothing to erase, and the counter stays at 2.
  scene.player.Drag(FightScene::SlotDie(2), FightScene::Cell(2, 0));
  EXPECT_EQ(scene.controller->tutorialChipStep, 2);
}

}  // namespace
}  // namespace movingdice_test
