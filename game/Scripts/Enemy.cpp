/*
 * Carries an enemy through set-up, hits, status counters, recovery and death, and keeps its labels
 * and bars in step with its numbers. The plain calls mostly start a routine that changes the
 * numbers and then waits so the back bar trails the front one. Several routines can be under way
 * together, sharing life, armour, morale and the counters, so each reads these again after a wait.
 * Start must come first, because it records the maximums the bars divide by and the caps recovery
 * stops at. Status changes end in RefreshStatuses, which also refills morale, and the damage
 * routines end in Die when life is gone.
 */
#include "Scripts/Enemy.h"

#include <algorithm>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MaterialTweens.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::NextFrame;
using engine::Routine;
using engine::Wait;

namespace {

// The enemy's own UI punch.
constexpr engine::Vector3 kPunch{0.35f, 0.35f, 0.35f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 1;
// Bars: the front bar follows at once, the back bar trails.
constexpr float kFrontBarSeconds = 0.05f;
constexpr float kBackBarDelay = 0.2f;
constexpr float kBackBarSeconds = 0.2f;
// A deadly hit waits this long (two 0.2 s steps) before the death.
constexpr float kHitSettleSeconds = 0.2f;
constexpr engine::Color kDissolveDark{0.05f, 0.05f, 0.05f, 1};

// Labels, bars and scene objects are optional throughout: an unset reference skips the drawing
// while the numbers still change.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetFillNow(const engine::Ref<engine::ui::Image>& bar, float ratio) {
  if (bar) bar->SetFillAmount(ratio);
}

void TweenFill(const engine::Ref<engine::ui::Image>& bar, float ratio, float seconds) {
  if (bar) engine::Tweens::FillAmount(*bar, ratio, seconds).SetEase(Ease::Linear);
}

// A maximum of 0 gives an empty bar instead of a division by zero. The casts come before the
// division, since 15 / 60 in ints would be 0 and not 0.25.
float Ratio(int value, int maximum) {
  return maximum == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maximum);
}

}  // namespace

// --- set-up ---

void Enemy::Start() {
  // Recorded before PlanMoves runs below, so these copies hold the template's values whatever a
  // plan does to the working ones.
  valueAttackStart = valueAttack;
  valueArmorStart = valueArmor;
  valueHealStart = valueHeal;
  valueMoralHealStart = valueMoralHeal;
  SetLabel(nameTxt, RunTexts::Translated(nameLoc));
  SetLabel(discriptionTxt, RunTexts::Translated(discriptionLoc));
  moveTime = animationAttack.duration;
  // Life and morale are still the template's full values here, which makes them the caps for
  // HealRoutine and GainMoraleRoutine.
  curLife = allLife;
  curMoral = allMoral;

  // A hero that is already set stays when the scene has no such object or the object has no Hero
  // component.
  if (engine::SceneObject* heroObject = engine::World::Current().activeScene().Find("Hero")) {
    if (Hero* found = heroObject->GetComponent<Hero>()) hero = found;
  }
  if (!hero) engine::Log::Warning("Enemy " + gameObject().name + " found no Hero in the scene");

  const int difficulty = StoredKeys::Get(StoredKeys::MaxDifficult);
  // Only a stored 1 to 3 replaces the template's count; a stored 0 leaves it as it is.
  if (difficulty >= 1 && difficulty <= 3) difficultMoves = difficulty;

  // Needed before the fills below: with startLife still 0, Ratio would return 0 and a healthy
  // enemy would start with an empty bar.
  startLife = allLife;
  startMoral = allMoral;
  startArmor = allArmor;

  SetFillNow(allLifeSlider, LifeRatio());
  SetFillNow(lifeSliderBack, LifeRatio());
  SetFillNow(allMoralSlider, MoraleRatio());
  SetFillNow(moralSliderBack, MoraleRatio());
  RefreshLifeLabel();
  SetLabel(allArmorTxt, std::to_string(allArmor));
  RefreshMoraleLabel();
  if (allArmor > 0) Show(armorObj, true);

  // Comes after the hero, the difficulty and the start values, so a plan can read them. The call
  // is virtual, so a boss's own plan runs here.
  PlanMoves();
  RefreshStatuses();
  RefreshGold();
}

