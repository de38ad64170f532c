// What the plain player does in the windows of the run scene: takes the end window's offer, spends the
// reward and the shop on what it can afford, takes a relic, works the forge events, takes a free die.
#include <algorithm>
#include <array>
#include <map>

#include "RunPlayer.h"
#include "Scripts/Dice.h"
#include "Scripts/DiceRules.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace autoplay {
using SpendingViews::IsShown;
namespace {

using engine::Ref;
using engine::SceneObject;

// A collection smaller than this keeps every die: the witch only throws one away from a larger one.
constexpr int kSmallestCollectionToThin = 8;
// The hero heals at a reward below this share of his life.
constexpr float kHealBelow = 0.5f;

// The bound is strict: with a full life of 80 and a share of 0.5, 39 is hurt and 40 is not.
bool Hurt(const MovingDice& controller, float share) {
  return controller.hero && controller.hero->allLife > 0 &&
         controller.hero->curLife < controller.hero->allLife * share;
}

// A missing cell or one without a "Sold" child counts as unsold, so the caller has to check the
// cell itself.
bool Sold(const SceneObject* cell) {
  const SceneObject* sold = cell ? cell->Find("Sold") : nullptr;
  return sold && sold->activeSelf();
}

bool Interactable(const SceneObject* object) {
  const auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  return button && button->enabled() && button->IsInteractable();
}

// Three stored records of one kind that the gypsy fuses, if the collection has them.
std::optional<std::array<int, 3>> FusibleRecords() {
  // The map walks the kinds in ascending order and the records in stored order, so an unchanged
  // collection gives the same three each time. ChooseDeckDie and ActInFusion each call this on
  // their own and depend on getting the same answer.
  std::map<int, std::vector<int>> byKind;
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  for (int n = 0; n < count; ++n) byKind[StoredKeys::Get(StoredKeys::DiceType(n))].push_back(n);
  for (const auto& [kind, records] : byKind) {
    if (records.size() < 3) continue;
    const auto type = static_cast<DiceType>(kind);
    std::array<int, 3> values{};
    // Only the first three records of a kind are tried: of records 1, 4, 6 and 9, the values of 1,
    // 4 and 6 decide and 9 is not looked at.
    for (int k = 0; k < 3; ++k) values[k] = StoredKeys::Get(StoredKeys::DiceValue(records[k]));
    if (MovingDice::FuseDice({type, type, type}, values))
      return std::array<int, 3>{records[0], records[1], records[2]};
  }
  return std::nullopt;
}

}  // namespace

// Makes at most one choice per call and returns true when a click went through. Several windows
// can be shown at once, so the order of the tests decides which one is worked, and moving a test
// changes the behaviour.
bool RunPlayer::ActInWindows() {
  MovingDice& c = *Controller();
  if (c.hero && IsShown(c.hero->windowLose)) return ActInEndWindow();
  if (IsShown(c.windowSetting))
    return ClickIn(c.windowSetting, "Panel/Content/Close") || ClickIn(c.windowSetting, "Panel/Close");
  // Each visit of the deck window chooses afresh.
  if (!IsShown(c.windowAllDice)) done_.erase("deck-choice");
  // Confirmations go before the windows below, which would otherwise be worked while a question is
  // still open.
  if (ActInConfirms()) return true;
  if (IsShown(c.windowIsRealyUpgrade) || IsShown(c.windowSmithUpgrade) || IsShown(c.windowWitchUpgrade))
    return ActInEditors();
  // The deck has to be tested before the fusion and forge windows: ChooseDeckDie looks at whether
  // the witch's or the gypsy's window is shown together with it.
  if (IsShown(c.windowAllDice)) return ActInDeck();
  if (IsShown(c.windowGypsyUpgrade)) return ActInFusion();
  if (IsShown(c.windowSmith) || IsShown(c.windowWitch) || IsShown(c.windowGypsy)) return ActInForgeEvents();
  if (IsShown(c.windowTakeDice)) return ActInFreeDice();
  if (IsShown(c.windowRewardRelic)) return ActInRelicOffer();
  if (IsShown(c.windowReward)) return ActInReward();
  if (IsShown(c.windowShop)) return ActInShop();
  if (IsShown(c.windowCollection)) return ClickIn(c.windowCollection, "Panel/Close");
  // With none of these windows shown the visit is over, so the one-time marks are dropped for the
  // next one.
  done_.clear();
  return false;
}

