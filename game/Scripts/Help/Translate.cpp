#include "Scripts/Help/Translate.h"

#include "Scripts/Help/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/TextUtil.h"
#include "engine/platform/Application.h"

std::string Translate::ChooseLanguage() {
  std::string stored = StoredKeys::Get(StoredKeys::Language);
  if (engine::GameLanguageIndex(stored)) return stored;
  // A hand-edited save may name a language the game has no texts for: every label would show its key.
  if (!stored.empty()) {
    engine::Log::Warning("stored Language \"" + stored +
                         "\" is not a language of the game; the system's is used");
  }
  const std::string system = engine::Application::systemLanguage();
  std::string_view byName = engine::GameLanguageForSystemLanguage(system);
  // Platforms report either a language name or a locale code ("pt_BR"); a name that maps to nothing may
  // still be a code.
  if (byName == "English" && !system.empty()) return std::string(engine::GameLanguageForLocale(system));
  return std::string(byName);
}

void Translate::Awake() {
  label = GetComponent<engine::ui::Text>();
  if (label) startValue = label->text;
}

void Translate::Refresh() {
  engine::Localization::SetLanguage(ChooseLanguage());
  if (!label) return;
  if (!startValue.empty()) label->text = startValue;
  // A failed lookup leaves the label showing its key: a missing translation must never stall a screen.
  try {
    label->font = fonts.For(engine::Localization::CurrentFontKind());
    label->text = engine::ReplaceAll(engine::Localization::Get(label->text), "<br>", "\n");
  } catch (...) {
  }
}