// The life test covers the 0.4 s between a deadly hit and Die(); isDying covers the dissolve,
// during which the object still exists.
bool Enemy::IsInFight() const {
  return !isDying && !IsDead() && !gameObject().isDestroyed();
}

// Finds the run controller through movingDice, or else through the hero's allDices. The result
// holds plain pointers that keep no enemy alive, so fetch it anew after a wait.
std::vector<Enemy*> Enemy::Allies() const {
  std::vector<Enemy*> allies;
  MovingDice* controller = movingDice.get();
  if (!controller && hero) controller = hero->allDices.get();
  if (!controller) {
    // Outside a fight (a lone enemy in a test scene) the enemy is its only ally.
    if (IsInFight()) allies.push_back(const_cast<Enemy*>(this));
    return allies;
  }
  for (const engine::Ref<Enemy>& entry : controller->allEnemies) {
    Enemy* enemy = entry.get();
    // Tested per entry, so an empty reference or a dying enemy still in the controller's list is
    // skipped.
    if (enemy && enemy->IsInFight()) allies.push_back(enemy);
  }
  return allies;
}

// --- labels and bars ---

float Enemy::LifeRatio() const {
  return Ratio(allLife, startLife);
}

float Enemy::MoraleRatio() const {
  return Ratio(allMoral, startMoral);
}

// Writes life over starting life, such as 12/40. The damage routines blank the label of a dead
// enemy, so they must call this before that.
void Enemy::RefreshLifeLabel() {
  SetLabel(allLifeTxt, std::to_string(allLife) + "/" + std::to_string(startLife));
}

void Enemy::RefreshMoraleLabel() {
  SetLabel(allMoralTxt, std::to_string(allMoral) + "/" + std::to_string(startMoral));
}

void Enemy::TweenLifeFront() {
  TweenFill(allLifeSlider, LifeRatio(), kFrontBarSeconds);
}

void Enemy::TweenLifeBack() {
  TweenFill(lifeSliderBack, LifeRatio(), kBackBarSeconds);
}

void Enemy::TweenMoraleFront() {
  TweenFill(allMoralSlider, MoraleRatio(), kFrontBarSeconds);
}

void Enemy::TweenMoraleBack() {
  TweenFill(moralSliderBack, MoraleRatio(), kBackBarSeconds);
}

