/*
 * Fills per-language maps of key to text from sheet files and answers lookups in the current
 * language. Get and LoadFolder both lead to ReadSheetFolder, which lists and reads the files and
 * hands their texts to ReadSheets; that runs AddSheet on each and ends with SetLanguage, which
 * tells the listeners. Problems with files and rows are logged and skipped, while a failed lookup
 * throws.
 */
#include "engine/l10n/LocalizationTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/l10n/LocalizationError.h"
#include "engine/l10n/LocalizationSheet.h"

namespace engine {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Reports through `problem`, which stays untouched on success. A listing that breaks off midway
// still returns the files found so far.
std::vector<std::filesystem::path> ListSheetFiles(const std::filesystem::path& folder, std::string& problem) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    problem = "the sheet folder " + folder.string() + " does not exist";
    return files;
  }
  // increment(error) runs before the condition is tested and resets `error` on success, so a
  // failed is_regular_file passes over one entry, while a failed step ends the loop.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == LocalizationTable::kSheetExtension) {
      files.push_back(it->path());
    }
  }
  if (error) problem = "cannot list the sheet folder " + folder.string() + ": " + error.message();
  // Directory order is unspecified, and the first text of a key wins, so sorting makes the winner
  // the same on every machine.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  if (files.empty() && problem.empty()) problem = "no text sheets in " + folder.string();
  return files;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  std::ostringstream content;
  content << stream.rdbuf();
  if (stream.bad()) return false;
  text = content.str();
  // TrimWhitespace would not remove the mark, since IsUnicodeSpace does not list it, so it has to
  // go before the text is parsed.
  if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
  return true;
}

}  // namespace

void LocalizationTable::SetSheetFolder(std::filesystem::path folder) {
  sheetFolder_ = std::move(folder);
  // A new folder gets its own log line if it yields nothing.
  reportedEmptyFolder_ = false;
}

// True means only that a read was attempted: a missing folder is logged and leaves the table
// empty.
bool LocalizationTable::LoadFolder(const std::filesystem::path& folder) {
  SetSheetFolder(folder);
  if (!IsEmpty()) {
    Log::Warning("Localization: the table is already filled; " + folder.string() + " is not read");
    return false;
  }
  ReadSheetFolder();
  return true;
}

void LocalizationTable::ReadSheetFolder() {
  std::vector<SheetText> sheets;
  std::string problem;
  if (sheetFolder_.empty()) {
    problem = "no sheet folder is set";
  } else {
    for (const auto& file : ListSheetFiles(sheetFolder_, problem)) {
      SheetText sheet{file.filename().string(), {}};
      if (ReadWholeFile(file, sheet.text)) {
        sheets.push_back(std::move(sheet));
      } else {
        Log::Error("Localization: cannot read the sheet " + file.string() + "; it is skipped");
      }
    }
  }
  // An empty table tries again at the next lookup; say why only once.
  if (!problem.empty() && !reportedEmptyFolder_) {
    Log::Error("Localization: " + problem);
    reportedEmptyFolder_ = true;
  }
  // Runs even without sheets, so every attempt ends with the start language set and the listeners
  // told.
  ReadSheets(sheets);
}

void LocalizationTable::ReadSheets(const std::vector<SheetText>& sheets) {
  for (const auto& sheet : sheets) AddSheet(sheet);
  SetLanguage(std::string(kStartLanguage));
}

// The only place that adds a language, which keeps languageOrder_ in step with languages_.
// std::map never moves its elements, so the returned reference stays valid while more languages
// are added; AddSheet relies on that for its column pointers.
LocalizationTable::Texts& LocalizationTable::TextsOf(const std::string& language) {
  auto [it, added] = languages_.try_emplace(language);
  if (added) languageOrder_.push_back(language);
  return it->second;
}

void LocalizationTable::AddSheet(const SheetText& sheet) {
  const auto parsed = LocalizationSheet::Parse(sheet.text);
  if (!parsed.HasHeader()) {
    Log::Warning("Localization: the sheet " + sheet.name + " is empty");
    return;
  }
  const auto& languages = parsed.Languages();
  std::vector<Texts*> columns;
  columns.reserve(languages.size());
  // A language named twice in one header gives two pointers to the same map, so the second
  // column's texts count as repeated keys.
  for (const auto& language : languages) columns.push_back(&TextsOf(language));

  for (const auto& row : parsed.Rows()) {
    const std::string& key = row.front();
    bool repeated = false;
    // Needs at least the key cell in each row, as size() - 1 would wrap around at 0. With three
    // languages and the row "k;a", present is min(3, 1) = 1: the first language gets "a" and the
    // log reports 2 of 4 cells. Cells beyond the header are ignored.
    const size_t present = std::min(languages.size(), row.size() - 1);
    for (size_t column = 0; column < present; ++column) {
      // Each column is tried on its own, so a key known to one language can still be new to
      // another. An empty cell is stored as an empty text, which Get returns instead of throwing.
      if (!columns[column]->try_emplace(key, row[column + 1]).second) repeated = true;
    }
    if (repeated) {
      Log::Error("Localization: the key " + Quoted(key) + " of " + sheet.name +
                 " is already in the table; its first text is kept");
    }
    if (present < languages.size()) {
      std::string missing;
      for (size_t column = present; column < languages.size(); ++column) {
        missing += (missing.empty() ? "" : ", ") + languages[column];
      }
      Log::Error("Localization: the row " + Quoted(key) + " of " + sheet.name + " has " +
                 std::to_string(row.size()) + " of the header's " + std::to_string(languages.size() + 1) +
                 " cells; no text for " + missing);
    }
  }
}

void LocalizationTable::SetLanguage(std::string language) {
  currentLanguage_ = std::move(language);
  // A copy, so that a listener may add or remove listeners while it is told.
  const auto listeners = listeners_;
  // A listener removed during the round is still called, and one added during it waits for the
  // next change.
  for (const auto& [id, listener] : listeners) {
    try {
      listener(currentLanguage_);
    } catch (const std::exception& failure) {
      // One failing listener must not keep the rest from being told. Exceptions not derived from
      // std::exception pass through to the caller.
      Log::Error(std::string("Localization: a language listener failed: ") + failure.what());
    }
  }
}

// Does not trigger a read, so it is false for every name until the table has been filled.
bool LocalizationTable::HasLanguage(std::string_view language) const {
  return languages_.find(language) != languages_.end();
}

std::string LocalizationTable::Get(std::string_view key) {
  // This read ends in SetLanguage, so listeners may run inside the first lookup. If nothing was
  // found, the language search below throws.
  if (IsEmpty()) ReadSheetFolder();
  const auto language = languages_.find(currentLanguage_);
  if (language == languages_.end()) throw LocalizationError("Language not found: " + currentLanguage_);
  const auto text = language->second.find(key);
  if (text == language->second.end()) throw LocalizationError("Translation not found: " + std::string(key));
  return text->second;
}

LocalizationTable::ListenerId LocalizationTable::AddLanguageChangedListener(
    LanguageChangedListener listener) {
  // Ids count up from 1 and are not reused until Clear restarts the count. The new listener is not
  // told the current language.
  const ListenerId id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void LocalizationTable::RemoveLanguageChangedListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Assigning a fresh table also resets fields added later. Listeners are dropped without being
// told.
void LocalizationTable::Clear() {
  *this = LocalizationTable();
}

}  // namespace engine
