/*
 * Keeps the hero's life, armour and status counters, together with the labels, bars and icons that
 * show them. Awake chooses the figure, animations and maximum life of the stored sub-class, and
 * Start relies on that maximum when it restores the stored life. TakeDamage, Heal and GainArmor do
 * their work in routines; the latter two change the numbers only after a delay, so a caller cannot
 * count on the new values right after the call. Values from the save store are checked against the
 * scene's lists and limits before they serve as an index or as life.
 */
#include "Scripts/Hero.h"

#include <algorithm>
#include <array>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/SoundManager.h"
#include "Scripts/UseItem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiTweens.h"

using engine::Log;
using engine::Ref;
using engine::Routine;

namespace {

// Sub-classes per class: a stored HeroLevel must lie below the number for its class before it is
// cast to WarriorType or MageType.
constexpr int kWarriorSubClasses = 7;
constexpr int kMageSubClasses = 1;
constexpr int kStartSlots = 3;

// Entry `index` of a per-sub-class list, or an empty value with a log line when the scene gave none.
template <typename T>
T EntryOrEmpty(const std::vector<T>& list, int index, const char* listName) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  Log::Error(std::string("hero: ") + listName + " has no entry " + std::to_string(index));
  return T{};
}

// A reference the scene left empty is skipped, so callers need no check of their own.
void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void Hero::Awake() {
  ChooseSubClass();
}

void Hero::ChooseSubClass() {
  const bool mage = heroType == HeroType::mage;
  // For any other class nothing is chosen, and maximum life, figure and animations stay as they
  // were.
  if (!mage && heroType != HeroType::warrior) return;
  const int subClasses = mage ? kMageSubClasses : kWarriorSubClasses;
  const auto& figures = mage ? allMage : allWarrior;
  int index = StoredKeys::Get(StoredKeys::HeroLevel);
  // The scene's list can be shorter than the class allows: with 5 warrior figures, a stored 6 is
  // refused although it is below 7.
  if (index < 0 || index >= subClasses || index >= static_cast<int>(figures.size())) {
    Log::Error("hero: stored HeroLevel " + std::to_string(index) + " is not a sub-class of this class; " +
               "using the first one");
    index = 0;
  }
  // The lists of a class run in parallel: entry `index` of each belongs to the same sub-class.
  // Only the figure list was measured above, so the others may still lack the entry and then give
  // an empty value.
  if (mage) {
    allLife = mageLife;
    skeleton = EntryOrEmpty(allMage, index, "allMage");
    mageType = static_cast<MageType>(index);
    dissolveMaterial = EntryOrEmpty(dissapearMaterialsMage, index, "dissapearMaterialsMage");
    baseMaterial = EntryOrEmpty(startMaterialsMage, index, "startMaterialsMage");
    animationIdle = EntryOrEmpty(animationIdleMage, index, "animationIdleMage");
    animationCast = EntryOrEmpty(animationCastMage, index, "animationCastMage");
    animationHit = EntryOrEmpty(animationHitMage, index, "animationHitMage");
    animationAttack = EntryOrEmpty(animationAttackMage, index, "animationAttackMage");
  } else {
    allLife = warriorLife;
    skeleton = EntryOrEmpty(allWarrior, index, "allWarrior");
    warriorType = static_cast<WarriorType>(index);
    dissolveMaterial = EntryOrEmpty(dissapearMaterialsWarrior, index, "dissapearMaterialsWarrior");
    baseMaterial = EntryOrEmpty(startMaterialsWarrior, index, "startMaterialsWarrior");
    animationIdle = EntryOrEmpty(animationIdleWarrior, index, "animationIdleWarrior");
    animationCast = EntryOrEmpty(animationCastWarrior, index, "animationCastWarrior");
    animationHit = EntryOrEmpty(animationHitWarrior, index, "animationHitWarrior");
    animationAttack = EntryOrEmpty(animationAttackWarrior, index, "animationAttackWarrior");
  }
  // Nothing here hides the other figures, so they are expected to start inactive.
  if (skeleton) skeleton->gameObject().SetActive(true);
}

