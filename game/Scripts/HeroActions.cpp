/*
 * Spreads status effects over the enemies still in the fight, moves a pressed pick-up into the
 * inventory, frames the camera for an attack and plays out the end of a run. The mass effects
 * share one walk over the controller's enemy list. The zoom functions start tweens and short
 * routines and return at once, so a caller that needs the finished framing has to wait for it
 * itself. EndRaid stores its result first, then hands over to a routine that halts the fight,
 * dissolves the figure and opens the lose window.
 */
#include <string>
#include <vector>

#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/PickUp.h"
#include "Scripts/SoundManager.h"
#include "Scripts/UseItem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MaterialTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/world2d/WorldTweens.h"

using engine::Log;
using engine::Ref;
using engine::Routine;

namespace {

constexpr float kAttackBlurRadius = 3.5f;
constexpr float kAttackCameraY = -1;
constexpr float kVignetteSeconds = 0.2f;
const engine::Color kDissolvedTint{0.05f, 0.05f, 0.05f, 1};

// The fight's enemies that can still be acted on, as handles taken now: an enemy that dies or is destroyed
// while the caller walks the list reads empty instead of dangling.
std::vector<Ref<Enemy>> EnemiesInFight(const Ref<MovingDice>& controller) {
  std::vector<Ref<Enemy>> enemies;
  // Without a controller the list is empty, so a mass effect does nothing.
  if (!controller) return enemies;
  for (const Ref<Enemy>& enemy : controller->allEnemies) {
    if (enemy && enemy->IsInFight()) enemies.push_back(enemy);
  }
  return enemies;
}

// IsInFight is tested again right before each call, because the effect on one enemy can change the
// state of another later in the list. Walking a separate vector also keeps the loop valid if the
// controller's own list changes meanwhile.
template <typename Effect>
void ForEachEnemy(const Ref<MovingDice>& controller, Effect effect) {
  for (const Ref<Enemy>& enemy : EnemiesInFight(controller)) {
    if (enemy && enemy->IsInFight()) effect(*enemy);
  }
}

}  // namespace

// As in the other mass effects, each enemy gets the full n; it is not divided among them.
void Hero::ColdAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddCold(n); });
}

void Hero::PoisonAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddPoison(n); });
}

void Hero::CurseAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddCurse(n); });
}

void Hero::FireAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddFire(n); });
}

void Hero::WeakenAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddWeak(n); });
}

void Hero::LightningAllEnemies(int n) {
  ForEachEnemy(allDices, [n](Enemy& enemy) { enemy.AddLightning(n); });
}

void Hero::PickUpItem(PickUp& item) {
  // The kind is settled before anything is stored, so an unknown one leaves the counter and the
  // slots as they were.
  const UseItem::TypeItem kind = PickUp::HeldKind(item.typePickUp);
  if (kind == UseItem::TypeItem::none) {
    Log::Error("hero: a pick-up of unknown kind " + std::to_string(static_cast<int>(item.typePickUp)) +
               " was pressed; it stays on the field");
    return;
  }
  // Slot 0 is never filled by a pick-up: the search stops at slot 1.
  for (int slot = static_cast<int>(allItems.size()) - 1; slot >= 1; --slot) {
    // With five slots the order is 4, 3, 2, 1. A slot that is missing or inactive is passed over
    // just like an occupied one.
    const Ref<UseItem>& target = allItems[slot];
    if (!target || !target->gameObject().activeSelf() || target->typeItem != UseItem::TypeItem::none)
      continue;
    // The stored counter, the stored slot name and the live slot must change together, or the
    // saved inventory would disagree with the one on screen.
    StoredKeys::Set(StoredKeys::Potions, StoredKeys::Get(StoredKeys::Potions) + 1);
    PlayClip(pickUpItemSnd);
    StoredKeys::Set(StoredKeys::InventoryItem(slot), std::string(UseItem::StoredName(kind)));
    target->SetItem(kind);
    engine::Destroy(item.gameObject());
    return;
  }
}

