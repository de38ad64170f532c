// The plain player in a fight: the planner's best hand for the mana, then Play; potions when they help;
// the chests of a chest level. While a round or the enemies' turn runs, it tries a die once more to prove
// that closed play takes nothing.
#include "FightPlanner.h"
#include "RunPlayer.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Enemy.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Poker/DeckResult.h"
#include "Scripts/UseItem.h"
#include "engine/core/SceneObject.h"

namespace autoplay {
namespace {

using engine::SceneObject;
using Phase = MovingDice::FightPhase;
using TypeItem = UseItem::TypeItem;

constexpr const char* kPlayButton = "BattleCanvas/Screen/Hand/Play";
// Waits for the board's scoring after a die is dropped, and for the round to open play again.
constexpr double kScoringWaitSeconds = 3;

float LifeShare(const MovingDice& c) {
  // No hero, or one with no full life set, counts as unhurt, which also avoids dividing by zero.
  // Otherwise 20 of 80 gives 0.25.
  return c.hero && c.hero->allLife > 0 ? static_cast<float>(c.hero->curLife) / c.hero->allLife : 1;
}

bool HardFight(const MovingDice& c) {
  return c.typeLevel == MovingDice::TypeLevel::eliteBattle || c.typeLevel == MovingDice::TypeLevel::boss;
}

// Turns the live board into the plain data the planner works on. Both loops stop at the shorter of
// the planner's size and the scene's list, and a missing card or cell keeps the view's defaults.
BoardView ReadBoard(const MovingDice& c) {
  BoardView board;
  for (int i = 0; i < kHandSize && i < static_cast<int>(c.allCards.size()); ++i) {
    if (c.allCards[i]) board.cards[i] = c.allCards[i]->ToHandCard();
  }
  for (int cell = 0; cell < BoardView::kCells && cell < static_cast<int>(c.allField.size()); ++cell) {
    const CellField* field = c.allField[cell].get();
    // The cells of a card lie next to each other in allField, so the division gives the card a
    // cell belongs to.
    const int card = cell / BoardView::kCellsPerCard;
    if (!field) continue;
    // A cell counts as locked by its own lock mark, by being destroyed, or by its card not
    // accepting changes. A die already lying there is still read below, whether the cell is open
    // or not.
    const bool locked = (field->lockedForInstall && field->lockedForInstall->activeInHierarchy()) ||
                        field->isDestroy || !board.cards[card].isCanChange;
    board.open[cell] = field->isEmpty && !locked && field->gameObject().activeInHierarchy();
    if (const Dice* die = field->PlacedDice()) board.placed[cell] = {die->diceType, die->value};
  }
  if (c.cardResult) {
    board.relics = c.cardResult->CollectOwnedRelics().kinds;
    board.multipliers = c.cardResult->Evaluator().MultiplierResult();
  }
  board.storedSkillCount = static_cast<int>(board.relics.size());
  board.heroWeak = c.hero && c.hero->countWeak > 0;
  const float life = LifeShare(c);
  // A life share of 0.3 gives 1, 0.5 gives 0.6, and exactly 0.75 already gives 0.1.
  board.healWorth = life < 0.4f ? 1.0f : life < 0.75f ? 0.6f : 0.1f;
  return board;
}

// Each entry keeps its index in allDice, not its place in the hand. If slot 0 is spent, the first
// entry says slot 1, and that number leads back to the right die.
std::vector<HandDie> ReadHand(const MovingDice& c) {
  std::vector<HandDie> hand;
  for (int slot = 0; slot < static_cast<int>(c.allDice.size()); ++slot) {
    const Dice* die = c.allDice[slot].get();
    if (!die || !die->gameObject().activeInHierarchy() || !die->inHand) continue;
    hand.push_back({slot, die->diceType, die->value, die->manaCost});
  }
  return hand;
}

// Every active object tagged "Potion" under the object.
void CollectPotions(SceneObject& at, std::vector<SceneObject*>& found) {
  // An inactive object ends the descent, so its own flag is enough and nothing under it is
  // collected.
  if (!at.activeSelf()) return;
  if (at.tag == "Potion") found.push_back(&at);
  for (int i = 0; i < at.transform().childCount(); ++i)
    CollectPotions(at.transform().GetChild(i)->gameObject(), found);
}

}  // namespace

// Potions come before the hand because they can change life, mana or dice; the plan is then made
// in a later step from a fresh reading.
bool RunPlayer::ActInFight() {
  MovingDice& c = *Controller();
  if (c.fightPhase == Phase::round || c.fightPhase == Phase::enemiesTurn) {
    ProbeClosedInput();
    // Reports no action, so the idle clock keeps running while the round plays out.
    return false;
  }
  if (!c.canPlay()) return false;
  if (PickUpPotion()) return true;
  if (UsePotion()) return true;
  return PlayHand();
}

bool RunPlayer::PlayHand() {
  MovingDice& c = *Controller();
  // Planned once for the whole hand. Each die dropped is expected to change the board as the plan
  // assumed, and the loop below gives up on the plan as soon as that fails.
  const Plan plan = PlanHand(ReadBoard(c), ReadHand(c), c.valueMana);
  for (const Placement& placement : plan.placements) {
    // Die and cell are looked up again for each placement, since the frames run by the previous
    // drop may have removed them.
    Dice* die =
        placement.slot < static_cast<int>(c.allDice.size()) ? c.allDice[placement.slot].get() : nullptr;
    CellField* cell =
        placement.cell < static_cast<int>(c.allField.size()) ? c.allField[placement.cell].get() : nullptr;
    if (!die || !cell || !c.canPlay()) break;
    const int filled = c.CountFilledCells();
    Note("die of slot " + std::to_string(placement.slot) + " onto cell " + std::to_string(placement.cell));
    if (!hands_->Drag(die->gameObject(), cell->gameObject())) break;
    // Leaves as soon as play opens again, and after 3 seconds of game time at the latest.
    for (double waited = 0; waited < kScoringWaitSeconds && !c.canPlay(); waited += options_.step) Frame();
    // A drop the board did not take (a die that cannot go there): the rest of the plan no longer holds.
    if (c.CountFilledCells() <= filled) break;
  }
  // Play still closed counts as an action, as the wait above has already moved the clock; the next
  // step starts over from the board as it then is.
  if (!c.canPlay()) return true;
  SceneObject* play = Find(kPlayButton);
  if (!play || !hands_->CanReach(*play)) return false;
  // Read before the press, because the round that follows can change the card result.
  const std::string hand =
      std::string(DeckResultName(c.cardResult ? c.cardResult->deckResult : DeckResult::None));
  if (!ClickObject(*play, "play")) return false;
  // The hand is counted only if the press really started something. roundsPlayed_ also feeds the
  // key by which ProbeClosedInput tells rounds apart.
  if (c.fightPhase != Phase::waitingForPlayer) {
    ++report_.handsPlayed[hand];
    ++roundsPlayed_;
  }
  return true;
}

bool RunPlayer::UsePotion() {
  MovingDice& c = *Controller();
  if (!c.hero) return false;
  const float life = LifeShare(c);
  for (const engine::Ref<UseItem>& slot : c.hero->allItems) {
    if (!slot || slot->typeItem == TypeItem::none) continue;
    const TypeItem kind = slot->typeItem;
    // In a plain fight a life share of 0.5 uses nothing, 0.4 a heal or shield, and 0.3 the other
    // kinds as well. Against an elite or boss those others are wanted at any life, except
    // rechargeDices, which is never picked.
    const bool healing = kind == TypeItem::heal || kind == TypeItem::shield;
    // Healing when hurt; the rest of the potions against elites and bosses, or when the fight goes badly.
    const bool wanted =
        healing ? life < 0.45f : (HardFight(c) || life < 0.35f) && kind != TypeItem::rechargeDices;
    if (!wanted) continue;
    if (ClickObject(slot->gameObject(), "potion " + std::to_string(static_cast<int>(kind)))) {
      invariants_->ManaGiven(c);
      return true;
    }
  }
  return false;
}

bool RunPlayer::PickUpPotion() {
  std::vector<SceneObject*> potions;
  // Gathered in full before the first click, because a click runs frames that can change the tree
  // being walked. One potion is taken a step, and the next step searches again.
  for (const auto& root : host_->world().activeScene().roots()) CollectPotions(*root, potions);
  for (SceneObject* potion : potions) {
    if (ClickObject(*potion, "pick up a potion")) return true;
  }
  return false;
}

void RunPlayer::ProbeClosedInput() {
  MovingDice& c = *Controller();
  // Gives a round and the enemies' turn after it their own keys: with 3 rounds played, 6 and 7.
  const int round = roundsPlayed_ * 2 + (c.fightPhase == Phase::enemiesTurn ? 1 : 0);
  if (probedRound_ == round) return;
  // Noted before looking for a die and a cell, so a round with nothing to try is not searched
  // again every frame.
  probedRound_ = round;
  const std::vector<HandDie> hand = ReadHand(c);
  // The first active empty cell will do: the drag is meant to be refused, so whether the die would
  // fit does not matter.
  int free = -1;
  for (int cell = 0; cell < static_cast<int>(c.allField.size()); ++cell) {
    if (c.allField[cell] && c.allField[cell]->isEmpty && c.allField[cell]->gameObject().activeInHierarchy()) {
      free = cell;
      break;
    }
  }
  if (hand.empty() || free < 0) return;
  Dice* die = c.allDice[hand.front().slot].get();
  const RunInvariants::ClosedInput before = invariants_->BeforeClosedInput(c);
  // Drags between two points on the screen, as a mouse would, with the snapshot taken just before
  // so that the difference belongs to this gesture and its frames.
  hands_->DragBetween(hands_->AimPoint(die->gameObject()), hands_->AimPoint(c.allField[free]->gameObject()));
  invariants_->AfterClosedInput(c, before, frame_);
}

bool RunPlayer::ActOnField() {
  MovingDice& c = *Controller();
  if (c.npcChest && c.npcChest->activeInHierarchy() && !done_.count("chest")) {
    // Marked before the click, so the chest is tried once whether or not the click lands. The
    // mimic below is marked only after a click that landed, and is tried again until then.
    done_.insert("chest");
    if (ClickObject(*c.npcChest, "chest")) return true;
  }
  if (!done_.count("mimic")) {
    for (const engine::Ref<SceneObject>& mimic : c.npcMimicChest) {
      if (mimic && mimic->activeInHierarchy() && ClickObject(*mimic, "mimic chest")) {
        done_.insert("mimic");
        return true;
      }
    }
  }
  return false;
}

}  // namespace autoplay
