#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWindow.h"

class Settings;
class SoundManager;

// What the settings window needs of its scene.
struct SettingsWindowLinks {
  SoundManager& soundManager;
  engine::AudioClipPtr clickSnd;
  // The scene's music; in the run its object carries the MusicManager.
  engine::AudioSource& music;
  // The game's store page, a plain http(s) link (the menu's data: MenuSettings::storePage).
  std::string storePageLink;
};

// What the callers wire: the component (its own root object "Settings", never hidden, so that it sets up
// at the scene's start) and the window (built hidden on `canvas`). Add the screens whose labels must
// translate again after a language change to `settings.mustReset`, the ambient sources to
// `settings.embientSounds`, and in the run the hand evaluator as `settings.cardResult`.
struct SettingsWindowParts {
  Settings& settings;
  engine::ui::UiWindow& window;
  engine::ui::Button& close;
  engine::ui::Button& storePage;
};

// The settings window of the menu and the run: title, music and sound sliders, the language list, the
// store-page button, a close button, and the hidden resolution list. Every reference is recorded in the
// scene's wiring.
SettingsWindowParts BuildSettingsWindow(engine::ui::Canvas& canvas, engine::Wiring& wiring,
                                        const SettingsWindowLinks& links);

// Makes `button` play the click and open the settings window.
void OpenSettingsOnClick(engine::ui::Button& button, Settings& settings);
