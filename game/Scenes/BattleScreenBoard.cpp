// The board: the hand's name and multiplier with the round's numbers above five cards, and two cells
// under each card that the hand's dice are dropped on.
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/CardSuitFace.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/CellField.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Poker/CardValueRules.h"
#include "engine/render/MaterialProperties.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

using engine::Ref;
using engine::SceneObject;
using namespace engine::ui;

namespace battle_screen {

namespace {

// The controller ends up with kCards * kCellsPerCard = 10 cells, added card by card.
constexpr int kCards = 5;
constexpr int kCellsPerCard = 2;
constexpr Vector2 kCardSize{170, 240};
constexpr float kCardGap = 28;
// The numbers' row runs from 554 to 610, so the cards start right at its lower edge. They end at
// 610 + 240 = 850, and the cells hang from 856 to 940, where the hand's slots begin (936 + 4).
// Moving one of these rows means moving its neighbours.
constexpr float kCardsTop = 610;
constexpr Vector2 kCellSize{84, 84};

// The label points at the evaluator's own field, so the loop in BuildRoundNumbers can fill four
// differently named fields with the same code.
struct RoundNumber {
  const char* name;
  const char* icon;
  Color color;
  Ref<Text>* label;
};

void BuildRoundNumbers(RunScene& run, SceneObject& board) {
  CardResult& evaluator = run.evaluator;
  Text& hand = AddValueLabel(board, "HandName", At(Anchor::Top, {-60, 554}, {560, 56}), "",
                             Title(kTypeNumber).SingleLine());
  run.wiring.Set(evaluator, "textResult", evaluator.textResult, &hand);
  // Name and multiplier share the line without touching: the name covers -340 to 220 from the
  // centre, the multiplier 230 to 350.
  SceneObject& multiplier = AddBox(board, "Multiplier", At(Anchor::Top, {290, 554}, {120, 56}));
  AddPanel(multiplier, "Back", engine::ui::Fill(), kConfirmFace).raycastTarget = false;
  Text& factor = AddValueLabel(multiplier, "Value", engine::ui::Fill(), "", Title(36));
  multiplier.SetActive(false);
  // The evaluator gets the group as well as its text, so that switching the group shows or hides
  // panel and factor together.
  run.wiring.Set(evaluator, "extraMultiplicatorGO", evaluator.extraMultiplicatorGO, &multiplier);
  run.wiring.Set(evaluator, "extraMultiplicatorTxt", evaluator.extraMultiplicatorTxt, &factor);

  const RoundNumber numbers[] = {
      {"Attack", "Resources/attack", kAttack, &evaluator.textResultAttack},
      {"Armour", "Resources/armour", kArmour, &evaluator.textResultArmor},
      {"Magic", "Resources/magic", kMagic, &evaluator.textResultMagic},
      {"Heal", "Resources/heal", kHeal, &evaluator.textResultHeal},
  };
  // The step is 114 + 4 = 118, so the four groups start at 1448, 1566, 1684 and 1802, and the last
  // ends at 1916, just inside the 1920 width.
  const Layout row = Row(At(Anchor::TopLeft, {1448, 554}, {114, 56}), 4);
  for (int i = 0; i < 4; ++i) {
    SceneObject& group = AddBox(board, numbers[i].name, row[i]);
    AddIcon(group, "Icon", At(Anchor::Left, {0, 0}, {46, 46}), numbers[i].icon, numbers[i].color);
    *numbers[i].label = &AddValueLabel(group, "Value", At(Anchor::Left, {48, 0}, {66, 56}), "",
                                       Title(40).Colored(numbers[i].color).Aligned(TextAnchor::MiddleLeft));
  }
  // The loop wrote these fields through pointers instead of Wiring::Set, so they are passed to
  // Require by name, and that has to come after the loop.
  run.wiring.Require(evaluator, "textResultAttack", evaluator.textResultAttack);
  run.wiring.Require(evaluator, "textResultArmor", evaluator.textResultArmor);
  run.wiring.Require(evaluator, "textResultMagic", evaluator.textResultMagic);
  run.wiring.Require(evaluator, "textResultHeal", evaluator.textResultHeal);
}

// Returns the object it was given, so a part can be hidden in the same expression that stores its
// address.
SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

CellField& BuildCell(RunScene& run, Card& card, int index) {
  MovingDice& controller = run.controller;
  // Gives -45 for cell 0 and 45 for cell 1. With cells 84 wide that leaves a gap of 6 between
  // them, and the pair, 174 wide, stands out 2 beyond the card on both sides.
  const float x = (index == 0 ? -1 : 1) * (kCellSize.x / 2 + 3);
  // The top pivot on the card's bottom anchor hangs the cell below the card instead of inside it.
  Image& slot = AddSlot(card, "Cell " + std::to_string(index),
                        At(Anchor::Bottom, {x, 6}, kCellSize).WithPivot(Anchor::Top), kCellFace);
  // Child 0 stays under a placed die, which the controller hangs at place 1.
  AddIcon(slot, "Mark", At(Anchor::Center, {0, 0}, {44, 44}), "Dice/none", {1, 1, 1, 0.08f});
  CellField& cell = slot.gameObject().AddComponent<CellField>();
  // The three marks start hidden and are added after Mark, so a die inserted at place 1 comes
  // before them in the child order.
  cell.lockedForInstall = &Hidden(
      AddIcon(slot, "Lock", At(Anchor::TopRight, {-4, 4}, {26, 26}), "UI/locked", kGold).gameObject());
  cell.lockedForMove =
      &Hidden(AddIcon(slot, "Held", At(Anchor::TopLeft, {4, 4}, {22, 22}), "UI/locked", kDim).gameObject());
  cell.destroyForInstall = &Hidden(
      AddIcon(slot, "Breaks", At(Anchor::Center, {0, 0}, {60, 60}), "UI/delete", kAttack).gameObject());
  auto& trigger = slot.gameObject().AddComponent<EventTrigger>();
  // The handlers take different arguments: a press passes the CellField, entering passes the
  // slot's object, and leaving passes nothing.
  trigger.On(PointerEventType::Down).AddListener(controller, &MovingDice::SelectDiceOnField, &cell);
  trigger.On(PointerEventType::Enter)
      .AddListener(controller, &MovingDice::SetupFieldPosition, &slot.gameObject());
  trigger.On(PointerEventType::Exit).AddListener(controller, &MovingDice::UnsetupFieldPosition);
  return cell;
}

Card& BuildCard(RunScene& run, SceneObject& board, const Box& box, int index) {
  CardResult& evaluator = run.evaluator;
  SceneObject& object = AddBox(board, "Card " + std::to_string(index), box);
  Card& card = object.AddComponent<Card>();
  run.wiring.Set(card, "cardResult", card.cardResult, &evaluator);
  card.redrawCard = RunSceneParts::Clip("cardRedraw");
  // Pictures go in by rising value, so a value's picture is at index value - kLowestCardValue. The
  // Hearts names are also the prefix CardSuitFace looks for; change the two together.
  for (int value = kLowestCardValue; value <= kAceValue; ++value)
    card.imageSuites.push_back("Cards/Hearts_" + std::to_string(value));
  card.colorHearts = kHearts;
  card.colorDiamonds = kDiamonds;
  card.colorSpades = kSpades;
  card.colorClubs = kClubs;
  Image& back = AddIcon(object, "Back", engine::ui::Fill(), "", kCardFace);
  Image& face = AddIcon(object, "Face", engine::ui::Fill(10), "", Color::White());
  face.preserveAspect = true;
  run.wiring.Set(card, "cardBackImage", card.cardBackImage, &back);
  run.wiring.Set(card, "cardSuitImage", card.cardSuitImage, &face);
  // Works on the same Image that the card has as cardSuitImage, so it sees the picture name the
  // card sets there and can replace it.
  auto& suitFace = object.AddComponent<CardSuitFace>();
  suitFace.card = &card;
  suitFace.face = &face;

  SceneObject& extra = AddBox(object, "Extra", At(Anchor::TopLeft, {-10, -10}, {60, 40}));
  AddPanel(extra, "Back", engine::ui::Fill(), {0.5f, 0.34f, 0.1f, 0.95f}).raycastTarget = false;
  card.extraValueTxt = &AddValueLabel(extra, "Value", engine::ui::Fill(), "", Title(26));
  // Hiding the parent hides panel and number at once; the text itself stays active and can be
  // filled beforehand.
  card.extraValueGO = &Hidden(extra);
  SceneObject& lockedChange = AddBox(object, "LockedForChange", At(Anchor::TopRight, {-6, 6}, {36, 36}));
  AddIcon(lockedChange, "Icon", engine::ui::Fill(), "UI/locked", kGold);
  card.lockedForChange = &Hidden(lockedChange);
  SceneObject& lockedResult = AddBox(object, "LockedForResult", engine::ui::Fill());
  AddIcon(lockedResult, "Shade", engine::ui::Fill(), "", {0, 0, 0, 0.45f});
  AddIcon(lockedResult, "Icon", At(Anchor::Center, {0, 0}, {64, 64}), "UI/locked", kDim);
  card.lockedForUseResult = &Hidden(lockedResult);

  card.dissapearMaterial = engine::Material::Create("cardDissolve");
  // Starts the dissolve at its shown end, so the material does not begin with the card dissolved
  // away.
  card.dissapearMaterial->SetFloat(engine::MaterialProperties::kDissolve,
                                   engine::MaterialProperties::kDissolveShown);
  card.backMaterial = engine::Material::Create("cardBack");
  // A cell is entered twice: under its card, and in the controller's flat list. Cells are added
  // card by card, so cell k of card i is at i * 2 + k in allField; card 3's second cell is entry
  // 7.
  for (int k = 0; k < kCellsPerCard; ++k) {
    CellField& cell = BuildCell(run, card, k);
    card.allDice.emplace_back(&cell);
    run.controller.allField.emplace_back(&cell);
  }
  run.wiring.Require(card, "allDice", card.allDice);
  return card;
}

}  // namespace

void BuildBoard(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  SceneObject& board = AddBox(screen, "Board", engine::ui::Fill());
  run.wiring.Set(controller, "field", controller.field, &board);
  BuildRoundNumbers(run, board);
  // Five cards and four gaps take 5 * 170 + 4 * 28 = 962, so the row runs from 479 to 1441 on a
  // 1920 wide screen.
  const Layout cards =
      CenteredRow(At(Anchor::Top, {0, kCardsTop}, kCardSize).WithPivot(Anchor::Top), kCardGap, kCards);
  for (int i = 0; i < kCards; ++i) {
    // Controller and evaluator receive the cards in the same left-to-right order, so an index
    // means the same card in both lists.
    Card& card = BuildCard(run, board, cards[i], i);
    controller.allCards.emplace_back(&card);
    run.evaluator.deckCards.emplace_back(&card);
  }
  // The lists grew by emplace_back without passing through Set, so they can be handed to Require
  // only after the last card is built.
  run.wiring.Require(controller, "allCards", controller.allCards);
  run.wiring.Require(controller, "allField", controller.allField);
  run.wiring.Require(run.evaluator, "deckCards", run.evaluator.deckCards);
}

}  // namespace battle_screen
