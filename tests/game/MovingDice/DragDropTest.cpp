// Dice taken, dragged and let go with the pointer as a player does it: a press on a hand die or a cell, moves
// over frames, a release over a free, locked or full cell or outside the board; the mana each way; the click
// that cycles a plus3 or minus3 die; releases while play is briefly blocked.
#include <memory>

#include "FightFixture.h"
#include "engine/input/InputSystem.h"

namespace movingdice_test {
namespace {

using Phase = MovingDice::FightPhase;

// Presses at one point, moves to another in a few frames and lets go there.
void DragTo(FightScene& scene, Vector2 from, Vector2 to, int frames = 6) {
  scene.player.MoveTo(from);
  scene.player.Press();
  for (int step = 1; step <= frames; ++step)
    scene.player.MoveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
  scene.player.Release();
}

bool HandDieShown(FightScene& scene, int slot) {
  return scene.handDice[slot]->gameObject().activeSelf();
}

TEST(Drop, ADieDraggedOntoAFreeCellLiesThereAndItsManaIsSpent) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  ASSERT_TRUE(scene.controller->canPlay());
  const int before = scene.cards[0]->value;
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  EXPECT_EQ(scene.Mana(), 2);
  ASSERT_NE(scene.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(scene.PlacedDie(0, 0)->startDice.get(), &scene.handDice[0]->gameObject());
  EXPECT_FALSE(scene.PlacedDie(0, 0)->inHand);
  EXPECT_FALSE(scene.CellAt(0, 0).isEmpty);
  EXPECT_EQ(scene.DragCopy(), nullptr);
  EXPECT_FALSE(HandDieShown(scene, 0));
  EXPECT_EQ(scene.Played("getDice"), 1);
  EXPECT_EQ(scene.Played("setDice"), 1);
  // The drop scores the board: play waits for it.
  EXPECT_EQ(scene.controller->fightPhase, Phase::evaluating);
  scene.Seconds(0.5);
  EXPECT_TRUE(scene.controller->canPlay());
  EXPECT_EQ(scene.cards[0]->value, before + 1);
  EXPECT_EQ(scene.manaText->text, "2");
}

enum class Target { freeCell, lockedCell, fullCell, outside };

struct DropCase {
  const char* name;
  Target target;
  bool placed;
  bool backAtOnce;  // the hand die shows again in the same frame (a locked cell)
};

class DropOutcome : public testing::TestWithParam<DropCase> {};

TEST_P(DropOutcome, ADieThatCannotLieThereGoesBackToItsSlotRefunded) {
  const DropCase c = GetParam();
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  if (c.target == Target::fullCell) {
    scene.player.Drag(FightScene::SlotDie(1), FightScene::Cell(2, 0));
    scene.Seconds(0.5);
  }
  if (c.target == Target::lockedCell) scene.CellAt(2, 0).lockedForInstall->SetActive(true);
  const int mana = scene.Mana();
  const Vector2 to =
      c.target == Target::outside ? FightScene::Outside() : scene.AimAt(FightScene::Cell(2, 0));
  DragTo(scene, scene.AimAt(FightScene::SlotDie(0)), to);

  EXPECT_EQ(scene.DragCopy(), nullptr);
  if (c.placed) {
    EXPECT_EQ(scene.Mana(), mana - 1);
    EXPECT_EQ(scene.PlacedDie(2, 0)->startDice.get(), &scene.handDice[0]->gameObject());
    return;
  }
  EXPECT_EQ(scene.Mana(), mana);  // refunded with the release
  EXPECT_EQ(HandDieShown(scene, 0), c.backAtOnce);
  scene.Seconds(scene.controller->timeMove + 0.05);
  EXPECT_TRUE(HandDieShown(scene, 0));
  EXPECT_EQ(scene.Mana(), mana);
  EXPECT_EQ(scene.manaText->text, std::to_string(mana));
  scene.Frames(2);
  EXPECT_TRUE(scene.controller->canPlay());
  if (c.target == Target::fullCell) {
    EXPECT_EQ(scene.PlacedDie(2, 0)->startDice.get(), &scene.handDice[1]->gameObject());
  } else {
    EXPECT_EQ(scene.PlacedDie(2, 0), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DropOutcome,
                         testing::Values(DropCase{"free", Target::freeCell, true, false},
                                         DropCase{"locked", Target::lockedCell, false, true},
                                         DropCase{"full", Target::fullCell, false, false},
                                         DropCase{"outside", Target::outside, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PickUp, ADieLiftedFromACellMovesToAnotherForFreeAndTheCardsFollow) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  const int first = scene.cards[0]->value;
  const int second = scene.cards[1]->value;
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  scene.Seconds(0.5);
  ASSERT_EQ(scene.cards[0]->value, first + 1);
  scene.player.Drag(FightScene::Cell(0, 0), FightScene::Cell(1, 1));
  EXPECT_EQ(scene.Mana(), 2);
  EXPECT_TRUE(scene.CellAt(0, 0).isEmpty);
  EXPECT_EQ(scene.CellAt(0, 0).currentDice.get(), nullptr);
  scene.Seconds(0.5);
  ASSERT_NE(scene.PlacedDie(1, 1), nullptr);
  EXPECT_EQ(scene.PlacedDie(1, 1)->startDice.get(), &scene.handDice[0]->gameObject());
  EXPECT_EQ(scene.cards[0]->value, first);
  EXPECT_EQ(scene.cards[1]->value, second + 1);
  EXPECT_TRUE(scene.controller->canPlay());
  // Lifted off the board and let go outside, it goes back to its slot and its mana comes back.
  DragTo(scene, scene.AimAt(FightScene::Cell(1, 1)), FightScene::Outside());
  scene.Seconds(0.5);
  EXPECT_TRUE(HandDieShown(scene, 0));
  EXPECT_EQ(scene.Mana(), 3);
  EXPECT_EQ(scene.cards[1]->value, second);
}

TEST(PickUp, NoDieIsTakenOutsideAFight) {
  FightScene shop(Options().Tutorial().Level(MovingDice::TypeLevel::shop));
  shop.StartFight();
  shop.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  EXPECT_EQ(shop.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(shop.Mana(), 3);
  EXPECT_TRUE(HandDieShown(shop, 0));
}

TEST(PickUp, NoDieIsTakenWithoutItsMana) {
  FightScene poor(Options().Tutorial().Collection({{DiceType::suitAll, 0}, {DiceType::plus, 2}}));
  poor.StartFight();
  poor.controller->valueMana = 2;
  poor.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  EXPECT_EQ(poor.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(poor.Mana(), 2);
  poor.player.Drag(FightScene::SlotDie(1), FightScene::Cell(0, 0));
  EXPECT_NE(poor.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(poor.Mana(), 1);
}

TEST(PickUp, TheFreeFirstDieCostsNothingAndStaysOnItsCellUntilTheRound) {
  FightScene scene(Options().Tutorial().Relics({TypeRelic::firstChipZeroMana}));
  scene.StartFight();
  // Taken and let go outside: still free, nothing to refund.
  DragTo(scene, scene.AimAt(FightScene::SlotDie(0)), FightScene::Outside());
  EXPECT_EQ(scene.Mana(), 3);
  scene.Seconds(0.5);
  EXPECT_TRUE(scene.controller->isFirstChipZero);
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  EXPECT_EQ(scene.Mana(), 3);
  EXPECT_FALSE(scene.controller->isFirstChipZero);
  EXPECT_FALSE(scene.CellAt(0, 0).GetComponent<engine::ui::Image>()->raycastTarget);
  EXPECT_TRUE(engine::Log::Contains("0 firstChipZeroMana"));
  scene.Seconds(0.5);
  // The free die cannot be lifted: a press there goes through the cell.
  DragTo(scene, scene.AimAt(FightScene::Cell(0, 0)), scene.AimAt(FightScene::Cell(1, 0)));
  EXPECT_NE(scene.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(scene.PlacedDie(1, 0), nullptr);
  scene.player.Drag(FightScene::SlotDie(1), FightScene::Cell(1, 0));
  EXPECT_EQ(scene.Mana(), 2);
}

TEST(PickUp, ASecondPickUpSendsTheFirstDieBackInsteadOfLeavingItsCopyBehind) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  MovingDice& c = *scene.controller;
  c.SelectDiceInHand(&scene.handDice[0]->gameObject());
  const Ref<SceneObject> first = c.tempDice;
  ASSERT_TRUE(first);
  EXPECT_EQ(scene.Mana(), 2);
  c.SelectDiceInHand(&scene.handDice[1]->gameObject());
  scene.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(HandDieShown(scene, 0));
  EXPECT_FALSE(HandDieShown(scene, 1));
  EXPECT_EQ(scene.Mana(), 2);
  ASSERT_TRUE(c.tempDice);
  EXPECT_EQ(c.tempDice->GetComponent<Dice>()->startDice.get(), &scene.handDice[1]->gameObject());
}

TEST(BlockedRelease, ALetGoWhileTheBoardIsScoredIsKeptAndActedOnWhenPlayOpens) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  scene.Seconds(0.5);
  ASSERT_TRUE(scene.controller->canPlay());
  // Lifting scores the board again: play is blocked for a few frames, and the player lets go in them.
  scene.player.MoveTo(scene.AimAt(FightScene::Cell(0, 0)));
  scene.player.Press();
  ASSERT_EQ(scene.controller->fightPhase, Phase::evaluating);
  scene.player.MoveTo(scene.AimAt(FightScene::Cell(3, 1)));
  scene.player.Release();
  ASSERT_FALSE(scene.controller->canPlay());
  EXPECT_NE(scene.DragCopy(), nullptr);
  EXPECT_TRUE(scene.controller->releasePending);
  scene.player.MoveTo(FightScene::Outside());  // the pointer wanders off; the die went where it was let go
  scene.Seconds(0.6);
  EXPECT_EQ(scene.DragCopy(), nullptr);
  EXPECT_FALSE(scene.controller->releasePending);
  ASSERT_NE(scene.PlacedDie(3, 1), nullptr);
  EXPECT_EQ(scene.Mana(), 2);
  EXPECT_TRUE(scene.controller->canPlay());
}

TEST(BlockedRelease, ALetGoInALongBlockSendsTheDieBackAtOnce) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.player.MoveTo(scene.AimAt(FightScene::SlotDie(0)));
  scene.player.Press();
  ASSERT_NE(scene.DragCopy(), nullptr);
  scene.controller->SetFightPhase(Phase::round);  // say a round began meanwhile
  scene.player.MoveTo(scene.AimAt(FightScene::Cell(0, 0)));
  scene.player.Release();
  EXPECT_EQ(scene.DragCopy(), nullptr);
  EXPECT_EQ(scene.Mana(), 3);
  scene.Seconds(0.3);
  EXPECT_TRUE(HandDieShown(scene, 0));
  EXPECT_EQ(scene.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(scene.controller->fightPhase, Phase::round);
}

// Press, move and release over frames with the mouse, a touch on a phone, and a pad's button with the mouse
// aiming.
enum class Device { mouse, touch, pad };

struct Pointer {
  FightScene& scene;
  Device device;
  std::shared_ptr<engine::Gamepad> pad;

  engine::InputSystem& input() { return engine::InputSystem::Main(); }
  void Press(Vector2 at) {
    if (device == Device::touch) {
      input().touchscreen().FeedPrimaryTouch(true, at);
    } else {
      input().mouse().FeedPosition(at);
      if (device == Device::mouse) input().mouse().FeedButton(engine::MouseButton::Left, true);
      if (device == Device::pad) pad->FeedButton(engine::GamepadButton::South, true);
    }
    scene.Frames(1);
  }
  void Move(Vector2 to) {
    if (device == Device::touch) {
      input().touchscreen().FeedPrimaryTouch(true, to);
    } else {
      input().mouse().FeedPosition(to);
    }
    scene.Frames(1);
  }
  void Release(Vector2 at) {
    if (device == Device::touch) {
      input().touchscreen().FeedPrimaryTouch(false, at);
    } else if (device == Device::mouse) {
      input().mouse().FeedButton(engine::MouseButton::Left, false);
    } else {
      pad->FeedButton(engine::GamepadButton::South, false);
    }
    scene.Frames(1);
  }
};

class Devices : public testing::TestWithParam<Device> {};

TEST_P(Devices, PressMoveAndReleaseOverFramesPutADieOnACell) {
  FightOptions options = Options().Tutorial();
  if (GetParam() == Device::touch) options.Phone();
  FightScene scene(options);
  Pointer pointer{scene, GetParam(), nullptr};
  if (GetParam() == Device::pad) pointer.pad = engine::InputSystem::Main().ConnectGamepad();
  scene.StartFight();
  const Vector2 from = scene.AimAt(FightScene::SlotDie(2));
  const Vector2 to = scene.AimAt(FightScene::Cell(4, 1));
  pointer.Move(from);
  pointer.Press(from);
  ASSERT_NE(scene.DragCopy(), nullptr);
  const Vector2 half = from + (to - from) * 0.5f;
  pointer.Move(half);
  pointer.Move(half);  // a held touch or pad button is a press on every frame; nothing more is taken
  EXPECT_EQ(scene.Mana(), 2);
  // The copy follows the pointer.
  const auto* rect = engine::ui::RectTransform::Of(*scene.DragCopy());
  EXPECT_NEAR(rect->ScreenRect().center().x, half.x, 0.5);
  EXPECT_NEAR(rect->ScreenRect().center().y, half.y, 0.5);
  pointer.Move(to);
  pointer.Release(to);
  EXPECT_EQ(scene.DragCopy(), nullptr);
  ASSERT_NE(scene.PlacedDie(4, 1), nullptr);
  EXPECT_EQ(scene.controller->isClickGamepadLeft, 0);  // the release was used
  scene.Seconds(0.5);
  EXPECT_TRUE(scene.controller->canPlay());
}

INSTANTIATE_TEST_SUITE_P(Cases, Devices, testing::Values(Device::mouse, Device::touch, Device::pad),
                         [](const auto& info) {
                           return std::string(info.param == Device::mouse   ? "mouse"
                                              : info.param == Device::touch ? "touch"
                                                                            : "pad");
                         });

struct CycleCase {
  const char* name;
  DiceType type;
  std::vector<int> values;  // after each click
};

class PlusMinusThree : public testing::TestWithParam<CycleCase> {};

// A press on a hand die takes it, so a click on it is a press let go on its own slot without moving.
void ClickInPlace(FightScene& scene, const std::string& path) {
  scene.player.MoveTo(path);
  scene.player.Press();
  scene.player.Release();
}

TEST_P(PlusMinusThree, AClickOnTheDieInItsSlotCyclesItsValue) {
  const CycleCase c = GetParam();
  FightScene scene(Options().Tutorial().Collection({{c.type, 5}, {DiceType::plus, 1}}));
  scene.StartFight();
  for (int value : c.values) {
    ClickInPlace(scene, FightScene::SlotDie(0));
    EXPECT_EQ(scene.handDice[0]->value, value);
    EXPECT_EQ(scene.Mana(), 3);  // taken and given back
    scene.Seconds(0.3);
    EXPECT_TRUE(HandDieShown(scene, 0));
    EXPECT_EQ(scene.DragCopy(), nullptr);
  }
  // Dragged away, it is played with the value it shows.
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  ASSERT_NE(scene.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(scene.PlacedDie(0, 0)->value, c.values.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlusMinusThree,
                         testing::Values(CycleCase{"plus3", DiceType::plus3, {4, 6, 5, 4}},
                                         CycleCase{"minus3", DiceType::minus3, {4, 6}},
                                         CycleCase{"plus", DiceType::plus, {5, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlusMinusThree, ADieThePlayerCannotPayStillCyclesOnAClick) {
  FightScene scene(Options().Tutorial().Collection({{DiceType::plus3, 5}}));
  scene.StartFight();
  scene.controller->valueMana = 1;
  ClickInPlace(scene, FightScene::SlotDie(0));
  EXPECT_EQ(scene.DragCopy(), nullptr);
  EXPECT_EQ(scene.handDice[0]->value, 4);
  EXPECT_EQ(scene.Mana(), 1);
}

}  // namespace
}  // namespace movingdice_test