void Hero::Start() {
  // Full life is the starting point, and only a stored value from 1 to allLife replaces it.
  curLife = allLife;
  const int storedLife = StoredKeys::Get(StoredKeys::Life);
  if (storedLife > allLife) {
    Log::Error("hero: stored Life " + std::to_string(storedLife) + " is above the maximum " +
               std::to_string(allLife) + "; using the maximum");
  } else if (storedLife < 0) {
    Log::Error("hero: stored Life " + std::to_string(storedLife) + " is below 0; using full life");
  } else if (storedLife != 0) {
    curLife = storedLife;
  }
  ShowLife();
  SetText(allArmorTxt, std::to_string(allArmor));
  // Both bars are set directly, without a tween, so the scene opens on the restored life instead
  // of sliding towards it.
  if (lifeSlider) lifeSlider->SetFillAmount(LifeFraction());
  if (lifeSliderBack) lifeSliderBack->SetFillAmount(LifeFraction());
  SetShown(armorObj, allArmor > 0);
  SetUpInventory();
  RefreshStatuses();
}

void Hero::SetUpInventory() {
  // Slots are written only while the count is 0, so later loads in the same run keep the potions
  // already held.
  if (StoredKeys::Get(StoredKeys::InventoryCount) == 0) {
    StoredKeys::Set(StoredKeys::InventoryCount, kStartSlots);
    for (int slot = 0; slot < kStartSlots; ++slot) {
      StoredKeys::Set(StoredKeys::InventoryItem(slot), std::string(UseItem::kEmptyName));
    }
  }
  // Read again because the block above may just have changed it.
  int count = StoredKeys::Get(StoredKeys::InventoryCount);
  const int slots = static_cast<int>(allItems.size());
  if (count < 0 || count > slots) {
    Log::Error("hero: stored InventoryCount " + std::to_string(count) + " does not fit the " +
               std::to_string(slots) + " potion slots; showing " +
               std::to_string(std::clamp(count, 0, slots)));
    // Only the local count is limited, which keeps the loop inside allItems; the stored one is
    // left alone. A stored 5 with 3 slots shows 3.
    count = std::clamp(count, 0, slots);
  }
  for (int slot = 0; slot < count; ++slot) {
    if (allItems[slot]) allItems[slot]->gameObject().SetActive(true);
  }
}

float Hero::LifeFraction() const {
  // Without a maximum the bar is empty, and the division by zero is avoided.
  if (allLife <= 0) return 0;
  // Both are cast first because an integer division would give 0 for any life below the maximum;
  // 30 of 40 gives 0.75.
  return static_cast<float>(curLife) / static_cast<float>(allLife);
}

// Redraws every listed status from its counter, so it has to run after a counter changes. The four
// arrays run in parallel: position i must mean the same status in each, and a new status needs an
// entry at the same place in all of them.
void Hero::RefreshStatuses() {
  const std::array<int, 7> counters = {countPoison, countCold,  countCurse, countShield,
                                       countFire,   countLight, countWeak};
  const std::array<const Ref<engine::ui::Text>*, 7> labels = {
      &statusPoisonTxt, &statusColdTxt,  &statusCurseTxt, &statusShieldTxt,
      &statusFireTxt,   &statusLightTxt, &statusWeakTxt};
  const std::array<const Ref<engine::ui::Image>*, 7> icons = {
      &statusPoison, &statusCold, &statusCurse, &statusShield, &statusFire, &statusLight, &statusWeak};
  const std::array<const Ref<engine::SceneObject>*, 7> objects = {
      &statusPoisonObject, &statusColdObject,  &statusCurseObject, &statusShieldObject,
      &statusFireObject,   &statusLightObject, &statusWeakObject};
  bool anyShown = false;
  engine::Transform* bar = nullptr;
  for (size_t i = 0; i < counters.size(); ++i) {
    const bool shown = counters[i] > 0;
    SetText(*labels[i], std::to_string(counters[i]));
    if (const auto& icon = *icons[i]) {
      icon->gameObject().SetActive(shown);
      // The icons are taken to share one parent, so the first icon present supplies the bar.
      if (!bar) bar = icon->transform().parent();
    }
    SetShown(*objects[i], shown);
    anyShown = anyShown || shown;
  }
  if (bar) {
    // The tween lasts 0 seconds: the bar goes straight to full size when some status is shown and
    // to nothing when none is.
    engine::Tweens::Scale(*bar, anyShown ? engine::Vector3(1, 1, 0) : engine::Vector3(0, 0, 0), 0);
  }
}

void Hero::ShowParticles(const Ref<engine::SceneObject>& particles) {
  SetShown(particles, true);
}

// The counter comes by reference, so one body serves several statuses. The particles show whatever
// n is, while the icon appears only if the new total is above 0.
void Hero::AddStatus(const engine::Ref<engine::SceneObject>& particles, int& counter, int n) {
  ShowParticles(particles);
  counter += n;
  RefreshStatuses();
}

void Hero::AddPoison(int n) {
  AddStatus(particlesPoison, countPoison, n);
}

