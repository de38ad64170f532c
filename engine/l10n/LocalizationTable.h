#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Language → key → text, read from the game's text sheets (see LocalizationSheet for their format), with the
// current language. The table is filled once: the first lookup while it is empty reads every sheet of the
// sheet folder, and it is never read again while it holds a language.
class LocalizationTable {
 public:
  struct SheetText {
    std::string name;  // for log lines only
    std::string text;
  };
  using LanguageChangedListener = std::function<void(const std::string& language)>;
  using ListenerId = std::uint64_t;

  static constexpr std::string_view kStartLanguage = "English";
  // The sheets of a folder are the files with this extension, read in the byte order of their file names.
  static constexpr std::string_view kSheetExtension = ".csv";

  // The folder whose sheets the first lookup reads.
  void SetSheetFolder(std::filesystem::path folder);
  const std::filesystem::path& SheetFolder() const { return sheetFolder_; }

  // Makes `folder` the sheet folder and reads it at once. Returns false, reading nothing, when the table
  // already holds a language.
  bool LoadFolder(const std::filesystem::path& folder);

  // Adds the sheets in the given order, then sets the current language to English.
  void ReadSheets(const std::vector<SheetText>& sheets);

  // Adds one sheet's languages and keys. A language that an earlier sheet named keeps its texts. A key that a
  // language already holds keeps its first text, and a row shorter than the header gives its missing
  // languages no text; both are logged and the reading goes on.
  void AddSheet(const SheetText& sheet);

  // Sets the current language, unchecked, and tells the listeners.
  void SetLanguage(std::string language);
  const std::string& CurrentLanguage() const { return currentLanguage_; }

  // The language names in the order in which the headers first named them.
  const std::vector<std::string>& Languages() const { return languageOrder_; }
  bool HasLanguage(std::string_view language) const;
  bool IsEmpty() const { return languages_.empty(); }

  // The text of `key` in the current language; reads the sheet folder first when the table is empty.
  // Throws LocalizationError "Language not found: <language>" or "Translation not found: <key>".
  std::string Get(std::string_view key);

  ListenerId AddLanguageChangedListener(LanguageChangedListener listener);
  void RemoveLanguageChangedListener(ListenerId id);

  // Back to the state at start: no texts, "English", no sheet folder, no listeners.
  void Clear();

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  void ReadSheetFolder();
  Texts& TextsOf(const std::string& language);

  std::string currentLanguage_{kStartLanguage};
  std::map<std::string, Texts, std::less<>> languages_;
  std::vector<std::string> languageOrder_;
  std::filesystem::path sheetFolder_;
  bool reportedEmptyFolder_ = false;
  std::vector<std::pair<ListenerId, LanguageChangedListener>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace engine
