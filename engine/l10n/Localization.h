#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/l10n/FontRule.h"
#include "engine/l10n/LocalizationTable.h"

namespace engine {

// The process-wide localization table. It lives for the whole process; scenes never reload it.
class Localization {
 public:
  // The text of `key` in the current language; the first call reads the sheet folder.
  // Throws LocalizationError "Language not found: <language>" or "Translation not found: <key>".
  static std::string Get(std::string_view key);

  static void SetLanguage(std::string language);
  static const std::string& CurrentLanguage();
  // The font that labels use for the current language.
  static FontKind CurrentFontKind();
  static const std::vector<std::string>& Languages();

  // The folder that the first lookup reads.
  static void SetSheetFolder(std::filesystem::path folder);
  // Reads `folder` at once unless the table already holds a language (then false).
  static bool LoadFolder(const std::filesystem::path& folder);

  static LocalizationTable::ListenerId AddLanguageChangedListener(
      LocalizationTable::LanguageChangedListener listener);
  static void RemoveLanguageChangedListener(LocalizationTable::ListenerId id);

  static LocalizationTable& Table();
  // For tests: back to the state at process start.
  static void Reset();
};

}  // namespace engine