Routine Hero::BlurBackgroundRoutine(float radius) {
  if (blurBackground) {
    engine::Tweens::MaterialFloat(*blurBackground, std::string(engine::MaterialProperties::kBlurRadius),
                                  radius, cameraTweenTime);
  }
  // The tween runs on by itself. This wait makes the function a coroutine; without it the body
  // would have no Routine to return.
  co_await engine::NextFrame();
}

Routine Hero::FadeVignetteRoutine(float alpha) {
  co_await engine::NextFrame();
  // Tested after the wait, since the image may be gone a frame later. The tween drives the whole
  // colour towards white, not just the alpha.
  if (vignette) {
    engine::Tweens::GraphicColor(*vignette, engine::Color(1, 1, 1, alpha), kVignetteSeconds)
        .SetEase(engine::Ease::Linear);
  }
}

void Hero::ZoomInForAttack() {
  StartRoutine(BlurBackgroundRoutine(kAttackBlurRadius));
  StartRoutine(FadeVignetteRoutine(1));
  if (cam) {
    engine::Tweens::OrthoSize(*cam, cameraZoomStartAttack, cameraTweenTime);
    engine::Tweens::LocalMoveY(cam->transform(), kAttackCameraY, cameraTweenTime);
  }
}

// Returns to fixed values rather than to remembered ones, so it can also be called with no zoom
// before it, as EndRaid may do.
void Hero::ZoomOutAfterAttack() {
  StartRoutine(BlurBackgroundRoutine(0));
  StartRoutine(FadeVignetteRoutine(0));
  if (cam) {
    engine::Tweens::OrthoSize(*cam, cameraZoomEndAttack, cameraTweenTime);
    engine::Tweens::LocalMoveY(cam->transform(), 0, cameraTweenTime);
  }
}

void Hero::EndRaid() {
  if (raidEnded) return;
  // Set before any other step, so a second call during the long routine below returns at once.
  raidEnded = true;
  Log::Info("Raid end");
  ZoomOutAfterAttack();
  StoredKeys::Set(StoredKeys::Continue, 0);
  StartRoutine(EndRaidRoutine());
}

Routine Hero::EndRaidRoutine() {
  if (lifeImg && lifeImg->parent()) lifeImg->parent()->SetActive(false);
  for (const auto* particles : {&particlesArmor, &particlesHeal, &particlesFear, &particlesPoison,
                                &particlesStun, &particlesFire, &particlesLightning, &particlesCurse,
                                &particlesWeak, &particlesSpikes, &particlesGiveMana, &particlesClean}) {
    if (*particles) (*particles)->SetActive(false);
  }
  // Every enemy of the list, the dying ones too: a death still pending would otherwise land, and pay its
  // gold, after the run is over.
  if (allDices) {
    const std::vector<Ref<Enemy>> enemies = allDices->allEnemies;
    for (const Ref<Enemy>& enemy : enemies) {
      if (enemy) enemy->StopAllRoutines();
    }
    allDices->StopAllRoutines();
    // The fight is over: nothing the player does opens play again.
    allDices->SetFightPhase(MovingDice::FightPhase::fightOver);
  }

  // The tweens below act on a copy, which leaves the values of the shared dissolve material alone.
  if (dissolveMaterial) {
    dissolveInstance = dissolveMaterial->Copy("dissapear");
    if (skeleton) skeleton->materialOverrides.Set(baseMaterial, dissolveInstance);
  } else {
    Log::Error("hero: no dissolve material for the defeat");
  }
  co_await engine::Wait(animationHit.duration);
  // With the default dissapearTime of 1 s the tint is dark after about 0.33 s, while the dissolve
  // takes the full second.
  if (dissolveInstance) {
    engine::Tweens::MaterialFloat(*dissolveInstance, std::string(engine::MaterialProperties::kDissolve), 0,
                                  dissapearTime);
    engine::Tweens::MaterialColor(*dissolveInstance, std::string(engine::MaterialProperties::kTint),
                                  kDissolvedTint, dissapearTime / 3);
  }
  // This wait also runs without a dissolve material, so the window opens after the same delay
  // either way.
  co_await engine::Wait(dissapearTime);
  if (windowLose) {
    windowLose->SetActive(true);
    if (auto* animator = windowLose->GetComponent<engine::Animator>()) animator->Play("OpenWindow");
  }
  if (shadow) shadow->SetActive(false);
}
