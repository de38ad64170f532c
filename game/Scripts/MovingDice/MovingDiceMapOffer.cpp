// The end window after a boss: the new sub-class along the tree of sub-classes, and the way on to the next
// map level; after a defeat or the third boss the hero as he stands and only the way back to the menu.
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

using Warrior = Hero::WarriorType;

// PrepareEndWindow reads the stored boss count, the map level and the hero's raidEnded, then takes
// one of two paths. A lost or won run gets ShowEndResult and the menu button. Otherwise
// OfferNewHeroChoices puts a pair of sub-classes into newHeroChoice1 and newHeroChoice2, where 0
// means no offer. The two select methods store one of the pair and can be pressed in turn until
// CloseSelectNewHero raises leavingEndWindow, stores the next map level and starts the return to
// the map.
constexpr int kLastMapLevel = 2;
// The run is won with the third boss.
constexpr int kBossesOfARun = 3;
constexpr int kWarriorSubClasses = 7;
constexpr float kFallenHeroAlpha = 0.4f;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowEntry(const std::vector<engine::Ref<engine::SceneObject>>& list, int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(list.size())) Show(list[index], shown);
}

// Only the upper bound is tested, so index must not be negative; the calls here pass 0 and 1.
void SetLabel(const std::vector<engine::Ref<engine::ui::Text>>& labels, int index, const std::string& text) {
  if (index < static_cast<int>(labels.size()) && labels[index]) labels[index]->text = text;
}

std::string EntryOr(const std::vector<std::string>& keys, int index) {
  return index >= 0 && index < static_cast<int>(keys.size()) ? RunTexts::Translated(keys[index])
                                                             : std::string();
}

// The stored sub-class, checked.
int StoredSubClass() {
  const int stored = StoredKeys::Get(StoredKeys::HeroLevel);
  // Accepts 0 to 6. A stored 7 or -1 is logged and read as 0, while the stored value itself is
  // left as it was.
  if (stored >= 0 && stored < kWarriorSubClasses) return stored;
  engine::Log::Warning("stored \"HeroLevel\" " + std::to_string(stored) +
                       " is not a sub-class; rookie is used");
  return 0;
}

}  // namespace

// Writes first and second only when it returns true. For a sub-class at the end of a branch, such
// as inquisitor, they keep what the caller put there, so the caller has to set them beforehand.
bool MovingDice::WarriorSuccessors(int subClass, int& first, int& second) {
  switch (static_cast<Warrior>(subClass)) {
    case Warrior::rookie:
      first = static_cast<int>(Warrior::paladin), second = static_cast<int>(Warrior::knight);
      return true;
    case Warrior::paladin:
      first = static_cast<int>(Warrior::inquisitor), second = static_cast<int>(Warrior::light_bringer);
      return true;
    case Warrior::knight:
      first = static_cast<int>(Warrior::shield_carrier), second = static_cast<int>(Warrior::dark_knight);
      return true;
    default:
      return false;
  }
}

// The inverse of WarriorSuccessors: a new branch has to be entered in both, or a repeated offer
// would show the wrong pair. The rookie has no parent and gets itself back.
int MovingDice::WarriorParent(int subClass) {
  switch (static_cast<Warrior>(subClass)) {
    case Warrior::paladin:
    case Warrior::knight:
      return static_cast<int>(Warrior::rookie);
    case Warrior::inquisitor:
    case Warrior::light_bringer:
      return static_cast<int>(Warrior::paladin);
    case Warrior::shield_carrier:
    case Warrior::dark_knight:
      return static_cast<int>(Warrior::knight);
    default:
      return static_cast<int>(Warrior::rookie);
  }
}

// Counts the steps from the rookie: paladin's parent is the rookie, which gives 1; inquisitor's
// parent is paladin, which gives 2. Numbers outside the tree count as 0. A third level of
// sub-classes would also come out as 2 here.
int MovingDice::WarriorTier(int subClass) {
  if (subClass <= 0 || subClass >= kWarriorSubClasses) return 0;
  return WarriorParent(subClass) == static_cast<int>(Warrior::rookie) ? 1 : 2;
}

void MovingDice::OfferNewHeroChoices() {
  for (int i = 0; i < static_cast<int>(animatorWarrior_1.size()); ++i) {
    ShowEntry(animatorWarrior_1, i, false);
    ShowEntry(animatorWarrior_2, i, false);
  }
  // Clears the pair of an earlier window, so that the select methods ignore a press when nothing
  // is offered this time.
  newHeroChoice1 = newHeroChoice2 = 0;
  bool offered = false;
  if (hero && hero->heroType == Hero::HeroType::warrior) {
    const int subClass = StoredSubClass();
    // A boss is one step along the tree. A sub-class already as far along as the bosses beaten was chosen at
    // this offer before the run was left: the same pair is shown again, never the next one.
    const int bosses = StoredKeys::Get(StoredKeys::BossDeath);
    // With one boss beaten, a stored paladin has tier 1 >= 1, so the base is the rookie and
    // paladin and knight come up again. With two beaten, 1 < 2 keeps paladin as the base and
    // offers inquisitor and light_bringer.
    const int base = WarriorTier(subClass) >= bosses && subClass != 0 ? WarriorParent(subClass) : subClass;
    offered = WarriorSuccessors(base, newHeroChoice1, newHeroChoice2);
    if (offered) {
      ShowEntry(animatorWarrior_1, newHeroChoice1, true);
      ShowEntry(animatorWarrior_2, newHeroChoice2, true);
      SetLabel(newHeroName, 0, EntryOr(nameWarrior, newHeroChoice1));
      SetLabel(newHeroName, 1, EntryOr(nameWarrior, newHeroChoice2));
      SetLabel(newHeroAbilityDiscription, 0, EntryOr(discriptionWarriorLoc, newHeroChoice1));
      SetLabel(newHeroAbilityDiscription, 1, EntryOr(discriptionWarriorLoc, newHeroChoice2));
    }
    // On a repeated offer the stored sub-class equals one of the pair and is marked as selected;
    // on a fresh offer neither matches and both are marked as open.
    const bool firstTaken = offered && subClass == newHeroChoice1;
    const bool secondTaken = offered && subClass == newHeroChoice2;
    ShowEntry(newHeroSelect, 0, firstTaken);
    ShowEntry(newHeroClose, 0, !firstTaken);
    ShowEntry(newHeroSelect, 1, secondTaken);
    ShowEntry(newHeroClose, 1, !secondTaken);
  }
  // Nothing new to offer (a mage, or a sub-class at the end of its branch): the sub-class stays.
  Show(endOffer, offered);
  if (soundManager) soundManager->InstSound(windowOpen);
}

