// The run scene's settings window: the shared window, opened by the settings buttons of the battle screen
// and the map through the controller. Built after every other screen, since it lists their labels.
#include <string>
#include <vector>

#include "Scenes/RunScene.h"
#include "Scenes/RunSceneParts.h"
#include "Scenes/SettingsWindow.h"
#include "Scripts/Help/ChangeFont.h"
#include "Scripts/Help/Translate.h"
#include "Scripts/MenuData.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MusicManager.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Settings.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Ref;
using engine::SceneObject;

namespace {

// An object that is a label and nothing more: hiding and showing it again ends no routine and replays no
// animation, it only translates the label again.
bool IsPlainLabel(const SceneObject& object) {
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (dynamic_cast<const engine::ui::RectTransform*>(c) || dynamic_cast<const engine::ui::Text*>(c) ||
        dynamic_cast<const Translate*>(c) || dynamic_cast<const ChangeFont*>(c))
      continue;
    return false;
  }
  return true;
}

bool IsInside(const SceneObject& object, const SceneObject& group) {
  for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (at == &group.transform()) return true;
  }
  return false;
}

// The translated labels of a canvas that may be switched off and on again: plain labels shown as built
// (a label the builder hid is shown by code, and must not be shown by the window), outside `skip`.
void AddTranslatedLabels(engine::ui::Canvas& canvas, const SceneObject& skip,
                         std::vector<Ref<SceneObject>>& mustReset) {
  for (Translate* label : canvas.gameObject().GetComponentsInChildren<Translate>(true)) {
    SceneObject& object = label->gameObject();
    if (!object.activeSelf() || !IsPlainLabel(object)) continue;
    if (IsInside(object, skip)) continue;
    mustReset.emplace_back(&object);
  }
}

// The settings' music source is the one whose object carries the layered music.
engine::AudioSource& MusicSource(MusicManager& music) {
  if (auto* source = music.GetComponent<engine::AudioSource>()) return *source;
  return music.gameObject().AddComponent<engine::AudioSource>();
}

}  // namespace

void BuildRunSettingsWindow(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  const MenuSettings menu = MenuData::Load(MenuData::Path());
  const SettingsWindowParts parts =
      BuildSettingsWindow(run.windowCanvas, wiring,
                          SettingsWindowLinks{*controller.soundManager, RunSceneParts::Clip("click"),
                                              MusicSource(*controller.musicManager), menu.storePage});
  Settings& settings = parts.settings;
  wiring.Set(settings, "cardResult", settings.cardResult, &run.evaluator);
  settings.embientSounds = controller.ambientSounds;
  for (engine::ui::Canvas* canvas : {&run.battleCanvas, &run.mapCanvas, &run.windowCanvas})
    AddTranslatedLabels(*canvas, parts.window.gameObject(), settings.mustReset);
  // The settings buttons of the battle screen and the map open it through the controller.
  wiring.Set(controller, "windowSetting", controller.windowSetting, &parts.window.gameObject());
  // The cover shown while the run is left stays over everything, this window too.
  if (controller.exitBtn) controller.exitBtn->transform().SetAsLastSibling();
}
