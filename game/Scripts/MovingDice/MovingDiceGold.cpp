// Gold and the flying coin, and the enemy-death sound.
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"

namespace {

constexpr float kCoinRestSeconds = 1;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr engine::Vector3 kCounterPunch{0.15f, 0.15f, 0};
constexpr float kCounterPunchSeconds = 0.5f;
constexpr int kCounterPunchVibrato = 10;
constexpr float kCounterPunchElasticity = 1;

void ShowGold(const engine::Ref<engine::ui::Text>& label, int gold) {
  if (label) label->text = std::to_string(gold);
}

}  // namespace

void MovingDice::AddGold(int amount, const engine::Transform* source) {
  gold = StoredKeys::Get(StoredKeys::Gold) + amount;
  if (source && flyGold) {
    engine::SceneObject& coin = engine::Instantiate(*flyGold, nullptr, source->position());
    StartRoutine(FlyGoldRoutine(engine::Ref<engine::SceneObject>(coin)));
  } else {
    if (source) engine::Log::Warning("AddGold: no flying coin template; the gold shows at once");
    ShowGold(goldTxt, gold);
    ShowGold(goldTxtMap, gold);
  }
  StoredKeys::Set(StoredKeys::Gold, gold);
}

engine::Routine MovingDice::FlyGoldRoutine(engine::Ref<engine::SceneObject> coin) {
  co_await engine::Wait(kCoinRestSeconds);
  if (coin) {
    const engine::Vector3 target = goldObj ? goldObj->transform().position() : coin->transform().position();
    engine::Tweens::Move(coin->transform(), target, kCoinFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([coin] {
          if (coin) engine::Destroy(*coin);
        });
  }
  co_await engine::Wait(kCoinFlightSeconds);
  if (goldObj) {
    engine::Tweens::PunchScale(goldObj->transform(), kCounterPunch, kCounterPunchSeconds,
                               kCounterPunchVibrato, kCounterPunchElasticity);
  }
  ShowGold(goldTxt, gold);
  ShowGold(goldTxtMap, gold);
  if (soundManager) soundManager->InstSound(getGold);
}

void MovingDice::PlayEnemyDeathSound() {
  if (soundManager) soundManager->InstSound(enemyDeathSnd);
}
