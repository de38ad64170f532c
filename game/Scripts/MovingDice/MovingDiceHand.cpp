// The hand and the bag dealt from the stored collection, their views, the mana colours, the hero panel and
// the hand slots and mana a level starts with.
#include <algorithm>
#include <string>

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The board takes the dealt hand's dice this long after the deal.
constexpr float kDealRevealSeconds = 1.5f;
// White at half alpha, so a die that costs more than the mana at hand looks faded instead of
// recoloured.
constexpr engine::Color kUnaffordableTint{1, 1, 1, 0.5f};

// Accepts null because callers pass parents and views that a scene may leave unset.
void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// An index past the last child is ignored, so a slot built without the label or its back is still
// dealt normally.
void ShowChild(engine::SceneObject* parent, int index, bool shown) {
  if (parent && index < parent->childCount()) Show(parent->GetChild(index), shown);
}

// The stored collection's size, checked: a damaged count is logged and cut to what a collection can be.
int StoredDiceCount() {
  // Only the local count is cut: -3 becomes 0 and anything above kMaxStoredDice becomes
  // kMaxStoredDice. The stored number is not rewritten here, so a damaged one is logged again at
  // the next deal.
  const int stored = StoredKeys::Get(StoredKeys::DiceCount);
  const int count = std::clamp(stored, 0, MovingDice::kMaxStoredDice);
  if (count != stored) {
    engine::Log::Error("stored DiceCount = " + std::to_string(stored) + " is outside 0 to " +
                       std::to_string(MovingDice::kMaxStoredDice) + "; " + std::to_string(count) +
                       " records are dealt");
  }
  return count;
}

// A die view built from stored record n: its kind, value with its upgrade bonus and cost, then the view.
void BuildFromRecord(Dice& view, int n) {
  if (auto* image = view.GetComponent<engine::ui::Image>()) image->SetEnabled(true);
  view.numberDice = n;
  view.gameObject().SetActive(true);
  // A record with value 4 and an upgrade bonus of 2 gives a die of 6; the two parts stay separate
  // in the store.
  view.value = StoredKeys::Get(StoredKeys::DiceValue(n)) + StoredKeys::Get(StoredKeys::DiceCurValue(n));
  view.manaCost = StoredKeys::Get(StoredKeys::DiceCost(n));
  // Kept as an int until it is checked, so the log can show the raw number and the view never
  // receives a kind outside the enum.
  const int kind = StoredKeys::Get(StoredKeys::DiceType(n));
  if (IsKnownDiceType(static_cast<DiceType>(kind))) {
    view.diceType = static_cast<DiceType>(kind);
  } else {
    // A missing record reads as a plus die; a damaged kind is shown as one too.
    engine::Log::Error("stored Dice_type_" + std::to_string(n) + " = " + std::to_string(kind) +
                       " is not a dice kind; the die is shown as a plus die");
    view.diceType = DiceType::plus;
  }
  // Comes last because the kind, value and cost must be in place before the view is redrawn.
  view.Refresh();
}

}  // namespace

