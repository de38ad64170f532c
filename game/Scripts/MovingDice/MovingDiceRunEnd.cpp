// Leaving the run scene for the menu (after the run's end, or keeping the run), and the settings window
// and the map overlay of the run scene.
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/UiWindow.h"

namespace {

constexpr int kMenuScene = 0;
constexpr float kLeaveFadeSeconds = 0.1f;

void FadeToBlack(engine::Ref<engine::ui::Image>& fade) {
  if (fade)
    engine::Tweens::GraphicColor(*fade, {0, 0, 0, 1}, kLeaveFadeSeconds).SetEase(engine::Ease::Linear);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MovingDice::MainMenuAfterEnd() {
  if (leavingScene) return;
  leavingScene = true;
  if (soundManager) soundManager->InstSound(click);
  FadeToBlack(loadEnd);
  for (const StoredKeys::IntKey& key :
       {StoredKeys::FirstStart, StoredKeys::MapLevel, StoredKeys::Map, StoredKeys::MapPosHero,
        StoredKeys::HeroLevel, StoredKeys::HeroType, StoredKeys::BossDeath, StoredKeys::BattleEasy,
        StoredKeys::BattleHard, StoredKeys::Continue}) {
    StoredKeys::Set(key, 0);
  }
  for (int i = 0; i < static_cast<int>(allSkillsName.size()); ++i) StoredKeys::Set(StoredKeys::Skill(i), 0);
  engine::SceneManager::LoadScene(kMenuScene);
}

void MovingDice::Exit() {
  if (leavingScene) return;
  leavingScene = true;
  if (soundManager) soundManager->InstSound(click);
  Show(exitBtn, true);
  FadeToBlack(loadEnd);
  engine::SceneManager::LoadScene(kMenuScene);
}

// The settings window opens and closes as a window where it is one, so that after a close its content takes
// the pointer again.
void MovingDice::OpenSetting() {
  if (soundManager) soundManager->InstSound(click);
  if (auto* window = windowSetting ? windowSetting->GetComponent<engine::ui::UiWindow>() : nullptr) {
    window->Open();
  } else {
    Show(windowSetting, true);
  }
}

void MovingDice::CloseSetting() {
  if (auto* window = windowSetting ? windowSetting->GetComponent<engine::ui::UiWindow>() : nullptr) {
    window->Close();
  } else {
    Show(windowSetting, false);
  }
}

void MovingDice::OpenMap() {
  if (soundManager) soundManager->InstSound(click);
  Show(closeMapButton, true);
  if (loadStart) engine::Tweens::GraphicColor(*loadStart, {0, 0, 0, 0}, 0);
  if (canvasMap) canvasMap->gameObject().SetActive(true);
}

void MovingDice::CloseMap() {
  if (soundManager) soundManager->InstSound(click);
  Show(closeMapButton, false);
  if (canvasMap) canvasMap->gameObject().SetActive(false);
}