// The child index relies on the template's layout; a missing group or child skips the punch.
void Enemy::Punch(const engine::Ref<engine::SceneObject>& group, int child) {
  if (!group) return;
  engine::SceneObject* target = group->GetChild(child);
  if (!target) return;
  engine::Tweens::PunchScale(target->transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

void Enemy::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Sounds go through the hero's sound manager, so an enemy without a hero is silent.
void Enemy::PlayHeroSound(const engine::AudioClipPtr& clip) const {
  if (hero && hero->soundManager) hero->soundManager->InstSound(clip);
}

// --- statuses ---

void Enemy::AddStatus(const engine::Ref<engine::SceneObject>& particles, int& counter, int n) {
  Show(particles, true);
  // Added before the refresh, which reads the counters to decide which icons show: a poison of 2
  // with n = 3 is drawn as 5.
  counter += n;
  RefreshStatuses();
}

void Enemy::AddPoison(int n) {
  AddStatus(particlesPoison, countPoison, n);
}

void Enemy::AddCold(int n) {
  // Cold uses the stun particles, the same ones MoraleDamageRoutine shows.
  AddStatus(particlesStun, countCold, n);
}

void Enemy::AddCurse(int n) {
  AddStatus(particlesCurse, countCurse, n);
}

void Enemy::AddFire(int n) {
  AddStatus(particlesFire, countFire, n);
}

void Enemy::AddWeak(int n) {
  AddStatus(particlesWeak, countWeak, n);
}

void Enemy::AddLightning(int n) {
  AddStatus(particlesLightning, countLight, n);
}

void Enemy::AddShield(int n) {
  // There are no shield particles, so this bypasses AddStatus.
  countShield += n;
  RefreshStatuses();
}

void Enemy::AddOneShield() {
  AddShield(1);
}

void Enemy::RefreshStatuses() {
  struct Status {
    int count;
    const engine::Ref<engine::ui::Text>& label;
    const engine::Ref<engine::SceneObject>& icon;
    const engine::Ref<engine::SceneObject>& effect;
  };
  // Built anew on each call so the counts are current; a new status needs a row here to be drawn
  // and to count towards anyShown.
  const Status statuses[] = {
      {countPoison, statusPoisonTxt, statusPoison, statusPoisonObject},
      {countCold, statusColdTxt, statusCold, statusColdObject},
      {countCurse, statusCurseTxt, statusCurse, statusCurseObject},
      {countShield, statusShieldTxt, statusShield, statusShieldObject},
      {countFire, statusFireTxt, statusFire, statusFireObject},
      {countLight, statusLightTxt, statusLight, statusLightObject},
      {countWeak, statusWeakTxt, statusWeak, statusWeakObject},
  };
  bool anyShown = false;
  for (const Status& status : statuses) {
    SetLabel(status.label, std::to_string(status.count));
    Show(status.icon, status.count > 0);
    Show(status.effect, status.count > 0);
    anyShown = anyShown || status.count > 0;
  }
  // The icons' bar is reached as the parent of the poison icon, and hides once no counter is above
  // 0.
  if (statusPoison && statusPoison->parent()) statusPoison->parent()->SetActive(anyShown);
  // Every refresh of the statuses refills the morale, a morale break included.
  StartRoutine(RestoreMoraleRoutine());
}

Routine Enemy::RestoreMoraleRoutine() {
  // This is how a morale break ends: at 0 morale, MoraleDamageRoutine calls AddCold, whose refresh
  // leads here and sets morale back to its cap. It also rewrites the label that was blanked just
  // before.
  allMoral = curMoral;
  RefreshMoraleLabel();
  TweenMoraleFront();
  co_await Wait(kBackBarDelay);
  TweenMoraleBack();
}

// --- damage ---

void Enemy::TakeDamage(int amount) {
  StartRoutine(TakeDamageRoutine(amount));
}

Routine Enemy::TakeDamageRoutine(int amount) {
  // Curse comes before shield, and each spends one charge per hit. A hit of 6 becomes 12 under a
  // curse alone; with a shield as well it ends at 0 and both charges are gone.
  if (countCurse > 0) {
    countCurse -= 1;
    amount *= 2;
    RefreshStatuses();
  }
  if (countShield > 0) {
    countShield -= 1;
    amount = 0;
    RefreshStatuses();
  }
  StartRoutine(PlayAnimationRoutine(animationHit));
  SetLabel(roundAttackTxt, "");
  Punch(armorObj, 1);
  // A negative amount would otherwise add life or armour.
  amount = std::max(amount, 0);
  // Armour is tested before the hit, so the virtual AbsorbDamage is entered only while some is
  // left.
  if (allArmor <= 0) {
    allLife -= amount;
  } else {
    AbsorbDamage(amount);
  }
  PlayHeroSound(getDamage);
  allLife = std::max(allLife, 0);
  RefreshLifeLabel();
  TweenLifeFront();
  // AbsorbDamage can leave armour below 0 after passing the excess on to life; it is brought back
  // to 0 before the label shows it.
  if (allArmor <= 0) {
    Show(armorObj, false);
    allArmor = 0;
  }
  SetLabel(allArmorTxt, std::to_string(allArmor));
  if (allLife <= 0) {
    allLife = 0;
    SetLabel(allLifeTxt, "");
  }
  // The numbers are settled by now; the waits only pace the back bar and the death. Life is read
  // again afterwards, and that value decides whether Die() runs.
  co_await Wait(kHitSettleSeconds);
  TweenLifeBack();
  co_await Wait(kHitSettleSeconds);
  if (allLife <= 0) Die();
}

void Enemy::AbsorbDamage(int amount) {
  // Armour 5 against a hit of 8 goes to -3, and adding that to life costs 3. The caller resets the
  // negative armour.
  allArmor -= amount;
  if (allArmor < 0) allLife += allArmor;
}

void Enemy::PiercingDamage(int amount) {
  StartRoutine(PiercingDamageRoutine(amount));
}

Routine Enemy::PiercingDamageRoutine(int amount) {
  // Curse and shield act as in TakeDamageRoutine, so a shield stops a piercing hit too.
  if (countCurse > 0) {
    countCurse -= 1;
    amount *= 2;
    RefreshStatuses();
  }
  if (countShield > 0) {
    countShield -= 1;
    amount = 0;
    RefreshStatuses();
  }
  PlayHeroSound(getDamage);
  StartRoutine(PlayAnimationRoutine(animationHit));
  SetLabel(roundAttackTxt, "");
  // Armour is neither asked nor spent: with 20 life and 5 armour, a hit of 8 leaves 12 life and 5
  // armour, where TakeDamageRoutine would leave 17 and 0.
  allLife -= std::max(amount, 0);
  RefreshLifeLabel();
  TweenLifeFront();
  if (allLife <= 0) {
    allLife = 0;
    SetLabel(allLifeTxt, "");
  }
  co_await Wait(kHitSettleSeconds);
  TweenLifeBack();
  co_await Wait(kHitSettleSeconds);
  if (allLife <= 0) Die();
}

// --- morale ---

void Enemy::TakeMoraleDamage(int amount) {
  StartRoutine(MoraleDamageRoutine(amount));
}

Routine Enemy::MoraleDamageRoutine(int amount) {
  co_await NextFrame();
  // A hit of 0 or less ends here, without sound, particles or animation.
  if (amount <= 0) co_return;
  PlayHeroSound(getDamageMoral);
  Show(particlesStun, true);
  StartRoutine(PlayAnimationRoutine(animationHit));
  LoseMorale(amount);
  co_await Wait(kBackBarDelay);
  TweenMoraleBack();
  co_await Wait(kHitSettleSeconds);
  // Tested only after the waits, so the emptied bar is seen before the refresh in AddCold refills
  // it.
  if (allMoral <= 0) {
    SetLabel(allMoralTxt, "");
    AddCold(1);
  }
}

void Enemy::LoseMorale(int amount) {
  allMoral -= amount;
  SetLabel(roundMoralTxt, "");
  // Clamped before drawing, so morale 5 less 8 shows as 0. The back bar and the break are left to
  // MoraleDamageRoutine.
  allMoral = std::max(allMoral, 0);
  RefreshMoraleLabel();
  TweenMoraleFront();
}

// --- recovery ---

void Enemy::Heal(int amount) {
  Show(particlesHeal, true);
  StartRoutine(HealRoutine(amount));
}

Routine Enemy::HealRoutine(int amount) {
  // Fire is checked as the cast begins, not when it lands. A burning enemy still plays the sound
  // and the punch but gains 0.
  if (countFire > 0) amount = 0;
  co_await Wait(sndCastOffset);
  // The hero is tested here because the clip itself is read from it, before PlayHeroSound can make
  // its own test.
  if (hero) PlayHeroSound(hero->getHealth);
  Punch(lifeObj, 2);
  // Stops at the cap: 35 of 40 healed by 10 ends at 40.
  allLife = std::min(allLife + amount, curLife);
  RefreshLifeLabel();
  TweenLifeFront();
  co_await Wait(kBackBarDelay);
  TweenLifeBack();
}

void Enemy::GainArmor(int amount) {
  Show(particlesArmor, true);
  StartRoutine(GainArmorRoutine(amount));
}

Routine Enemy::GainArmorRoutine(int amount) {
  if (countFire > 0) amount = 0;
  co_await Wait(sndCastOffset);
  if (hero) PlayHeroSound(hero->getArmor);
  Punch(armorObj, 1);
  // Unlike life and morale, armour has no cap and can grow past startArmor.
  allArmor += amount;
  Show(armorObj, allArmor > 0);
  SetLabel(allArmorTxt, std::to_string(allArmor));
}

void Enemy::GainMorale(int amount) {
  Show(particlesMoral, true);
  StartRoutine(GainMoraleRoutine(amount));
}

Routine Enemy::GainMoraleRoutine(int amount) {
  if (countFire > 0) amount = 0;
  co_await Wait(sndCastOffset);
  if (hero) PlayHeroSound(hero->getHealth);
  Punch(moralObj, 2);
  allMoral = std::min(allMoral + amount, curMoral);
  RefreshMoraleLabel();
  TweenMoraleFront();
  co_await Wait(kBackBarDelay);
  TweenMoraleBack();
}

// --- death ---

void Enemy::Die() {
  // Several routines can reach a death (the killing hit, a poison tick, a turn): only the first acts, so
  // the reward is paid once and the dissolve starts once.
  if (isDying) return;
  // Set before anything else, so IsInFight() is false and Allies() leaves this enemy out during
  // the dissolve.
  isDying = true;
  if (goldValue > 0) {
    if (movingDice) {
      movingDice->AddGold(goldValue, goldObg ? &goldObg->transform() : &transform());
    } else {
      engine::Log::Warning("Enemy " + gameObject().name + " died outside a fight; its gold goes nowhere");
    }
  }
  Show(goldObg, false);
  Show(canvas, false);
  StartRoutine(DissolveRoutine());
}

Routine Enemy::DissolveRoutine() {
  // The tweens below change the material itself, so each enemy works on its own; otherwise enemies
  // sharing dissapearMaterial would dissolve together.
  dissolveMaterial =
      dissapearMaterial ? dissapearMaterial->Copy("dissapear") : engine::Material::Create("dissapear");
  if (anim && startMaterial) anim->materialOverrides.Set(startMaterial, dissolveMaterial);
  // Lets the hit animation play out before the figure starts to fade.
  co_await Wait(animationHit.duration);
  if (movingDice) movingDice->PlayEnemyDeathSound();
  engine::Tweens::MaterialFloat(*dissolveMaterial, std::string(engine::MaterialProperties::kDissolve), 0,
                                dissapearTime);
  // The darkening takes a third of the dissolve: with 1 s in all, the figure is dark after about
  // 0.33 s.
  engine::Tweens::MaterialColor(*dissolveMaterial, std::string(engine::MaterialProperties::kTint),
                                kDissolveDark, dissapearTime / 3);
  co_await Wait(dissapearTime);
  engine::Destroy(gameObject());
}

void Enemy::MoveBack() {
  engine::Log::Info("Move back");
  // Turned to face the other way (the figure is flat, so a half turn about y is a mirror in x).
  transform().localScale.x = -transform().localScale.x;
  if (anim) anim->facing = {-anim->facing.x, anim->facing.y};
  // The walk is set for 3 s, but DestroyLaterRoutine removes the object after 2, so about 6.7 of
  // the 10 units are covered.
  engine::Tweens::Move(transform(), transform().position() + engine::Vector3{10, 0, 0}, 3)
      .SetEase(Ease::Linear);
  Show(canvas, false);
  StartRoutine(DestroyLaterRoutine());
}

Routine Enemy::DestroyLaterRoutine() {
  co_await Wait(2);
  engine::Destroy(gameObject());
}

// --- gold ---

void Enemy::RefreshGold() {
  // Only hides the object; gold rising above 0 later does not show it again.
  if (goldValue <= 0) Show(goldObg, false);
  SetLabel(goldTxt, std::to_string(goldValue));
}

void Enemy::ReduceGold(int n) {
  // Not clamped: 3 less 5 leaves -2, which hides the gold object and makes Die() pay nothing.
  goldValue -= n;
  RefreshGold();
}

// --- small operations ---

Routine Enemy::PlayAnimationRoutine(engine::AnimationReference animation) {
  // Plays once on track 0, then returns to the looping idle after the stated duration. The
  // animation is taken by value, so the routine still has it after the wait.
  if (anim) anim->SetAnimation(0, animation.name, false);
  co_await Wait(animation.duration);
  if (anim) anim->SetAnimation(0, animationIdle.name, true);
}

void Enemy::TintMoveLabel(engine::SceneObject& icon, engine::Color colour, engine::Color outline) {
  engine::SceneObject* numberObject = icon.GetChild(0);
  if (!numberObject) return;
  if (auto* number = numberObject->GetComponent<engine::ui::Text>()) {
    number->color = colour;
    number->outlineColor = outline;
  }
}

bool Enemy::HasMove(AttackTypeMove kind) const {
  return std::find(attackMoves.begin(), attackMoves.end(), kind) != attackMoves.end();
}
