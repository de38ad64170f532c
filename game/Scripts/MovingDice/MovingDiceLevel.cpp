// Entering a level from the map and going back to it: the hand slots and cards reset, the enemies of a
// fight, the fades between the map and the battle screen, the deal, the level's event, the mana and the
// relic buttons, the battle screen's intro; and the way back, which commits the hero's place and saves.
#include "Scripts/EnemiesManager.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/CardResult.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kIntroSeconds = 2.5f;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Fade(const engine::Ref<engine::ui::Image>& image, engine::Color to, bool linear) {
  if (!image) return;
  engine::TweenHandle fade = engine::Tweens::GraphicColor(*image, to, kFadeSeconds);
  if (linear) fade.SetEase(engine::Ease::Linear);
}

void SetColor(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
  if (image) image->color = color;
}

void CloseAtOnce(const engine::Ref<engine::SceneObject>& window) {
  if (!window) return;
  window->transform().localScale = engine::Vector3::One();
  if (auto* animator = window->GetComponent<engine::Animator>()) animator->Play("CloseWindow");
}

}  // namespace

void MovingDice::HideAllNpcs() {
  for (const auto* npc :
       {&npcMerchantWagon, &npcAnimalist, &npcGypsy, &npcBeggar, &npcSmith, &npcWitch, &npcChest}) {
    Show(*npc, false);
  }
  for (const engine::Ref<engine::SceneObject>& mimic : npcMimicChest) {
    if (!mimic) continue;
    if (mimic->childCount() > 0) {
      if (auto* animator = mimic->GetChild(0)->GetComponent<engine::Animator>()) animator->Play("Appear");
    }
    mimic->SetActive(false);
  }
  Show(allChipsBtn, false);
  Show(collectionChipBtn, true);
  Show(field, true);
  Show(deck, true);
}

engine::Routine MovingDice::LoadLevelRoutine() {
  // Nothing of the last level may be played while this one loads.
  SetFightPhase(FightPhase::notFight);
  isFirstRoundWithouEnemyTurn = true;
  if (cardResult) cardResult->ResetDeckCards();
  HideAllNpcs();
  allEnemies.clear();
  target = nullptr;
  if (enemiesManager) {
    switch (typeLevel) {
      case TypeLevel::boss:
        enemiesManager->SpawnBoss();
        break;
      case TypeLevel::eliteBattle:
        enemiesManager->SpawnElite();
        break;
      case TypeLevel::battle:
        enemiesManager->SpawnWave();
        break;
      case TypeLevel::shop:
      case TypeLevel::chest:
      case TypeLevel::question:
        break;
    }
  } else if (IsFightLevel()) {
    engine::Log::Error("LoadLevelRoutine: the run controller has no enemies manager; nobody is spawned");
  }
  if (!allEnemies.empty()) target = allEnemies.front();
  SetColor(loadStart, kClear);
  Fade(loadEnd, kBlack, true);
  co_await engine::NextFrame();

  Fade(loadStart, kBlack, false);
  CloseAtOnce(windowCollection);
  CloseAtOnce(windowAllDice);
  co_await engine::Wait(kFadeSeconds);

  if (canvas) canvas->gameObject().SetActive(true);
  if (canvasMap) canvasMap->gameObject().SetActive(false);
  Fade(loadEnd, kClear, true);
  roundEnd = false;
  heroMoving = false;
  // A fight waits for the scoring of its first hand; no other level is a fight at all.
  SetFightPhase(IsFightLevel() ? FightPhase::startOfRoundEvaluation : FightPhase::notFight);
  // The relic bar is read from the store before the extra slot is asked for, so a continued run has it in
  // its first fight.
  SetUpHandSlotsForLevel();
  StartRoutine(DealHandRoutine());
  switch (typeLevel) {
    case TypeLevel::question:
      StartRandomEvent();
      if (hero) hero->ReturnToStartPosition();
      break;
    case TypeLevel::chest:
      ShowChestEvent();
      if (hero) hero->ReturnToStartPosition();
      break;
    case TypeLevel::shop:
      OpenShop();
      break;
    case TypeLevel::battle:
    case TypeLevel::eliteBattle:
    case TypeLevel::boss:
      if (hero) hero->ReturnToStartPosition();
      break;
  }
  SetUpManaForLevel();
  // Shown again only by their relics in a fight: a button a relic showed in the last fight must not stay.
  Show(buttonReloadChips, TriggerRelic(TypeRelic::canReloadChips, true));
  Show(buttonReloadCards, TriggerRelic(TypeRelic::canReloadCards, true));
  if (valueManaTxt) valueManaTxt->text = std::to_string(valueMana);
  StartRoutine(ShowUI());
}

engine::Routine MovingDice::ShowUI() {
  if (anim) anim->Play("ShowUI");
  co_await engine::Wait(kIntroSeconds);
  StartRoutine(DelayedEvaluateRoutine());
  if (StoredKeys::Get(StoredKeys::IsTutor)) {
    Show(shadow, false);
    if (maskField) maskField->SetEnabled(false);
    Show(tutorial, true);
  } else {
    Show(shadow, true);
    if (maskField) maskField->SetEnabled(true);
  }
}

engine::Routine MovingDice::ReturnToMapRoutine() {
  if (loadEnd) loadEnd->gameObject().SetActive(true);
  SetColor(loadStart, kBlack);
  Fade(loadEnd, kClear, true);
  co_await engine::Wait(kFadeSeconds);
  Fade(loadEnd, kBlack, true);
  co_await engine::Wait(kFadeSeconds);
  if (canvas) canvas->gameObject().SetActive(false);
  if (canvasMap) canvasMap->gameObject().SetActive(true);
  StoredKeys::Set(StoredKeys::MapPosHero, StoredKeys::Get(StoredKeys::MapPosHeroTemp));
  SetColor(loadStart, kBlack);
  Fade(loadStart, kClear, true);
  engine::SaveStore::Save();
}
