#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resolution.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

class CardResult;
class SoundManager;

// The settings window of the menu and of the run: music and sound volumes, applied at once and stored, and
// the language, stored when the window closes; the labels under `mustReset` then translate again. The
// language follows the system on a first start (and again after a run has ended). A resolution list
// belongs to the window but stays hidden.
class Settings : public engine::Behaviour<Settings> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // --- set in the scene, in declaration order ---
  engine::Ref<engine::SceneObject> windowSettings;
  // Switched off and on again after a language change, so that the labels beneath them translate again.
  // List groups of labels, not objects whose routines must go on (hiding an object ends its routines).
  std::vector<engine::Ref<engine::SceneObject>> mustReset;
  // Ambient sources whose volume follows the sound slider.
  std::vector<engine::Ref<engine::AudioSource>> embientSounds;
  engine::Ref<SoundManager> soundManager;
  engine::AudioClipPtr clickSnd;
  // The music; in the run its object also carries the MusicManager of the layered music.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::ui::Slider> musicSlider;
  engine::Ref<engine::ui::Slider> soundSlider;
  // Nothing in the game fills it.
  std::vector<engine::Resolution> resolutions;
  engine::Ref<engine::ui::Dropdown> resolutionList;
  // Twelve entries in the order of engine::kGameLanguages.
  engine::Ref<engine::ui::Dropdown> languages;
  int currentResolutionIndex = 0;
  // The hand evaluator, where the scene has a hand (the run).
  engine::Ref<CardResult> cardResult;
  // The game's store page (AddToWishlist).
  std::string storePageLink;

  // --- bound in the scene ---
  void OpenSetting();
  void CloseSetting();
  void SoundChange();
  void MusicChange();
  void PlayClickSound();
  void ApplyResolution();
  void AddToWishlist();

  // --- inner steps ---
  void LoadVolumeSliders();
  void SaveLanguage();
  void InitLanguage();

 protected:
  void Start() override;

 private:
  engine::Routine SetupRoutine();
  // The stored volumes to the music and the ambient sources, whether or not the sliders moved.
  void ApplyStoredVolumes();
  void SetMustResetActive(bool active);
  void RescoreHand();
};