bool RunPlayer::ActInEndWindow() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.hero->windowLose;
  const int mapLevel = StoredKeys::Get(StoredKeys::MapLevel);
  const bool alive = c.hero->curLife > 0;
  // This method runs again and again while the window stays open; remembering the map level counts
  // its boss once.
  if (alive && lastBossLevel_ != mapLevel) {
    lastBossLevel_ = mapLevel;
    ++report_.bossesBeaten;
  }
  if (IsShown(c.endOffer) && !done_.count("sub-class")) {
    const char* offer =
        std::uniform_int_distribution<int>(0, 1)(random_) ? "Panel/Offer/First" : "Panel/Offer/Second";
    if (ClickIn(window, offer)) {
      done_.insert("sub-class");
      return true;
    }
  }
  if (IsShown(c.endGoOnButton) && ClickIn(window, "Panel/GoOn")) {
    done_.clear();
    return true;
  }
  // Reach is tested before FinishRun, so the run is not closed while the button cannot be pressed
  // yet.
  if (IsShown(c.endMenuButton) && hands_->CanReach(*c.endMenuButton)) {
    FinishRun(alive);
    return ClickIn(window, "Panel/MainMenu");
  }
  return false;
}

bool RunPlayer::ActInConfirms() {
  MovingDice& c = *Controller();
  for (const Ref<SceneObject>* window :
       {&c.windowIsRealyBuy, &c.windowIsRealyRelic, &c.windowIsRealyRelicBuy}) {
    if (!IsShown(*window)) continue;
    if (ClickIn(*window, "Panel/Yes")) return true;
    // Reached when "Yes" could not be clicked; declining gets the window out of the way.
    return ClickIn(*window, "Panel/No");
  }
  if (IsShown(c.windowIsRealyTake)) return ClickIn(c.windowIsRealyTake, "Panel/Take");
  return false;
}

// A press that is not wanted leaves no mark and may still happen later in the visit. A wanted one
// is marked before the click, so a click that fails is not tried again and the caller moves on to
// its next choice.
bool RunPlayer::PressOnce(const std::string& what, bool wanted, const Ref<SceneObject>& window,
                          const std::string& path) {
  if (done_.count(what) || !wanted) return false;
  done_.insert(what);
  return ClickIn(window, path);
}

// Buys at most one thing per name and visit, however much gold is left. Too little gold leaves no
// mark; otherwise the mark is set first, and the cells from 0 up are tried until one that exists
// and is not sold takes the click.
bool RunPlayer::BuyOnce(const std::string& what, int price, const Ref<SceneObject>& window,
                        const std::string& cellPrefix, size_t cells) {
  if (done_.count(what) || Controller()->gold < price) return false;
  done_.insert(what);
  for (size_t i = 0; i < cells; ++i) {
    SceneObject* cell = window->Find(cellPrefix + std::to_string(i));
    if (cell && !Sold(cell) && ClickObject(*cell, what + " " + std::to_string(i))) return true;
  }
  return false;
}

bool RunPlayer::ActInReward() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.windowReward;
  // The first part that clicks ends the chain, so each call spends on one thing, and healing has
  // first claim on the gold, then the die, then the upgrade.
  if (PressOnce("heal", Hurt(c, kHealBelow) && c.gold >= c.cellRewardRestoreHP, window,
                "Panel/Services/Heal/Button") ||
      BuyOnce("reward die", c.cellRewardDice, window, "Panel/Die ", c.rewardDices.size()) ||
      PressOnce("upgrade", c.gold >= c.cellRewardUpgrade, window, "Panel/Services/Upgrade/Button"))
    return true;
  if (ClickIn(window, "Panel/Continue")) {
    done_.clear();
    return true;
  }
  return false;
}

