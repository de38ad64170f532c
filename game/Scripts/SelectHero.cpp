/*
 * Runs the hero selection menu: starting a new run, continuing a stored one, browsing difficulties
 * and leaving the game. Both ways to start a new run pass BeginStart, clear the store except for
 * the kept settings, set the tutorial flag and hand over to NewRunRoutine, which stores the new
 * run and loads the run scene. Continue loads the same scene but leaves the stored run as it is.
 * startingRun_ and canPress are shared by these entry points to turn away presses that come too
 * late.
 */
#include "Scripts/SelectHero.h"

#include <algorithm>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/SaveStore.h"

namespace {

// The settings that outlive a new run, read and written back in this order.
struct KeptSettings {
  int32_t firstGame = 0;
  std::string language;
  int32_t languageCount = 0;
  float music = 0;
  float sound = 0;
  int32_t resolutionIndex = 0;
};

KeptSettings ReadKeptSettings() {
  KeptSettings kept;
  kept.firstGame = StoredKeys::Get(StoredKeys::FirstGame);
  kept.language = StoredKeys::Get(StoredKeys::Language);
  kept.languageCount = StoredKeys::Get(StoredKeys::LanguageCount);
  kept.music = StoredKeys::Get(StoredKeys::Music);
  kept.sound = StoredKeys::Get(StoredKeys::Sound);
  kept.resolutionIndex = StoredKeys::Get(StoredKeys::ResolutionIndex);
  return kept;
}

void WriteKeptSettings(const KeptSettings& kept) {
  StoredKeys::Set(StoredKeys::FirstGame, kept.firstGame);
  StoredKeys::Set(StoredKeys::Language, kept.language);
  StoredKeys::Set(StoredKeys::LanguageCount, kept.languageCount);
  StoredKeys::Set(StoredKeys::Music, kept.music);
  StoredKeys::Set(StoredKeys::Sound, kept.sound);
  StoredKeys::Set(StoredKeys::ResolutionIndex, kept.resolutionIndex);
}

// Type, value and cost come from the die, while property and current value restart at 0.
void StoreRecord(int record, const StartingDie& die) {
  StoredKeys::Set(StoredKeys::DiceType(record), static_cast<int32_t>(die.type));
  StoredKeys::Set(StoredKeys::DiceProperty(record), 0);
  StoredKeys::Set(StoredKeys::DiceValue(record), die.value);
  StoredKeys::Set(StoredKeys::DiceCurValue(record), 0);
  StoredKeys::Set(StoredKeys::DiceCost(record), die.cost);
}

}  // namespace

// The flag makes this a one-time step: a player who later turns the volume down to 0 keeps it.
// FirstGame is one of the kept settings, so a new run does not bring the defaults back.
void SelectHero::StoreFirstLaunchDefaults() {
  if (StoredKeys::Get(StoredKeys::FirstGame) != 0) return;
  StoredKeys::Set(StoredKeys::FirstGame, 1);
  StoredKeys::Set(StoredKeys::Sound, 1.0f);
  StoredKeys::Set(StoredKeys::Music, 1.0f);
}

// The settings must be copied out before DeleteAll. A key outside KeptSettings is lost, so another
// lasting setting has to be added to the struct and to both helper functions.
void SelectHero::ClearStoreKeepingSettings() {
  const KeptSettings kept = ReadKeptSettings();
  engine::SaveStore::DeleteAll();
  WriteKeptSettings(kept);
}

void SelectHero::Start() {
  // Unlocks found at 1 are written again as they stand; nothing else touches these keys.
  std::vector<int> open;
  for (int i = 1; i <= kPropertyKeys; ++i) {
    if (StoredKeys::Get(StoredKeys::PropertyOpen(i)) == 1) open.push_back(i);
  }
  for (int i : open) StoredKeys::Set(StoredKeys::PropertyOpen(i), 1);

  continueBtn->SetActive(StoredKeys::Get(StoredKeys::Continue) != 0);
  StoreFirstLaunchDefaults();
}

// Must come before the store is cleared, or a second press would wipe the run just stored.
// canPress is not tested, because OpenHeroSelect has already set it to false and a start after it
// would be refused.
bool SelectHero::BeginStart() {
  if (startingRun_) {
    engine::Log::Info("menu: a run is already starting; the press is ignored");
    return false;
  }
  startingRun_ = true;
  canPress = false;
  return true;
}

