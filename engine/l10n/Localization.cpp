/*
 * Static access to one shared LocalizationTable: every call goes through Table(), so all callers
 * see the same language, texts and listeners.
 */
#include "engine/l10n/Localization.h"

namespace engine {

LocalizationTable& Localization::Table() {
  // Constructed on the first call, so code running during static initialization can already use
  // it.
  static LocalizationTable table;
  return table;
}

std::string Localization::Get(std::string_view key) {
  return Table().Get(key);
}
void Localization::SetLanguage(std::string language) {
  Table().SetLanguage(std::move(language));
}
const std::string& Localization::CurrentLanguage() {
  return Table().CurrentLanguage();
}
FontKind Localization::CurrentFontKind() {
  // Derived from the language on each call, so there is no stored font to update when the language
  // changes.
  return FontKindForLanguage(CurrentLanguage());
}
const std::vector<std::string>& Localization::Languages() {
  return Table().Languages();
}
void Localization::SetSheetFolder(std::filesystem::path folder) {
  Table().SetSheetFolder(std::move(folder));
}
bool Localization::LoadFolder(const std::filesystem::path& folder) {
  return Table().LoadFolder(folder);
}

LocalizationTable::ListenerId Localization::AddLanguageChangedListener(
    LocalizationTable::LanguageChangedListener listener) {
  return Table().AddLanguageChangedListener(std::move(listener));
}

void Localization::RemoveLanguageChangedListener(LocalizationTable::ListenerId id) {
  Table().RemoveLanguageChangedListener(id);
}

void Localization::Reset() {
  // Clears the table in place, so references obtained from Table() still refer to the live object.
  Table().Clear();
}

}  // namespace engine