void Hero::AddCold(int n) {
  AddStatus(particlesStun, countCold, n);
}

void Hero::AddCurse(int n) {
  AddStatus(particlesCurse, countCurse, n);
}

// Shows no particles, which is why it does not go through AddStatus.
void Hero::AddShield(int n) {
  countShield += n;
  RefreshStatuses();
}

void Hero::AddFire(int n) {
  AddStatus(particlesFire, countFire, n);
}

void Hero::AddWeak(int n) {
  AddStatus(particlesWeak, countWeak, n);
}

void Hero::AddLightning(int n) {
  AddStatus(particlesLightning, countLight, n);
}

// Clears six counters and leaves countShield and countSpikes alone. The counters drop at once but
// the icons follow after kCleanRefreshDelay, unless another status change redraws them sooner.
void Hero::CleanDebuffs() {
  ShowParticles(particlesClean);
  countCurse = 0;
  countWeak = 0;
  countPoison = 0;
  countCold = 0;
  countFire = 0;
  countLight = 0;
  StartRoutine(RefreshStatusesLaterRoutine());
}

Routine Hero::RefreshStatusesLaterRoutine() {
  co_await engine::Wait(kCleanRefreshDelay);
  RefreshStatuses();
}

void Hero::PlayClip(const engine::AudioClipPtr& clip) {
  if (soundManager) soundManager->InstSound(clip);
}