void SelectHero::StartLevel() {
  if (!BeginStart()) return;
  ClearStoreKeepingSettings();
  engine::Tweens::Volume(*audioSource, 0, kMusicFadeSeconds).SetEase(engine::Ease::Linear);
  // Written after the clearing, which would otherwise delete it.
  StoredKeys::Set(StoredKeys::IsTutor, false);
  StartRoutine(NewRunRoutine());
}

void SelectHero::StartLevelWithTutor() {
  if (!BeginStart()) return;
  ClearStoreKeepingSettings();
  StoredKeys::Set(StoredKeys::IsTutor, true);
  StartRoutine(NewRunRoutine());
}

engine::Routine SelectHero::NewRunRoutine() {
  PlayClick();
  windowLoad->SetActive(true);
  StoreNewRun();
  if (soundManager) soundManager->InstSound(windowOpen);
  // The wait gives the load window a frame to appear before loading is requested.
  co_await engine::NextFrame();
  engine::SceneManager::LoadSceneAsync(kRunScene);
}

void SelectHero::StoreNewRun() {
  const int count = static_cast<int>(newRunDice.size());
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  StoredKeys::Set(StoredKeys::Gold, 0);
  StoredKeys::Set(StoredKeys::DiceCount, count);
  // Record 1 is written before record 0, as saves have always had it.
  if (count >= 2) StoreRecord(1, newRunDice[1]);
  if (count >= 1) StoreRecord(0, newRunDice[0]);
  for (int record = 2; record < count; ++record) StoreRecord(record, newRunDice[record]);
  // Set after the dice records, so the flag that shows the continue button goes up once they are
  // written.
  StoredKeys::Set(StoredKeys::Continue, 1);
}

void SelectHero::Continue() {
  if (!canPress || startingRun_) return;
  StoredKeys::Set(StoredKeys::IsTutor, false);
  PlayClick();
  canPress = false;
  startingRun_ = true;
  windowLoad->SetActive(true);
  if (soundManager) soundManager->InstSound(windowOpen);
  engine::SceneManager::LoadSceneAsync(kRunScene);
}

void SelectHero::OpenHeroSelect() {
  if (!canPress) return;
  if (StoredKeys::Get(StoredKeys::MaxDifficult) >= 1) difficult->SetActive(true);
  PlayClick();
  canPress = false;
  selectHero->SetEnabled(true);
  newHero->SetEnabled(true);
  showHero->SetEnabled(true);
}

void SelectHero::MoreDifficult() {
  const int count = static_cast<int>(allDifficults.size());
  // With an empty list the limit is -1, so index 0 returns here.
  if (difficultIndex >= count - 1) return;
  diffLess->SetActive(true);
  ShowDifficulty(std::max(difficultIndex + 1, 0));
}

void SelectHero::LessDifficult() {
  const int count = static_cast<int>(allDifficults.size());
  if (difficultIndex <= 0 || count == 0) return;
  diffMore->SetActive(true);
  // An index beyond the list is brought back to its end: 7 with three entries gives min(6, 2) = 2.
  ShowDifficulty(std::min(difficultIndex - 1, count - 1));
}

// `index` must be a valid position, which both callers ensure by clamping; the old difficultIndex
// may be out of range and is checked.
void SelectHero::ShowDifficulty(int index) {
  const int count = static_cast<int>(allDifficults.size());
  if (difficultIndex >= 0 && difficultIndex < count) allDifficults[difficultIndex]->SetActive(false);
  difficultIndex = index;
  allDifficults[difficultIndex]->SetActive(true);
  diffMore->SetActive(difficultIndex < count - 1);
  diffLess->SetActive(difficultIndex > 0);
  // Locked difficulties can be viewed but not started: a stored maximum of 1 permits 0 and 1, and
  // at 2 the button is disabled.
  btnStartRaid->SetInteractable(StoredKeys::Get(StoredKeys::MaxDifficult) >= difficultIndex);
}

void SelectHero::Exit() {
  PlayClick();
  exitBtn->SetActive(false);
  engine::Application::Quit();
}

void SelectHero::AddToWishlist() {
  PlayClick();
  engine::Application::OpenURL(storePage);
}

void SelectHero::PlayClick() {
  if (soundManager) soundManager->InstSound(clickSnd);
}