// Splits the stored records between the hand and the bag. SetUpHandSlotsForLevel has to run first,
// since the length of allDice decides how many dice are dealt.
engine::Routine MovingDice::DealHandRoutine() {
  if (hero) {
    if (hero->roundShieldTxt) Show(&hero->roundShieldTxt->gameObject(), true);
    if (hero->roundHealTxt) Show(&hero->roundHealTxt->gameObject(), true);
  }
  // allDiceCollection serves as the pool of record numbers: each dealt number is taken out, and
  // what remains after the loop becomes the bag.
  allDiceCollection.clear();
  diceHand.clear();
  diceBag.clear();
  bagPage = 0;
  for (const auto* views : {&allDice, &allDiceBag, &allHeroDice}) {
    for (const engine::Ref<Dice>& view : *views) {
      if (view) Show(&view->gameObject(), false);
    }
  }
  const int count = StoredDiceCount();
  for (int n = 0; n < count; ++n) allDiceCollection.push_back(n);

  // Taken before the loop because the pool shrinks with each die. With 5 records and 3 slots the
  // pool goes 5, 4, 3 and leaves 2 for the bag; with 2 records the third slot gets nothing and its
  // cost label is hidden.
  const int collected = static_cast<int>(allDiceCollection.size());
  const bool tutorialRun = StoredKeys::Get(StoredKeys::IsTutor);
  for (int slot = 0; slot < static_cast<int>(allDice.size()); ++slot) {
    engine::SceneObject* slotParent = allDice[slot] ? allDice[slot]->gameObject().parent() : nullptr;
    const bool dealt = slot < collected;
    // Shown again for a slot that gets a die: an earlier level with a smaller collection hid them.
    ShowChild(slotParent, kSlotCostLabelChild, dealt);
    ShowChild(slotParent, kSlotCostBackChild, dealt);
    if (!dealt) continue;
    const int size = static_cast<int>(allDiceCollection.size());
    // A tutorial run takes the front of the pool each time, so its hand is records 0, 1, 2 and so
    // on in order. The pool cannot be empty here, because slot < collected.
    const int pick = tutorialRun ? 0 : engine::Random::Range(0, size);
    diceHand.push_back(allDiceCollection[pick]);
    // Erasing the pick keeps one record from being dealt twice.
    allDiceCollection.erase(allDiceCollection.begin() + pick);
  }
  diceBag.insert(diceBag.end(), allDiceCollection.begin(), allDiceCollection.end());
  RefreshHandAndBag();
  manaPerRound = valueMana;
  LoadRelics();
  ShowHeroInfo();

  co_await engine::Wait(kDealRevealSeconds);
  // The level may have hidden the field during the wait; the board is then left alone.
  if (field && field->activeInHierarchy()) RefreshBoard(true, true);
}

// Redraws the views from diceHand and diceBag, which hold record numbers only. Hiding every view
// first keeps a die that has left the hand or the page from staying visible.
void MovingDice::RefreshHandAndBag() {
  for (const auto* views : {&allDiceBag, &allDice}) {
    for (const engine::Ref<Dice>& view : *views) {
      if (view) Show(&view->gameObject(), false);
    }
  }
  for (size_t slot = 0; slot < diceHand.size() && slot < allDice.size(); ++slot) {
    Dice* view = allDice[slot].get();
    if (!view) continue;
    BuildFromRecord(*view, diceHand[slot]);
    if (slot < allDiceCost.size() && allDiceCost[slot])
      allDiceCost[slot]->text = std::to_string(view->manaCost);
  }
  if (diceHand.size() > allDice.size()) {
    engine::Log::Error("the hand holds " + std::to_string(diceHand.size()) + " dice for " +
                       std::to_string(allDice.size()) + " slots; the rest is not shown");
  }
  // The bag may have shrunk since the page was chosen. BagPageCount is at least 1, so the upper
  // bound cannot fall below 0.
  bagPage = std::clamp(bagPage, 0, BagPageCount() - 1);
  // With 6 views, page 2 starts at die 12; a bag of 14 dice then fills two views and the other
  // four stay hidden.
  const size_t first = static_cast<size_t>(bagPage) * allDiceBag.size();
  for (size_t j = 0; j < allDiceBag.size() && first + j < diceBag.size(); ++j) {
    if (Dice* view = allDiceBag[j].get()) BuildFromRecord(*view, diceBag[first + j]);
  }
}

int MovingDice::BagPageCount() const {
  // An empty bag still has one page to stand on, and a panel without views must not reach the
  // division below.
  if (allDiceBag.empty() || diceBag.empty()) return 1;
  const size_t views = allDiceBag.size();
  // Rounds up: 13 dice on 6 views give 18 / 6 = 3 pages, while 12 dice give 17 / 6 = 2.
  return static_cast<int>((diceBag.size() + views - 1) / views);
}

// A page outside the range lands on the nearest end, so the next and previous steps need no checks
// of their own.
void MovingDice::ShowBagPage(int page) {
  bagPage = std::clamp(page, 0, BagPageCount() - 1);
  RefreshHandAndBag();
}

void MovingDice::NextBagPage() {
  ShowBagPage(bagPage + 1);
}

void MovingDice::PreviousBagPage() {
  ShowBagPage(bagPage - 1);
}