// Updates the stored key and the live hero together so that they agree. Testing for 0 is enough to
// detect a missing offer, because the rookie is never a successor.
void MovingDice::SelectNewHero_1() {
  if (leavingEndWindow || newHeroChoice1 == 0) return;
  if (soundManager) soundManager->InstSound(click);
  StoredKeys::Set(StoredKeys::HeroLevel, newHeroChoice1);
  if (hero) hero->warriorType = static_cast<Warrior>(newHeroChoice1);
  ShowEntry(newHeroSelect, 0, true);
  ShowEntry(newHeroClose, 0, false);
  ShowEntry(newHeroSelect, 1, false);
  ShowEntry(newHeroClose, 1, true);
}

void MovingDice::SelectNewHero_2() {
  if (leavingEndWindow || newHeroChoice2 == 0) return;
  if (soundManager) soundManager->InstSound(click);
  StoredKeys::Set(StoredKeys::HeroLevel, newHeroChoice2);
  if (hero) hero->warriorType = static_cast<Warrior>(newHeroChoice2);
  // Both slots are set on every press, so changing from the first choice to the second leaves only
  // one marked.
  ShowEntry(newHeroSelect, 0, false);
  ShowEntry(newHeroClose, 0, true);
  ShowEntry(newHeroSelect, 1, true);
  ShowEntry(newHeroClose, 1, false);
}

void MovingDice::CloseSelectNewHero() {
  if (leavingEndWindow) return;
  const int mapLevel = CheckedMapLevel();
  // The same two limits decide runWon in PrepareEndWindow and have to change together with it. The
  // refusal comes before leavingEndWindow is raised, so the window still reacts afterwards.
  if (mapLevel >= kLastMapLevel || StoredKeys::Get(StoredKeys::BossDeath) >= kBossesOfARun) {
    engine::Log::Warning("the run is won: there is no next map level, only the way back to the menu");
    return;
  }
  // Raised before the level is stored: a second press would otherwise move it on twice, from 0 to
  // 2 instead of 1.
  leavingEndWindow = true;
  if (soundManager) soundManager->InstSound(click);
  // The keys are written before BuildMapRoutine starts, so that it runs with the new level and
  // with the map and hero positions already reset to 0.
  StoredKeys::Set(StoredKeys::MapLevel, mapLevel + 1);
  StoredKeys::Set(StoredKeys::Map, 0);
  StoredKeys::Set(StoredKeys::MapPosHero, 0);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, 0);
  StartRoutine(BuildMapRoutine());
  if (soundManager) soundManager->InstSound(windowClose);
  if (hero && hero->windowLose) CloseWindow(*hero->windowLose);
  StartRoutine(ReturnToMapRoutine());
}

void MovingDice::ShowEndResult(bool defeat) {
  ShowHeroFigure(endWarriorFigures, endMageFigures);
  // The fallen hero is drawn faint; the hero who won the run in full.
  for (const auto* figures : {&endWarriorFigures, &endMageFigures}) {
    for (const auto& figure : *figures) {
      // The full alpha is set explicitly, since a figure faded by an earlier defeat would
      // otherwise stay faint.
      if (auto* image = figure ? figure->GetComponent<engine::ui::Image>() : nullptr)
        image->color.a = defeat ? kFallenHeroAlpha : 1;
    }
  }
  const int mapLevel = CheckedMapLevel();
  if (endLevelName && mapLevel < static_cast<int>(mapLevelNames.size()))
    endLevelName->text = RunTexts::Translated(mapLevelNames[mapLevel]);
}

void MovingDice::PrepareEndWindow() {
  leavingEndWindow = false;
  const bool defeat = hero && hero->raidEnded;
  // Defeat takes precedence: a hero who falls on map level 2 gets the defeat title although the
  // level limit is met. A missing hero counts as not defeated.
  const bool runWon = !defeat && (StoredKeys::Get(StoredKeys::BossDeath) >= kBossesOfARun ||
                                  CheckedMapLevel() >= kLastMapLevel);
  if (endTitle) {
    endTitle->text = RunTexts::Translated(defeat   ? "Map.endDefeat"
                                          : runWon ? "Map.endRunWon"
                                                   : "Map.endBossWon");
  }
  Show(endResult, defeat || runWon);
  if (defeat || runWon) {
    ShowEndResult(defeat);
    Show(endOffer, false);
    Show(endGoOnButton, false);
    Show(endMenuButton, true);
    return;
  }
  OfferNewHeroChoices();
  Show(endGoOnButton, true);
  Show(endMenuButton, false);
}
