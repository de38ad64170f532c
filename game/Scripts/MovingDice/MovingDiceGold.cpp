// Gold and the flying coin, and the enemy-death sound.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSpaces.h"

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

// The screen-space canvas of the counter, where its coin flies; none when the counter is not on the screen's
// UI.
engine::ui::Canvas* ScreenCanvasOf(const engine::Ref<engine::SceneObject>& counter) {
  engine::ui::Canvas* canvas = counter ? engine::ui::Canvas::RootOf(*counter) : nullptr;
  return canvas && canvas->renderMode == engine::ui::CanvasRenderMode::ScreenSpaceOverlay ? canvas : nullptr;
}

// The source is usually in the world (an enemy's gold icon over its head) and the counter on the screen: the
// coin is then a UI object of the counter's canvas, drawn over the rest of it, set down where the source
// shows on the screen. A counter outside the screen's UI gets a world coin at the source.
engine::SceneObject& SpawnCoin(const engine::Prefab& coinTemplate,
                               const engine::Ref<engine::SceneObject>& counter,
                               const engine::Transform& source) {
  engine::ui::Canvas* canvas = ScreenCanvasOf(counter);
  if (!canvas) return engine::Instantiate(coinTemplate, nullptr, source.position());
  const engine::Vector2 start = engine::ui::ScreenPointOf(source);
  engine::SceneObject& coin = engine::Instantiate(coinTemplate, &canvas->transform());
  coin.transform().SetAsLastSibling();
  engine::ui::SetScreenPosition(engine::ui::EnsureRect(coin), start);
  return coin;
}

// Flies a screen coin from where it stands to the counter's place on the screen, read at every step so a
// counter that moves or a screen that changes size is still met.
engine::TweenHandle FlyOnScreen(engine::SceneObject& coin, const engine::Ref<engine::SceneObject>& counter) {
  const engine::Vector2 start = engine::ui::ScreenPointOf(coin.transform());
  engine::Ref<engine::ui::RectTransform> rect = engine::ui::RectTransform::Of(coin);
  auto progress = std::make_shared<float>(0.0f);
  return engine::Tweens::Float(
      &coin.transform(), [progress] { return *progress; },
      [progress, rect, counter, start](const float& t) {
        *progress = t;
        if (!rect) return;
        const engine::Vector2 end = counter ? engine::ui::ScreenPointOf(counter->transform()) : start;
        engine::ui::SetScreenPosition(*rect, start + (end - start) * t);
      },
      1.0f, kCoinFlightSeconds);
}

}  // namespace

void MovingDice::AddGold(int amount, const engine::Transform* source) {
  int stored = StoredKeys::Get(StoredKeys::Gold);
  if (stored < 0) {
    engine::Log::Warning("stored Gold " + std::to_string(stored) + " is below 0; counted as 0");
    stored = 0;
  }
  // Wide enough that a hand-edited sum near the int limit cannot wrap round; gold stays within 0..INT_MAX.
  const int64_t sum = static_cast<int64_t>(stored) + amount;
  if (sum < 0 || sum > INT_MAX) {
    engine::Log::Warning("AddGold: " + std::to_string(stored) + " + " + std::to_string(amount) +
                         " leaves the range of gold; kept within 0.." + std::to_string(INT_MAX));
  }
  gold = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  if (source && flyGold) {
    engine::SceneObject& coin = SpawnCoin(*flyGold, goldObj, *source);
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
    engine::TweenHandle flight;
    if (ScreenCanvasOf(goldObj) && engine::ui::RectTransform::Of(*coin)) {
      flight = FlyOnScreen(*coin, goldObj);
    } else {
      const engine::Vector3 target = goldObj ? goldObj->transform().position() : coin->transform().position();
      flight = engine::Tweens::Move(coin->transform(), target, kCoinFlightSeconds);
    }
    flight.SetEase(engine::Ease::Linear).OnComplete([coin] {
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