void Hero::PlayRandomClip(const std::vector<engine::AudioClipPtr>& clips) {
  if (clips.empty()) return;
  PlayClip(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

void Hero::PunchScale(const Ref<engine::SceneObject>& target) {
  if (!target) return;
  engine::Tweens::PunchScale(target->transform(),
                             engine::Vector3(kPunchStrength, kPunchStrength, kPunchStrength), kPunchSeconds,
                             kPunchVibrato, kPunchElasticity);
}

void Hero::ShowLife() {
  SetText(allLifeTxt, std::to_string(curLife) + "/" + std::to_string(allLife));
}

void Hero::TweenFrontBar() {
  if (lifeSlider) {
    engine::Tweens::FillAmount(*lifeSlider, LifeFraction(), kFrontBarSeconds).SetEase(engine::Ease::Linear);
  }
}

// The fraction is read after the delay, so the bar heads for the life of that moment, including
// any hit or heal that came in between.
Routine Hero::BackBarRoutine() {
  co_await engine::Wait(kBackBarDelay);
  if (lifeSliderBack) {
    engine::Tweens::FillAmount(*lifeSliderBack, LifeFraction(), kBackBarSeconds)
        .SetEase(engine::Ease::Linear);
  }
}

void Hero::HideArmorIndicators() {
  SetShown(armorObj2, false);
  SetShown(armorObj, false);
}

void Hero::TakeDamage(int n) {
  StartRoutine(TakeDamageRoutine(n));
}

// The order decides the result: a curse doubles the hit, a shield then cancels it, and armour
// meets what is left. A hit of 6 on a cursed and shielded hero becomes 12, then 0, and uses up one
// of each counter. Even a hit of 0 goes on to the sound and the hit animation.
Routine Hero::TakeDamageRoutine(int n) {
  // A negative hit would heal past the maximum; it counts as a hit of 0.
  n = std::max(n, 0);
  if (countCurse > 0) {
    countCurse -= 1;
    n *= 2;
    RefreshStatuses();
  }
  if (countShield > 0) {
    countShield -= 1;
    n = 0;
    RefreshStatuses();
  }
  if (allArmor <= 0) {
    PlayRandomClip(getDamageHealth);
    curLife -= n;
  } else if (heroType == HeroType::mage) {
    // A mage's armour blocks a hit it covers whole and is never spent.
    if (allArmor >= n) {
      PlayRandomClip(getDamageBlock);
    } else {
      // A hit above a mage's armour goes through whole: 8 against armour 5 costs 8 life, and the
      // armour stays at 5.
      PlayRandomClip(getDamageHealth);
      curLife -= n;
    }
  } else {
    PlayRandomClip(getDamageBlock);
    allArmor -= n;
    // Armour below 0 is the part of the hit it did not cover: 8 against armour 5 leaves -3, so
    // life drops by 3. The negative rest is set back to 0 further down.
    if (allArmor < 0) curLife += allArmor;
  }
  StartRoutine(PlayAnimationRoutine(animationHit));
  ShowLife();
  TweenFrontBar();
  SetText(allArmorTxt, std::to_string(allArmor));
  if (curLife <= 0) {
    curLife = 0;
    // Replaces the text ShowLife has just written, so a hero without life shows an empty label.
    SetText(allLifeTxt, "");
  }
  if (allArmor <= 0) {
    HideArmorIndicators();
    allArmor = 0;
    SetText(allArmorTxt, "0");
  }
  co_await engine::Wait(kBackBarDelay);
  if (lifeSliderBack) {
    engine::Tweens::FillAmount(*lifeSliderBack, LifeFraction(), kBackBarSeconds)
        .SetEase(engine::Ease::Linear);
  }
  co_await engine::Wait(kBackBarSeconds);
  // Tested only after the waits, so the back bar has time to run down first, and a heal that lands
  // in the meantime still keeps the raid going.
  if (curLife <= 0) EndRaid();
}

void Hero::Heal(int n) {
  ShowParticles(particlesHeal);
  StartRoutine(PlayAnimationRoutine(animationCast));
  StartRoutine(HealRoutine(n));
}

Routine Hero::HealRoutine(int n) {
  co_await engine::Wait(sndCastOffset);
  PlayClip(getHealth);
  PunchScale(lifeImg);
  // Limited to the maximum: 35 of 40 healed by 10 gives 40.
  curLife = std::min(curLife + n, allLife);
  ShowLife();
  TweenFrontBar();
  PlayClip(getHealthPunch);
  co_await BackBarRoutine();
}

void Hero::GainArmor(int n) {
  // With n at 0 or below the particles, animation and sound are left out, but the routine still
  // adds n, so a negative value takes armour away.
  if (n > 0) {
    ShowParticles(particlesArmor);
    StartRoutine(PlayAnimationRoutine(animationCast));
  }
  StartRoutine(GainArmorRoutine(n));
}

Routine Hero::GainArmorRoutine(int n) {
  co_await engine::Wait(sndCastOffset);
  if (n > 0) PlayClip(getArmor);
  PunchScale(shieldImg);
  allArmor += n;
  // This only ever switches armorObj2 on; HideArmorIndicators switches it off once a hit leaves no
  // armour.
  if (allArmor > 0) SetShown(armorObj2, true);
  SetShown(armorObj, allArmor > 0);
  SetText(allArmorTxt, std::to_string(allArmor));
}

void Hero::SetArmor(int n) {
  allArmor = n;
  SetShown(armorObj, false);
  SetText(allArmorTxt, std::to_string(n));
}

void Hero::AddSpikes(int n) {
  if (n > 0) ShowParticles(particlesSpikes);
  countSpikes += n;
  RefreshStatuses();
}

Routine Hero::PlayAnimationRoutine(engine::AnimationReference animation) {
  // Starts only from the idle animation: a request made while another one plays is dropped, not
  // queued. A hit during a cast therefore changes the numbers without showing the hit animation.
  if (skeleton && skeleton->AnimationName() == animationIdle.name) {
    skeleton->loop = false;
    skeleton->SetAnimationName(animation.name);
    co_await engine::Wait(animation.duration);
    // Checked again because the figure may have gone during the wait.
    if (skeleton) {
      skeleton->loop = true;
      skeleton->SetAnimationName(animationIdle.name);
    }
  }
  co_await engine::NextFrame();
}

void Hero::ReturnToStartPosition() {
  if (!startPosHero) return;
  engine::Tweens::Move(transform(), startPosHero->position(), 0.5f).SetEase(engine::Ease::Linear);
}

int Hero::GetScoreForLevel() {
  const int level = StoredKeys::Get(StoredKeys::GameLevel);
  // A level outside the list counts 0 instead of reading past its end. A GameLevel never written
  // reads as 0 and so takes the first entry.
  if (level < 0 || level >= static_cast<int>(scoreForLevel.size())) {
    Log::Error("hero: stored GameLevel " + std::to_string(level) + " has no level score; counting 0");
    levelScore = 0;
  } else {
    levelScore = scoreForLevel[level];
  }
  return levelScore;
}

int Hero::GetRunScore() {
  // Worked out afresh from the store, so repeated calls do not add up. Battles and bosses are
  // weighted by the scene's scores, and each gold piece counts 1: 3 easy battles at 10, 1 hard at
  // 25 and 40 gold give 95 when the other values are 0.
  runScore = StoredKeys::Get(StoredKeys::GameScore) +
             StoredKeys::Get(StoredKeys::BattleEasy) * scoreBattleEasy +
             StoredKeys::Get(StoredKeys::BattleHard) * scoreBattleHard +
             StoredKeys::Get(StoredKeys::BossDeath) * scoreBattleBoss + StoredKeys::Get(StoredKeys::Gold);
  return runScore;
}