bool RunPlayer::ActInRelicOffer() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.windowRewardRelic;
  if (!done_.count("relic")) {
    done_.insert("relic");
    const int count = static_cast<int>(c.rewardRelics.size());
    // The check on count keeps the distribution from an empty range, 0 to -1, when there are no
    // relics.
    const int first = count > 0 ? std::uniform_int_distribution<int>(0, count - 1)(random_) : 0;
    for (int k = 0; k < count; ++k) {
      // Starts at a random cell and wraps round until one takes the click: with 3 cells and a
      // start at 2 the order is 2, 0, 1.
      if (ClickIn(window, "Panel/Cells/Cell " + std::to_string((first + k) % count))) return true;
    }
  }
  if (ClickIn(window, "Panel/Leave")) {
    done_.clear();
    return true;
  }
  return false;
}

bool RunPlayer::ActInShop() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.windowShop;
  // Same scheme as the reward window, with the relic tried before the die and the upgrade. The
  // "upgrade" mark is shared with that window, so it has to be cleared on leaving.
  if (BuyOnce("shop relic", c.cellShopRelic, window, "Panel/Goods/Relic ", c.shopRelics.size()) ||
      BuyOnce("shop die", c.cellRewardDice, window, "Panel/Goods/Die ", c.shopDices.size()) ||
      PressOnce("upgrade", c.gold >= c.cellRewardUpgrade, window, "Panel/Upgrade/Button"))
    return true;
  if (ClickIn(window, "Panel/Close")) {
    done_.clear();
    return true;
  }
  return false;
}

// Scores each die within reach for the window the deck was opened from, and returns the highest. A
// score of 0 means unsuitable and can't win, so the result is null when nothing suits; on a tie
// the earlier die stays.
SceneObject* RunPlayer::ChooseDeckDie() {
  MovingDice& c = *Controller();
  const bool witch = IsShown(c.windowWitch);
  const bool gypsy = IsShown(c.windowGypsyUpgrade);
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  if (witch && count < kSmallestCollectionToThin) return nullptr;
  std::optional<std::array<int, 3>> fusion = gypsy ? FusibleRecords() : std::nullopt;
  if (gypsy && !fusion) return nullptr;
  SceneObject* best = nullptr;
  int bestScore = 0;
  for (const Ref<Dice>& view : c.allHeroDice) {
    if (!view || !hands_->CanReach(view->gameObject())) continue;
    const Dice& die = *view;
    int score = 0;
    if (gypsy) {
      const int slot = c.gypsySlot;
      // Only the record meant for the slot being filled scores, and a slot outside 0 to 2 leaves
      // all dice at 0.
      score = slot >= 0 && slot < 3 && die.numberDice == (*fusion)[slot] ? 1 : 0;
    } else if (witch) {
      // The weakest die goes: a lowering die first, then the lowest raise.
      score = IsLoweringKind(die.diceType) ? 100 : IsRaisingKind(die.diceType) ? 20 - die.value : 0;
    } else {
      // The upgrade and the smith: the lowest raising die that can still go up.
      score = IsRaisingKind(die.diceType) && die.value < 12 ? 20 - die.value : 0;
    }
    if (score > bestScore) {
      bestScore = score;
      best = &view->gameObject();
    }
  }
  return best;
}

bool RunPlayer::ActInDeck() {
  MovingDice& c = *Controller();
  if (!done_.count("deck-choice")) {
    // One attempt per visit: if the deck is still shown on the next call, the code below closes it
    // instead of choosing again.
    done_.insert("deck-choice");
    if (SceneObject* die = ChooseDeckDie(); die && ClickObject(*die, "deck die")) return true;
  }
  if (ClickIn(c.windowAllDice, "Panel/Close")) {
    // Tells ActInFusion that the deck was left without a pick; without it the same slot would be
    // pressed and the deck opened over and over.
    done_.insert("deck-closed");
    return true;
  }
  return false;
}

