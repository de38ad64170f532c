#pragma once

#include <string>
#include <vector>

#include "Scripts/MenuData.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

class SoundManager;

// The main menu: a new run with or without the tutorial, the stored run continued, the hero selection with
// its difficulty selector, the store page and leaving the game. The only way into the run scene.
class SelectHero : public engine::Behaviour<SelectHero> {
 public:
  engine::Ref<SoundManager> soundManager;
  engine::AudioClipPtr windowOpen;
  engine::AudioClipPtr clickSnd;
  // Shown while the run scene loads.
  engine::Ref<engine::SceneObject> windowLoad;
  // The menu music; a new run without the tutorial fades it out.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::SceneObject> continueBtn;
  engine::Ref<engine::SceneObject> exitBtn;
  // The hero-selection panel's animators, enabled in this order when it opens.
  engine::Ref<engine::Animator> selectHero;
  engine::Ref<engine::Animator> newHero;
  engine::Ref<engine::Animator> showHero;
  // Continuing and opening the hero selection are still open to choose from.
  bool canPress = true;
  engine::Ref<engine::SceneObject> difficult;
  engine::Ref<engine::SceneObject> diffMore;
  engine::Ref<engine::SceneObject> diffLess;
  engine::Ref<engine::ui::Button> btnStartRaid;
  // One object per difficulty step; the one at difficultIndex is shown.
  std::vector<engine::Ref<engine::SceneObject>> allDifficults;
  int difficultIndex = 0;

  // Authored: the records a new run stores, in record order, and the store page.
  std::vector<StartingDie> newRunDice;
  std::string storePage;

  void StartLevel();
  void StartLevelWithTutor();
  void Continue();
  void OpenHeroSelect();
  void MoreDifficult();
  void LessDifficult();
  void Exit();
  void AddToWishlist();

  // A run is on its way to the run scene: no start button takes another press.
  bool isStartingRun() const { return startingRun_; }

  // The first launch's volumes, stored once whoever runs first (the menu or the settings window).
  static void StoreFirstLaunchDefaults();
  // Empties the store but for the six settings, which are written back in their order.
  static void ClearStoreKeepingSettings();

  static constexpr int kRunScene = 1;
  static constexpr int kPropertyKeys = 12;
  static constexpr float kMusicFadeSeconds = 1.0f;

 protected:
  void Start() override;

 private:
  // Claims the start for one run; false when a run is already starting.
  bool BeginStart();
  engine::Routine NewRunRoutine();
  void StoreNewRun();
  void ShowDifficulty(int index);
  void PlayClick();

  bool startingRun_ = false;
};
