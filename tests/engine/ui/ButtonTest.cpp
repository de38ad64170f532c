/*
 * Tests how a Button turns clicks into calls on its onClick listeners, and what stops or redirects
 * those calls: a switched-off button or group, a listener that throws, a destroyed target, a
 * copied object tree. The tests build a ButtonScene, bind methods of Operations, then either send
 * a click through the pointer path or call Press directly, and compare the recorded calls. The
 * tint test reads the button's state from the colour of its Image instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// Stands for a component whose public operations the scene binds to buttons.
class Operations : public Behaviour<Operations> {
 public:
  // Calls are kept as text in the order they ran, so one comparison checks the method, its
  // argument and the order.
  std::vector<std::string> calls;
  void Open() { calls.push_back("Open"); }
  void OpenSlot(int slot) { calls.push_back("OpenSlot " + std::to_string(slot)); }
  void Pick(SceneObject* picked) {
    // Null is an expected argument: a bound object that has since been destroyed arrives as null.
    calls.push_back(std::string("Pick ") + (picked ? picked->name : "nothing"));
  }
  void Say(std::string word) { calls.push_back("Say " + word); }
  void Fail() { throw std::runtime_error("no such window"); }
};

// Members are initialised in the order they are declared, after the UiScene base that supplies
// Box. The button is added to object, so object must stay above it.
struct ButtonScene : UiScene {
  SceneObject& object = Box("Button", {0, 0, 100, 100});
  Button& button = object.AddComponent<Button>();
  Operations& operations = NewObject("Operations").AddComponent<Operations>();
};

TEST(ButtonTest, AClickCallsItsOperationsWithTheirBoundArguments) {
  ButtonScene scene;
  SceneObject& target = NewObject("Target");
  scene.button.onClick.AddListener(scene.operations, &Operations::Open);
  scene.button.onClick.AddListener(scene.operations, &Operations::OpenSlot, 2);
  // The values after the method are stored with the listener when it is added; the click supplies
  // none of them.
  scene.button.onClick.AddListener(scene.operations, &Operations::Pick, &target);
  scene.button.onClick.AddListener(scene.operations, &Operations::Say, std::string("hi"));
  scene.ClickAt({50, 50});
  EXPECT_EQ(scene.operations.calls,
            (std::vector<std::string>{"Open", "OpenSlot 2", "Pick Target", "Say hi"}));
}

TEST(ButtonTest, ANonInteractableButtonTakesTheClickAndDoesNothing) {
  ButtonScene scene;
  scene.button.onClick.AddListener(scene.operations, &Operations::Open);
  int under = 0;
  SceneObject& below = scene.Box("Below", {0, 0, 100, 100});
  // Later siblings lie on top, and this box was made after the button. Without the move it would
  // cover the button and take the clicks itself.
  below.transform().SetAsFirstSibling();
  below.AddComponent<Button>().onClick.AddListener([&] { ++under; });
  scene.button.SetInteractable(false);
  scene.ClickAt({50, 50});
  // Press skips the pointer path, so this shows that the button also refuses a direct call while
  // it is not interactable.
  scene.button.Press();
  EXPECT_TRUE(scene.operations.calls.empty());
  EXPECT_EQ(under, 0);
  scene.button.SetInteractable(true);
  scene.ClickAt({50, 50});
  // Just the last click counts; those made while the button was off are not replayed.
  EXPECT_EQ(scene.operations.calls.size(), 1u);
}

TEST(ButtonTest, ACanvasGroupSwitchesInteractionOffBelowIt) {
  ButtonScene scene;
  scene.button.onClick.AddListener(scene.operations, &Operations::Open);
  // The group sits on the canvas, an ancestor of the button, and the button's own setting is not
  // touched.
  auto& group = scene.canvasObject.AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(scene.button.IsInteractable());
  scene.ClickAt({50, 50});
  // The group's flag is a plain field, so the button has to find the change itself; after the
  // click has been handled its state is Disabled.
  EXPECT_EQ(scene.button.currentState(), SelectionState::Disabled);
  group.interactable = true;
  scene.ClickAt({50, 50});
  EXPECT_EQ(scene.operations.calls.size(), 1u);
}

TEST(ButtonTest, TheTintFollowsTheState) {
  ButtonScene scene;
  // The image is a reference, so each check below reads the current tint, while the colours are
  // copied once as the expected values.
  const Image& image = *scene.object.GetComponent<Image>();
  const ColorBlock colors = scene.button.colors;
  EXPECT_EQ(image.tint, colors.normalColor);
  scene.MoveTo({50, 50});
  EXPECT_EQ(image.tint, colors.highlightedColor);
  scene.PressAt({50, 50});
  EXPECT_EQ(image.tint, colors.pressedColor);
  // The pointer leaves with the button still held down, and the tint returns to normal at once
  // instead of staying pressed until the release.
  scene.MoveTo({500, 500});
  EXPECT_EQ(image.tint, colors.normalColor);
  scene.ReleaseAt({500, 500});
  scene.button.SetInteractable(false);
  EXPECT_EQ(image.tint, colors.disabledColor);
  // The effective colour multiplies the image's own colour by the tint, so an opaque image shows
  // the tint's alpha unchanged.
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, colors.disabledColor.a);
}

TEST(ButtonTest, AThrowingListenerIsLoggedAndTheOthersRun) {
  ButtonScene scene;
  // The failing listener is added first, so the recorded Open proves that its exception did not
  // end the run through the list.
  scene.button.onClick.AddListener(scene.operations, &Operations::Fail);
  scene.button.onClick.AddListener(scene.operations, &Operations::Open);
  scene.button.Press();
  EXPECT_EQ(scene.operations.calls, (std::vector<std::string>{"Open"}));
  EXPECT_TRUE(Log::Contains("no such window"));
}

TEST(ButtonTest, ListenersOfAGoneTargetAreSkipped) {
  ButtonScene scene;
  SceneObject& doomed = NewObject("Doomed");
  auto& gone = doomed.AddComponent<Operations>();
  scene.button.onClick.AddListener(gone, &Operations::Open);
  SceneObject& picked = NewObject("Picked");
  scene.button.onClick.AddListener(scene.operations, &Operations::Pick, &picked);
  Destroy(doomed);
  Destroy(picked);
  // The frame lets both destructions take effect before the press. A lost target drops its call,
  // while a lost argument still lets the call run, with null.
  scene.test.Frame();
  scene.button.Press();
  EXPECT_EQ(scene.operations.calls, (std::vector<std::string>{"Pick nothing"}));
}

TEST(ButtonTest, ACopiedButtonCallsIntoTheCopiedTree) {
  ButtonScene scene;
  // A slot with its own operations component and a button bound to it, copied as a whole.
  SceneObject& slot = scene.Box("Slot", {200, 0, 100, 100});
  auto& slotOperations = slot.AddComponent<Operations>();
  SceneObject& slotButton = scene.Box("SlotButton", {0, 0, 50, 50}, &slot);
  auto& button = slotButton.AddComponent<Button>();
  // Both the target and the argument lie inside the slot, so the copy has to redirect both to its
  // own objects.
  button.onClick.AddListener(slotOperations, &Operations::Pick, &slot);
  button.onClick.AddListener(scene.operations, &Operations::Open);  // outside the copy: stays

  SceneObject& copy = Instantiate(slot, &scene.canvasObject.transform());
  // Pick reads the name when it is called, so renaming the copy now makes "Pick Copy" proof that
  // the argument points at the copy and not at the slot.
  copy.name = "Copy";
  copy.GetComponentInChildren<Button>()->Press();
  EXPECT_EQ(copy.GetComponent<Operations>()->calls, (std::vector<std::string>{"Pick Copy"}));
  EXPECT_TRUE(slotOperations.calls.empty());
  EXPECT_EQ(scene.operations.calls, (std::vector<std::string>{"Open"}));
  // The copy's tint target is its own image.
  EXPECT_EQ(copy.GetComponentInChildren<Button>()->targetGraphic.get(),
            copy.GetChild(0)->GetComponent<Image>());
}

}  // namespace
