#include "Scripts/Help/TypeWriterEffect.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/SoundManager.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Utf8.h"

namespace {

// The first `shown` characters as they are, the rest in the transparent colour.
std::string PartlyShown(std::string_view text, size_t shown) {
  return std::string(engine::ui::Utf8Prefix(text, shown)) + TypeWriterEffect::kHiddenColourOpen +
         std::string(engine::ui::Utf8Skip(text, shown)) + TypeWriterEffect::kHiddenColourClose;
}

void ShowObjectOf(const engine::Ref<engine::ui::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void TypeWriterEffect::CheckSettings() const {
  if (eraseStep <= 0) {
    throw std::invalid_argument(gameObject().Path() +
                                " (TypeWriterEffect): eraseStep must be at least 1, not " +
                                std::to_string(eraseStep));
  }
}

void TypeWriterEffect::Start() {
  // Erased before its first frame: the message is never typed. Erased while still hidden (the next die
  // dropped before this message's turn came): the erase begins now, so the chain still goes on.
  if (erasing_) {
    if (!running.IsRunning()) Run(EraseRoutine());
    return;
  }
  Run(WaitThenTypeRoutine());
}

void TypeWriterEffect::Run(engine::Routine routine) {
  if (running.IsRunning()) StopRoutine(running);
  running = StartRoutine(std::move(routine));
}

engine::Routine TypeWriterEffect::WaitThenTypeRoutine() {
  if (message2 && message2->gameObject().activeSelf()) showMessage2 = true;
  ShowObjectOf(message2, false);
  if (!message) co_return;
  try {
    fullText = engine::Localization::Get(message->text);
  } catch (const std::exception&) {
    // The label keeps its authored text and nothing is typed.
    co_return;
  }
  message->text.clear();
  co_await engine::Wait(kStartDelaySeconds);
  StartTyping();
}

void TypeWriterEffect::StartTyping() {
  Run(TypeRoutine());
}

engine::Routine TypeWriterEffect::TypeRoutine() {
  if (audioSource) {
    audioSource->SetVolume(StoredKeys::Get(StoredKeys::Sound));
    audioSource->Play();
  }
  const size_t length = engine::ui::Utf8Length(fullText);
  for (size_t shown = 0; shown < length; shown += kTypedPerFrame) {
    if (length > 1 && message) message->text = PartlyShown(fullText, shown);
    co_await engine::NextFrame();
  }
  if (audioSource) audioSource->Stop();
  if (message) message->text = fullText;
  if (buttonUse) {
    buttonUse->SetEnabled(true);
  } else {
    for (const auto& trigger : triggerUse) {
      if (trigger) trigger->SetEnabled(true);
    }
  }
  if (showMessage2) ShowObjectOf(message2, true);
}

void TypeWriterEffect::DeleteText() {
  if (soundManager) soundManager->InstSound(click);
  erasing_ = true;
  // A hidden typer erases when it shows (Start).
  if (gameObject().activeInHierarchy()) Run(EraseRoutine());
}

engine::Routine TypeWriterEffect::EraseRoutine() {
  ShowObjectOf(message2, false);
  if (buttonUse) buttonUse->SetEnabled(false);
  const size_t length = engine::ui::Utf8Length(fullText);
  // A step of 0 or less is refused when the scene is built; this keeps a hand-made one from looping.
  const size_t step = static_cast<size_t>(eraseStep > 0 ? eraseStep : 1);
  for (size_t hidden = 0; hidden < length; hidden += step) {
    if (message) {
      if (engine::ui::Utf8Length(message->text) < step) {
        message->text.clear();
      } else {
        message->text = PartlyShown(fullText, length - hidden);
      }
    }
    co_await engine::NextFrame();
  }
  if (message) message->text.clear();
  if (animator) animator->SetBool("delete", true);
  co_await engine::Wait(kHandOverSeconds);
  if (nextTutor) nextTutor->SetActive(true);
  gameObject().SetActive(false);
}