// Works in two calls: the first presses one step button and sets the "step" mark, the next finds
// the mark, drops it and confirms. If no step button can be used, the same call goes straight on
// to confirming.
bool RunPlayer::ActInEditors() {
  MovingDice& c = *Controller();
  if (IsShown(c.windowWitchUpgrade)) return ClickIn(c.windowWitchUpgrade, "Panel/Yes");
  const Ref<SceneObject>& window =
      IsShown(c.windowSmithUpgrade) ? c.windowSmithUpgrade : c.windowIsRealyUpgrade;
  if (!done_.count("step")) {
    done_.insert("step");
    for (const char* step : {"Panel/Stage/Plus", "Panel/Stage/More"}) {
      SceneObject* button = window->Find(step);
      if (button && button->activeInHierarchy() && Interactable(button) && ClickIn(window, step)) return true;
    }
  }
  done_.erase("step");
  if (ClickIn(window, "Panel/Yes")) return true;
  return ClickIn(window, "Panel/No");
}

bool RunPlayer::ActInFusion() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.windowGypsyUpgrade;
  const std::optional<std::array<int, 3>> fusion = FusibleRecords();
  if (fusion && !done_.count("deck-closed")) {
    for (int k = 0; k < 3; ++k) {
      // Slots that already hold their record are passed over, so each call presses the first slot
      // still wrong, and the fuse button is reached once all three match.
      if (StoredKeys::Get(StoredKeys::UpgradeGypsy(k)) == (*fusion)[k]) continue;
      return ClickIn(window, "Panel/Slot " + std::to_string(k));
    }
    SceneObject* fuse = window->Find("Panel/Fuse");
    if (Interactable(fuse) && ClickIn(window, "Panel/Fuse")) {
      done_.insert("forge-done");
      return true;
    }
  }
  // Reached when no three dice fuse, when the deck was closed without a pick, or when the fuse
  // button did not take the click.
  done_.insert("forge-done");
  return ClickIn(window, "Panel/Leave");
}

bool RunPlayer::ActInForgeEvents() {
  MovingDice& c = *Controller();
  for (const Ref<SceneObject>* window : {&c.windowSmith, &c.windowWitch, &c.windowGypsy}) {
    if (!IsShown(*window)) continue;
    // The first call tries to choose; a later one, or a choice that can't be clicked, leaves the
    // event.
    if (!done_.count("forge-choose")) {
      done_.insert("forge-choose");
      if (ClickIn(*window, "Panel/Choose")) return true;
    }
    return ClickIn(*window, "Panel/Leave");
  }
  return false;
}

bool RunPlayer::ActInFreeDice() {
  MovingDice& c = *Controller();
  const Ref<SceneObject>& window = c.windowTakeDice;
  if (!done_.count("free-die")) {
    done_.insert("free-die");
    // Only this one offer is tried; if its button can't be clicked, the window is left without a
    // die.
    const int first = std::uniform_int_distribution<int>(1, 3)(random_);
    if (ClickIn(window, "Panel/Offer " + std::to_string(first) + "/Take")) return true;
  }
  return ClickIn(window, "Panel/Leave");
}

bool RunPlayer::ActOnTutorial() {
  MovingDice& c = *Controller();
  for (const Ref<SceneObject>* panel : {&c.tutorialEnd, &c.tutorial}) {
    if (!*panel || !(*panel)->activeInHierarchy()) continue;
    // Walks the panel's tree with a stack in place of recursion. The last child pushed is the
    // first looked at, and a "GotIt" that can't be pressed is passed over while the search goes on
    // below and beside it.
    std::vector<SceneObject*> open{panel->get()};
    while (!open.empty()) {
      SceneObject* at = open.back();
      open.pop_back();
      if (at->name == "GotIt" && Interactable(at) && hands_->CanReach(*at))
        return ClickObject(*at, "tutorial: got it");
      for (int i = 0; i < at->transform().childCount(); ++i)
        open.push_back(&at->transform().GetChild(i)->gameObject());
    }
  }
  return false;
}

}  // namespace autoplay