// The sub-class enum value is the index into both the name list and the description list, so their
// order must match the enum.
void MovingDice::ShowHeroInfo() {
  if (!hero) return;
  const std::vector<std::string>* names = nullptr;
  const std::vector<std::string>* descriptions = nullptr;
  int subClass = 0;
  if (hero->heroType == Hero::HeroType::warrior) {
    names = &nameWarrior;
    descriptions = &discriptionWarriorLoc;
    subClass = static_cast<int>(hero->warriorType);
  } else if (hero->heroType == Hero::HeroType::mage) {
    names = &nameMage;
    descriptions = &discriptionMageLoc;
    subClass = static_cast<int>(hero->mageType);
  } else {
    return;
  }
  if (subClass < 0 || subClass >= static_cast<int>(names->size()) ||
      subClass >= static_cast<int>(descriptions->size())) {
    engine::Log::Error("the hero panel has no name or description for sub-class " + std::to_string(subClass) +
                       "; it is left as it was");
    return;
  }
  if (nameTxt) nameTxt->text = RunTexts::Translated((*names)[subClass]);
  if (discriptionTxt) discriptionTxt->text = RunTexts::Translated((*descriptions)[subClass]);
}

void MovingDice::UpdateManaColors() {
  for (size_t slot = 0; slot < allDice.size(); ++slot) {
    Dice* view = allDice[slot].get();
    if (!view) continue;
    // Exact mana is enough: a die costing 3 is affordable with 3.
    const bool affordable = valueMana >= view->manaCost;
    if (auto* image = view->GetComponent<engine::ui::Image>()) {
      image->color = affordable ? engine::Color::White() : kUnaffordableTint;
    }
    if (slot < allDiceCost.size() && allDiceCost[slot])
      allDiceCost[slot]->color = affordable ? yesMana : noMana;
  }
}

// An unset cell counts as not filled.
int MovingDice::CountFilledCells() const {
  return static_cast<int>(
      std::count_if(allField.begin(), allField.end(),
                    [](const engine::Ref<CellField>& cell) { return cell && !cell->isEmpty; }));
}

void MovingDice::SetUpHandSlotsForLevel() {
  // The relic bar comes from the store before maxCountChips is asked, so a continued run has its extra die
  // in its first fight.
  LoadRelics();
  // The lists are copied afresh because the resize below cuts them; otherwise a hand once
  // shortened could not grow back.
  allDice = allDiceStart;
  allDiceCost = allDiceCostStart;
  for (const engine::Ref<Dice>& slot : allDice) {
    if (slot) Show(slot->gameObject().parent(), true);
  }
  // Counted from startChipsCountCur each time, so the relic's extra die is added once per level
  // and does not pile up.
  startChipsCount = startChipsCountCur;
  if (TriggerRelic(TypeRelic::maxCountChips, true)) startChipsCount += 1;
  if (startChipsCount > static_cast<int>(allDice.size())) {
    engine::Log::Warning("the hand has " + std::to_string(allDice.size()) + " slots for " +
                         std::to_string(startChipsCount) + " dice");
  }
  for (size_t slot = static_cast<size_t>(std::max(startChipsCount, 0)); slot < allDice.size(); ++slot) {
    if (allDice[slot]) Show(allDice[slot]->gameObject().parent(), false);
  }
  // With 6 slots and 4 dice plus the relic's one, slot 5 is hidden and 5 are kept. A negative
  // count is raised to 0 before the cast, which would otherwise turn it into a huge size.
  const size_t kept = std::min(allDice.size(), static_cast<size_t>(std::max(startChipsCount, 0)));
  allDice.resize(kept);
  allDiceCost.resize(std::min(allDiceCost.size(), kept));
}

// Starts from baseMana at each level, so the relic gives the same single point every time: a base
// of 3 becomes 4, not 5 at the next level.
void MovingDice::SetUpManaForLevel() {
  valueMana = baseMana;
  if (TriggerRelic(TypeRelic::maxCountMana, true)) {
    valueMana += 1;
    manaPerRound = valueMana;
  }
  if (valueManaTxt) valueManaTxt->text = std::to_string(valueMana);
}
