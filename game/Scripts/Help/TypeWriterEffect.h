#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"

class SoundManager;

// A tutorial message typed into its label two characters a frame and, when told, erased from its end
// before the next tutorial object shows. The characters not shown stay in the label in a fully transparent
// colour, so the visible part keeps the whole message's layout.
//
// One routine runs at a time, held in `running`: the wait before typing, the typing, or the erasing. An
// erase asked for before the typing began therefore cancels the typing for good, and the chain always goes
// on to `nextTutor`.
class TypeWriterEffect : public engine::Behaviour<TypeWriterEffect> {
 public:
  static constexpr const char* kHiddenColourOpen = "<color=#C3B7A500>";
  static constexpr const char* kHiddenColourClose = "</color>";
  static constexpr float kStartDelaySeconds = 0.5f;
  static constexpr float kHandOverSeconds = 0.5f;
  static constexpr int kTypedPerFrame = 2;

  // The message: the translation of the label's authored text (its key).
  std::string fullText;
  engine::Ref<engine::ui::Text> message;
  // Hidden while the message types, shown again after when it was shown at start.
  engine::Ref<engine::ui::Text> message2;
  engine::Ref<engine::ui::Button> buttonUse;
  // Gets the bool "delete" when the erasing ends.
  engine::Ref<engine::Animator> animator;
  // Characters hidden per frame while erasing; at least 1 (CheckSettings).
  int eraseStep = 3;
  engine::Ref<engine::SceneObject> nextTutor;
  std::vector<engine::Ref<engine::ui::EventTrigger>> triggerUse;
  // The typing sound. Only a finished typing stops it: after an early erase it plays on until its clip
  // ends or this object hides.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<SoundManager> soundManager;
  engine::AudioClipPtr click;
  bool showMessage2 = false;
  engine::RoutineHandle running;

  // Erases the message and hands over to the next tutorial object.
  void DeleteText();
  void StartTyping();

  // Throws std::invalid_argument naming this object when its settings cannot work (an erase step of 0 or
  // less would never end). Scene builders call it so that such a scene fails to load.
  void CheckSettings() const;

 protected:
  void Start() override;

 private:
  engine::Routine WaitThenTypeRoutine();
  engine::Routine TypeRoutine();
  engine::Routine EraseRoutine();
  void Run(engine::Routine routine);

  bool erasing_ = false;
};
