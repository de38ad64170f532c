// The question events: the draw of one of six, the chests, the free dice with their confirm window, the
// forge events' windows, and the kind of every offered die.
#include <algorithm>
#include <string>

#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiWindow.h"
#include "engine/world2d/BoxCollider2D.h"

namespace {

// The free dice take a kind that is not offered yet; a pool that has no new kind after this many draws
// gives what it drew.
constexpr int kMostOfferDraws = 64;
// Inclusive limit: OpenTakeDiceEvent passes this plus one as the exclusive upper bound, so a free
// die is worth 1 to 5.
constexpr int kHighestFreeValue = 5;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void EnableCollider(engine::SceneObject& object) {
  if (auto* collider = object.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
}

// Does nothing when the child index is out of range or the child has no Animator, so a figure
// without the animation can still be shown.
void PlayOnChild(engine::SceneObject& object, int child, const char* state) {
  if (object.childCount() <= child) return;
  if (auto* animator = object.GetChild(child)->GetComponent<engine::Animator>()) animator->Play(state);
}

// A window closing already takes no second press.
bool IsClosing(const engine::Ref<engine::SceneObject>& window) {
  // A missing window counts as closing, and so does an inactive one. Callers rely on this: after a
  // false result they dereference the window without another null test.
  if (!window) return true;
  auto* helper = window->GetComponent<engine::ui::UiWindow>();
  return helper ? helper->isClosing() || !window->activeSelf() : !window->activeSelf();
}

std::string WithLineBreaks(std::string text) {
  // "a<br>b" is found at 1, its four characters become one line break, and the search goes on at
  // 2, just past the break. The text is taken by value, so the caller's string keeps its tags.
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
    text.replace(at, 4, "\n");
  return text;
}

}  // namespace

void MovingDice::StartRandomEvent() {
  // The upper bound is exclusive, so the draw gives 0 to 5. The numbers 0 to 4 have their own case
  // and 5 falls to the chest in the default branch; a wider range without new cases would make the
  // chest more likely.
  switch (engine::Random::Range(0, 6)) {
    case 0:
      ShowMimicChestsEvent();
      break;
    case 1:
      OpenSmithEvent();
      break;
    case 2:
      OpenWitchEvent();
      break;
    case 3:
      OpenGypsyEvent();
      break;
    case 4:
      OpenTakeDiceEvent();
      break;
    default:
      ShowChestEvent();
      break;
  }
}

namespace {

// What every event but the free dice does first: the board and the hand go, the deck button shows. The
// fight's reroll buttons have no use outside a fight.
void CommonEventSetUp(MovingDice& run, bool keepCollectionButton) {
  Show(run.field, false);
  Show(run.deck, false);
  Show(run.allChipsBtn, true);
  if (!keepCollectionButton) Show(run.collectionChipBtn, false);
  Show(run.buttonReloadChips, false);
  Show(run.buttonReloadCards, false);
}

}  // namespace

void MovingDice::ShowChestEvent() {
  CommonEventSetUp(*this, false);
  if (!npcChest) {
    engine::Log::Error("ShowChestEvent: the run has no chest");
    return;
  }
  EnableCollider(*npcChest);
  PlayOnChild(*npcChest, 0, "Appear");
  npcChest->SetActive(true);
}

void MovingDice::ShowMimicChestsEvent() {
  CommonEventSetUp(*this, false);
  std::vector<engine::SceneObject*> chests;
  for (const auto& chest : npcMimicChest) {
    // Empty entries are left out of the local list too, so the mimic draw below can't land on a
    // chest that isn't there.
    if (!chest) continue;
    EnableCollider(*chest);
    PlayOnChild(*chest, 0, "Appear");
    if (chest->childCount() > 0) chest->GetChild(0)->SetActive(true);
    if (chest->childCount() > 2) chest->GetChild(2)->SetActive(false);
    chest->SetActive(true);
    // Tagging all of them "Chest" first wipes a "Mimic" tag left from an earlier event. The single
    // draw at the end then makes exactly one of the shown chests the mimic.
    chest->tag = "Chest";
    chests.push_back(chest.get());
  }
  // With an empty list the draw below would have no valid index.
  if (chests.empty()) {
    engine::Log::Error("ShowMimicChestsEvent: the run has no mimic chests");
    return;
  }
  chests[engine::Random::Range(0, static_cast<int>(chests.size()))]->tag = "Mimic";
}

// Draws one kind from the pool that fits the level type and leaves the result in three more
// places: rolledDiceTier, rolledDiceType and the die's manaCost. It doesn't set the die's
// diceType; the caller does that with the returned kind.
DiceType MovingDice::RollOfferDiceType(Dice& a) {
  const std::vector<DiceType>* pool = nullptr;
  int tier = rolledDiceTier;
  switch (typeLevel) {
    case TypeLevel::battle:
      pool = &dicesFirstLevel, tier = 1;
      break;
    case TypeLevel::eliteBattle:
    case TypeLevel::shop:
    case TypeLevel::question: {
      // "Map" holds 0 or 1, so the higher offers draw from the second tier: the third and fourth stay out
      // of reach (their pools are authored for a later progress value).
      const int progress = std::max(StoredKeys::Get(StoredKeys::Map), 1);
      // With "Map" at 0 or 1, progress is 1 and Range(1, 2) can give just 1, which means the
      // second pool at tier 2. The index is one below the tier it selects; a stored 3 would allow
      // 1, 2 or 3.
      const int index = engine::Random::Range(1, progress + 1);
      if (index == 1) pool = &dicesSecondLevel, tier = 2;
      if (index == 2) pool = &dicesThirdLevel, tier = 3;
      if (index == 3) pool = &dicesFourthLevel, tier = 4;
      break;
    }
    case TypeLevel::chest:
    case TypeLevel::boss:
      break;
  }
  // Chest and boss levels have no pool and end here silently, while an empty pool is logged. Both
  // give a plus die, and rolledDiceTier keeps its earlier value, which also becomes the mana cost.
  if (!pool || pool->empty()) {
    if (pool) engine::Log::Warning("the offer pool of tier " + std::to_string(tier) + " is empty");
    rolledDiceType = 0;
    a.manaCost = rolledDiceTier;
    return DiceType::plus;
  }
  const DiceType kind = (*pool)[engine::Random::Range(0, static_cast<int>(pool->size()))];
  // The tier is stored first because the mana cost is read from it: a die from the second pool
  // costs 2.
  rolledDiceTier = tier;
  rolledDiceType = static_cast<int>(kind);
  a.manaCost = rolledDiceTier;
  return kind;
}

// The first draw plus up to 63 more in the loop make 64 in all. Each draw overwrites the rolled
// tier, the rolled type and the mana cost, so they match the kind that is finally returned.
// Nothing is added to offeredDiceTypes here; the caller records the kind.
DiceType MovingDice::RollNewOfferDiceType(Dice& die) {
  DiceType kind = RollOfferDiceType(die);
  for (int draw = 1; draw < kMostOfferDraws; ++draw) {
    if (std::find(offeredDiceTypes.begin(), offeredDiceTypes.end(), kind) == offeredDiceTypes.end())
      return kind;
    kind = RollOfferDiceType(die);
  }
  // The last draw leaves the loop untested, so it is tested here, just to log a repeat.
  if (std::find(offeredDiceTypes.begin(), offeredDiceTypes.end(), kind) != offeredDiceTypes.end()) {
    engine::Log::Warning("the offer pool has no kind left that is not offered yet; " +
                         std::string(DiceTypeName(kind)) + " is offered twice");
  }
  return kind;
}

void MovingDice::ShowStars(engine::SceneObject& row, int tier) {
  // Children below the tier are shown and the rest hidden: tier 2 in a row of four lights children
  // 0 and 1. Hiding matters as well, since the row may still show an earlier offer.
  for (int star = 0; star < row.childCount(); ++star) row.GetChild(star)->SetActive(star < tier);
}

void MovingDice::OpenTakeDiceEvent() {
  // Emptied before the first roll, so that just the dice of this offer have to differ from one
  // another.
  offeredDiceTypes.clear();
  Show(field, false);
  Show(deck, false);
  Show(allChipsBtn, true);
  Show(buttonReloadChips, false);
  Show(buttonReloadCards, false);
  for (int i = 0; i < static_cast<int>(takeDices.size()); ++i) {
    Dice* die = takeDices[i].get();
    if (!die) continue;
    die->gameObject().SetActive(true);
    die->value = engine::Random::Range(1, kHighestFreeValue + 1);
    // This also sets rolledDiceType and rolledDiceTier, which the name and the stars below read.
    // They have to be used before the next pass rolls another die.
    die->diceType = RollNewOfferDiceType(*die);
    offeredDiceTypes.push_back(die->diceType);
    if (i < static_cast<int>(takeDicesName.size()) && takeDicesName[i]) {
      const auto& names = die->nameDicesWithoutColor;
      takeDicesName[i]->text = rolledDiceType >= 0 && rolledDiceType < static_cast<int>(names.size())
                                   ? RunTexts::Translated(names[rolledDiceType])
                                   : std::string();
    }
    if (i < static_cast<int>(takeDicesStars.size()) && takeDicesStars[i])
      ShowStars(*takeDicesStars[i], rolledDiceTier);
    die->Refresh();
  }
  // Forgets a die picked in an earlier offer, so the confirm does nothing until a die of this one
  // is pressed.
  pendingDice = {};
  if (windowTakeDice) OpenWindow(*windowTakeDice);
}

// Remembers the pressed die and asks for confirmation. No record is written until
// RealyTakeNewDice, and pressing another die just replaces pendingDice.
void MovingDice::TakeNewDice(Dice* tempDice) {
  if (!tempDice || IsClosing(windowTakeDice)) return;
  if (!getDice.empty() && soundManager)
    soundManager->InstSound(getDice[engine::Random::Range(0, static_cast<int>(getDice.size()))]);
  if (takeNewDiceName)
    takeNewDiceName->text = WithLineBreaks(RunTexts::Translated(tempDice->curNameWithoutColor));
  if (takeNewDiceDisc) takeNewDiceDisc->text = RunTexts::Translated(tempDice->curDis);
  pendingDice = engine::Ref<Dice>(tempDice);
  if (windowIsRealyTake) OpenWindow(*windowIsRealyTake);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::RealyTakeNewDice() {
  // One die a event: the confirm and the free-dice window take no second press once the die is taken.
  if (!pendingDice || IsClosing(windowTakeDice)) return;
  if (soundManager) soundManager->InstSound(buySnd);
  // The count is also the index of the next free record: with 7 dice stored, records 0 to 6 are in
  // use, the new die becomes record 7 and the count is then set to 8.
  const int n = std::clamp(StoredKeys::Get(StoredKeys::DiceCount), 0, kMaxStoredDice);
  StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(pendingDice->diceType));
  StoredKeys::Set(StoredKeys::DiceValue(n), pendingDice->value);
  StoredKeys::Set(StoredKeys::DiceCost(n), pendingDice->manaCost);
  // The deck shows the stored value plus this bonus, so a leftover number under a reused index
  // would change the new die.
  StoredKeys::Set(StoredKeys::DiceCurValue(n), 0);
  allDiceCollection.push_back(n);
  diceBag.push_back(n);
  StoredKeys::Set(StoredKeys::DiceCount, n + 1);
  RefreshHandAndBag();
  pendingDice->gameObject().SetActive(false);
  pendingDice = {};
  RealyCloseWindowNewDice();
  CloseWindowNewDice();
}

void MovingDice::RealyCloseWindowNewDice() {
  // Keeps a second call from starting ReturnToMapRoutine again while the window is on its way out.
  if (IsClosing(windowTakeDice)) return;
  CloseWindow(*windowTakeDice);
  StartRoutine(ReturnToMapRoutine());
}

// Takes away just the confirm window. The regular close is used if its helper reports it open;
// otherwise the object is simply switched off.
void MovingDice::CloseWindowNewDice() {
  if (!windowIsRealyTake) return;
  if (auto* helper = windowIsRealyTake->GetComponent<engine::ui::UiWindow>(); helper && helper->isOpen()) {
    CloseWindow(*windowIsRealyTake);
  } else {
    windowIsRealyTake->SetActive(false);
  }
}

namespace {

void OpenForgeEvent(MovingDice& run, const engine::Ref<engine::SceneObject>& figure,
                    const engine::Ref<engine::SceneObject>& window) {
  CommonEventSetUp(run, false);
  Show(figure, true);
  if (window) run.OpenWindow(*window);
}

}  // namespace

void MovingDice::OpenSmithEvent() {
  OpenForgeEvent(*this, npcSmith, windowSmith);
}

void MovingDice::OpenWitchEvent() {
  OpenForgeEvent(*this, npcWitch, windowWitch);
}

void MovingDice::OpenGypsyEvent() {
  OpenForgeEvent(*this, npcGypsy, windowGypsy);
}

namespace {

void CloseForgeEvent(MovingDice& run, const engine::Ref<engine::SceneObject>& window) {
  // The test comes before the sound and the routine, so a repeated press neither clicks nor starts
  // a second return to the map.
  if (IsClosing(window)) return;
  if (run.soundManager) run.soundManager->InstSound(run.click);
  run.CloseWindow(*window);
  run.StartRoutine(run.ReturnToMapRoutine());
}

}  // namespace

// The three closers differ just in their window: level up belongs to the smith, delete to the
// witch and upgrade to the gypsy. EndForgeEvent calls them after a confirmed change.
void MovingDice::CloseWindowLevelUpDice() {
  CloseForgeEvent(*this, windowSmith);
}

void MovingDice::CloseWindowDeleteDice() {
  CloseForgeEvent(*this, windowWitch);
}

void MovingDice::CloseWindowUpgradeDice() {
  CloseForgeEvent(*this, windowGypsy);
}
