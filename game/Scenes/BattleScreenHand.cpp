// The hand: the mana, a slot per die with its cost, the play button and the two rerolls that relics offer.
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

using engine::Ref;
using engine::SceneObject;
using namespace engine::ui;

namespace battle_screen {

namespace {

constexpr Vector2 kSlotSize{104, 136};
constexpr Vector2 kDieSize{84, 84};
constexpr float kSlotGap = 16;
// The hand takes the remaining 1080 - 936 = 144 units of height. The slots start 4 down and are
// 136 tall, which leaves 4 below them.
constexpr float kHandTop = 936;

}  // namespace

void BuildHand(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  SceneObject& hand = AddBox(screen, "Hand", At(Anchor::Top, {0, kHandTop}, {1920, 1080 - kHandTop}));
  wiring.Set(controller, "deck", controller.deck, &hand);

  SceneObject& mana = AddBox(hand, "Mana", At(Anchor::TopLeft, {500, 14}, {150, 100}));
  AddIcon(mana, "Icon", At(Anchor::Left, {0, 0}, {72, 72}), "Resources/mana", kMana);
  Text& manaValue = AddValueLabel(mana, "Value", At(Anchor::Left, {78, 0}, {72, 80}), "0",
                                  Title(56).Colored(kMana).Aligned(TextAnchor::MiddleLeft));
  wiring.Set(controller, "valueManaTxt", controller.valueManaTxt, &manaValue);

  // The level's slots centred; the one a relic adds stands at their right.
  const int shown = std::max(controller.startChipsCount, 1);
  // At least one slot is laid out even when startChipsCount is zero or less. For five slots the
  // row is 5 * 104 + 4 * 16 = 584 wide and starts at 668.
  const Layout slots =
      CenteredRow(At(Anchor::Top, {0, 4}, kSlotSize).WithPivot(Anchor::Top), kSlotGap, shown);
  // Made once and then run on the new die object in each pass of the loop.
  const engine::PrefabHandle dieView = DieViewTemplate(BattleDieSettings(kDieSize));
  std::vector<Ref<Dice>> dice;
  std::vector<Ref<Text>> costs;
  // The bound is inclusive, so shown + 1 slots are built. The last index lies one step of 104 + 16
  // = 120 past the centred row: with five slots, slot 5 starts at 1268.
  for (int i = 0; i <= shown; ++i) {
    // Children in this order: the frame, the cost, the die, the cost's crystal.
    SceneObject& slot = AddBox(hand, "Slot " + std::to_string(i), slots[i]);
    AddIcon(slot, "Frame", At(Anchor::Top, {0, 0}, {104, 104}), "", kSlotFace);
    Text& cost = AddValueLabel(slot, "Cost", At(Anchor::Bottom, {14, 0}, {44, 30}), "",
                               Title(26).Aligned(TextAnchor::MiddleLeft));
    SceneObject& die = NewUiObject("Die", &slot.transform());
    dieView->build(die);
    // Placed after the template has run, so this position and size are the last ones written.
    Place(die, At(Anchor::Top, {0, 10}, kDieSize));
    // The template has to put a Dice on the object, as the result is dereferenced at once.
    Dice& view = *die.GetComponent<Dice>();
    TintDieIcon(die);
    auto& trigger = die.AddComponent<EventTrigger>();
    // A press passes the die's object, a click its Dice component, so pressing and releasing on a
    // die can reach both handlers.
    trigger.On(PointerEventType::Down).AddListener(controller, &MovingDice::SelectDiceInHand, &die);
    trigger.On(PointerEventType::Click).AddListener(controller, &MovingDice::CheckMoreLess, &view);
    AddIcon(slot, "CostBack", At(Anchor::Bottom, {-16, -2}, {26, 26}), "Resources/mana", kMana);
    // Hides the die but not the slot, whose frame and crystal stay visible.
    die.SetActive(false);
    dice.emplace_back(&view);
    costs.emplace_back(&cost);
  }
  // Dice and costs were filled in the same pass, so entry i of both belongs to slot i, the relic's
  // slot being last. The current and the start lists begin with the same entries.
  wiring.Set(controller, "allDice", controller.allDice, dice);
  wiring.Set(controller, "allDiceStart", controller.allDiceStart, dice);
  wiring.Set(controller, "allDiceCost", controller.allDiceCost, costs);
  wiring.Set(controller, "allDiceCostStart", controller.allDiceCostStart, costs);

  Button& play = AddButton(hand, "Play", At(Anchor::TopLeft, {1480, 14}, {280, 100}), ButtonFace(kPlayFace),
                           controller, &MovingDice::PlayRound);
  AddIcon(play, "Icon", At(Anchor::Left, {22, 0}, {56, 56}), "UI/play", kGold);
  AddTranslatedLabel(play, "Label", At(Anchor::Left, {84, 0}, {180, 80}), "Play", Title(44));

  // Both rerolls hang on the screen, not on the hand, because they lie above its top edge. They
  // span 1480 to 1616 and 1624 to 1760, together the width of Play, and end at 938, 12 above it.
  Button& rerollDice = AddButton(screen, "RerollDice", At(Anchor::TopLeft, {1480, 876}, {136, 62}),
                                 ButtonFace(), controller, &MovingDice::RollNewDices);
  AddIcon(rerollDice, "Icon", At(Anchor::Center, {0, 0}, {48, 48}), "UI/rerollDice", kGold);
  rerollDice.gameObject().SetActive(false);
  Button& rerollCards = AddButton(screen, "RerollCards", At(Anchor::TopLeft, {1624, 876}, {136, 62}),
                                  ButtonFace(), controller, &MovingDice::RollNewCards);
  AddIcon(rerollCards, "Icon", At(Anchor::Center, {0, 0}, {48, 48}), "UI/rerollCards", kGold);
  rerollCards.gameObject().SetActive(false);
  // The controller gets the objects, not the Button components, since it is the objects that were
  // switched off above.
  wiring.Set(controller, "buttonReloadChips", controller.buttonReloadChips, &rerollDice.gameObject());
  wiring.Set(controller, "buttonReloadCards", controller.buttonReloadCards, &rerollCards.gameObject());
}

}  // namespace battle_screen
