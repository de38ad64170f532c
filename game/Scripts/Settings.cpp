#include "Scripts/Settings.h"

#include <cmath>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MusicManager.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiWindow.h"

namespace {

// The system's language as a game language: by its English name, else as a locale code ("pt_BR").
std::string_view SystemGameLanguage() {
  const std::string system = engine::Application::systemLanguage();
  const std::string_view byName = engine::GameLanguageForSystemLanguage(system);
  if (byName == engine::kGameLanguages[0] && !system.empty()) return engine::GameLanguageForLocale(system);
  return byName;
}

float StoredVolume(const StoredKeys::FloatKey& key) {
  const float stored = StoredKeys::Get(key);
  if (!(stored >= 0.0f && stored <= 1.0f)) {
    engine::Log::Warning("the stored volume \"" + std::string(key.name) + "\" is " + std::to_string(stored) +
                         ", outside 0 to 1; its slider keeps to that range");
  }
  return stored;
}

}  // namespace

void Settings::Start() {
  StartRoutine(SetupRoutine());
}

engine::Routine Settings::SetupRoutine() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  SetMustResetActive(true);
  if (resolutionList) {
    if (engine::Transform* parent = resolutionList->transform().parent())
      parent->gameObject().SetActive(false);
  }
  if (StoredKeys::Get(StoredKeys::FirstGame) == 0) {
    StoredKeys::Set(StoredKeys::FirstGame, 1);
    StoredKeys::Set(StoredKeys::Sound, 1.0f);
    StoredKeys::Set(StoredKeys::Music, 1.0f);
  }
  LoadVolumeSliders();
  // A slider set from code to the value it already shows raises no change, so the volumes are applied here
  // as well: the scene's sources play at the stored volumes from its first frame.
  ApplyStoredVolumes();
  InitLanguage();
  co_await engine::NextFrame();
}

void Settings::LoadVolumeSliders() {
  const float music = StoredVolume(StoredKeys::Music);
  const float sound = StoredVolume(StoredKeys::Sound);
  if (musicSlider) musicSlider->SetValue(music);
  if (soundSlider) soundSlider->SetValue(sound);
}

void Settings::ApplyStoredVolumes() {
  if (soundSlider) {
    for (const auto& source : embientSounds) {
      if (source) source->SetVolume(soundSlider->value());
    }
  }
  if (!audioSource) return;
  if (auto* music = audioSource->GetComponent<MusicManager>()) {
    music->ApplyLayerVolumes();
  } else if (musicSlider) {
    audioSource->SetVolume(musicSlider->value());
  }
}

void Settings::InitLanguage() {
  if (!languages) {
    engine::Log::Error(gameObject().Path() + " (Settings) has no language list; the language is not set");
    return;
  }
  if (StoredKeys::Get(StoredKeys::FirstStart) != 0) {
    languages->SetValue(StoredKeys::Get(StoredKeys::LanguageCount));
    return;
  }
  // A first start, or the first after a run has ended: the system's language replaces any earlier choice.
  const std::string_view language = SystemGameLanguage();
  languages->SetValue(engine::GameLanguageIndex(language).value_or(0));
  StoredKeys::Set(StoredKeys::Language, std::string(language));
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  StoredKeys::Set(StoredKeys::LanguageCount, languages->value());
  // The labels translated as the scene woke may have read the earlier choice.
  if (engine::Localization::CurrentLanguage() != language) {
    SetMustResetActive(false);
    SetMustResetActive(true);
  }
}

void Settings::SaveLanguage() {
  if (!languages) return;
  const int index = languages->value();
  if (index >= 0 && index < static_cast<int>(engine::kGameLanguages.size())) {
    StoredKeys::Set(StoredKeys::Language, std::string(engine::kGameLanguages[static_cast<size_t>(index)]));
  } else {
    engine::Log::Warning("the language list's entry " + std::to_string(index) +
                         " is no game language; the stored language stays");
  }
  StoredKeys::Set(StoredKeys::LanguageCount, index);
}

void Settings::OpenSetting() {
  if (resolutionList) resolutionList->SetValue(currentResolutionIndex);
  if (!windowSettings) return;
  if (auto* window = windowSettings->GetComponent<engine::ui::UiWindow>()) {
    window->Open();
  } else {
    windowSettings->SetActive(true);
  }
}

void Settings::CloseSetting() {
  SetMustResetActive(false);
  SaveLanguage();
  if (windowSettings) {
    if (auto* window = windowSettings->GetComponent<engine::ui::UiWindow>()) {
      window->Close();
    } else {
      windowSettings->SetActive(false);
    }
  }
  SetMustResetActive(true);
  RescoreHand();
}

void Settings::RescoreHand() {
  if (!cardResult) return;
  // The hand's result text is written again in the new language, but only while the fight waits for the
  // player: the scoring must neither start during a round, the enemies' turn or a reroll, nor open play.
  if (MovingDice* controller = cardResult->movingDice.get()) {
    if (!controller->canPlay()) return;
    controller->SetFightPhase(MovingDice::FightPhase::evaluating);
  }
  cardResult->StartEvaluation(false);
}

void Settings::SetMustResetActive(bool active) {
  for (const auto& object : mustReset) {
    if (object) object->SetActive(active);
  }
}

void Settings::SoundChange() {
  if (!soundSlider) return;
  StoredKeys::Set(StoredKeys::Sound, soundSlider->value());
  for (const auto& source : embientSounds) {
    if (source) source->SetVolume(soundSlider->value());
  }
}

void Settings::MusicChange() {
  if (!musicSlider) return;
  StoredKeys::Set(StoredKeys::Music, musicSlider->value());
  if (!audioSource) return;
  if (auto* music = audioSource->GetComponent<MusicManager>()) {
    music->ApplyLayerVolumes();
  } else {
    audioSource->SetVolume(StoredKeys::Get(StoredKeys::Music));
  }
}

void Settings::PlayClickSound() {
  if (soundManager) soundManager->InstSound(clickSnd);
}

void Settings::ApplyResolution() {
  if (!resolutionList) return;
  currentResolutionIndex = resolutionList->value();
  StoredKeys::Set(StoredKeys::ResolutionIndex, currentResolutionIndex);
  PlayClickSound();
  if (currentResolutionIndex >= 0 && currentResolutionIndex < static_cast<int>(resolutions.size())) {
    const engine::Resolution& chosen = resolutions[static_cast<size_t>(currentResolutionIndex)];
    engine::Screen::SetResolution(chosen.width, chosen.height, true);
  }
}

void Settings::AddToWishlist() {
  PlayClickSound();
  engine::Application::OpenURL(storePageLink);
}
