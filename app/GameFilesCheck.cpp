#include "GameFilesCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/LocalizationSheet.h"
#include "engine/l10n/LocalizationTable.h"

#include "Scenes/HeroSettings.h"
#include "Scripts/EnemyData.h"
#include "Scripts/Help/DataReader.h"
#include "Scripts/MapData.h"
#include "Scripts/MenuData.h"
#include "Scripts/PriceData.h"
#include "Scripts/RunData.h"

namespace {

namespace fs = std::filesystem;

struct DataFile {
  const char* name;
  std::function<void(const fs::path&)> load;  // throws the loader's refusal, naming the file and place
};

void CheckDataFiles(const fs::path& folder) {
  const std::vector<DataFile> files = {
      {"enemies.json", [](const fs::path& p) { EnemyData::LoadFile(p); }},
      {"hero.json", [](const fs::path& p) { HeroSettings::Load(p); }},
      {"maps.json", [](const fs::path& p) { MapData::Load(p); }},
      {"menu.json", [](const fs::path& p) { MenuData::Load(p); }},
      {"prices.json", [](const fs::path& p) { PriceData::Load(p); }},
      {"relics.json", [](const fs::path& p) { RunData::LoadRelics(p); }},
      {"run.json", [](const fs::path& p) { RunData::LoadSettings(p); }},
  };
  for (const DataFile& file : files) {
    try {
      file.load(folder / file.name);
    } catch (const DataFileError& error) {
      throw GameFileError(error.what());
    } catch (const EnemyDataError& error) {
      throw GameFileError(error.what());
    }
  }
}

// `text` in double quotes, fit for a terminal whatever the file held: at most 60 bytes, and every byte
// outside printable ASCII written as \xNN.
std::string Quoted(const std::string& text) {
  constexpr size_t kMostShown = 60;
  std::string shown = "\"";
  for (size_t i = 0; i < text.size() && i < kMostShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += static_cast<char>(byte);
    } else {
      constexpr char kDigits[] = "0123456789abcdef";
      shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
    }
  }
  return shown + (text.size() > kMostShown ? "...\"" : "\"");
}

// Holds each sheet to what the table needs of it: the game's languages in the header, every row a text
// for each of them, no key given twice for a language (across sheets too). The table itself logs such
// faults and goes on; the shipped sheets must have none.
class SheetChecker {
 public:
  void Check(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw GameFileError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw GameFileError(path.string() + ": cannot be read");
    const auto sheet = engine::LocalizationSheet::Parse(text.str());
    if (!sheet.HasHeader()) Fail(path, "header", "is missing: a sheet starts with a row of language names");
    const auto& languages = sheet.Languages();
    if (languages.empty()) Fail(path, "header", "names no language");
    std::set<std::string> named;
    for (const std::string& language : languages) {
      if (!engine::GameLanguageIndex(language))
        Fail(path, "header", Quoted(language) + " is not a game language");
      if (!named.insert(language).second) Fail(path, "header", Quoted(language) + " is named twice");
    }
    for (size_t index = 0; index < sheet.Rows().size(); ++index) {
      const auto& row = sheet.Rows()[index];
      const std::string place = "row " + std::to_string(index + 1) + " (key " + Quoted(row.front()) + ")";
      if (row.front().empty()) Fail(path, place, "has no key");
      if (row.size() < languages.size() + 1) {
        Fail(path, place,
             "has " + std::to_string(row.size()) + " cells, the header " +
                 std::to_string(languages.size() + 1));
      }
      for (const std::string& language : languages) {
        if (!keys_[language].insert(row.front()).second)
          Fail(path, place, "the key is already given for " + language);
      }
    }
  }

 private:
  [[noreturn]] static void Fail(const fs::path& path, const std::string& place, const std::string& what) {
    throw GameFileError(path.string() + ": " + place + ": " + what);
  }

  std::map<std::string, std::set<std::string>> keys_;
};

void CheckSheetFolder(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw GameFileError(folder.string() + ": no such folder");
  // The sheets the table reads: the folder's files of the sheet extension, in the byte order of their names.
  std::vector<fs::path> sheets;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == engine::LocalizationTable::kSheetExtension)
      sheets.push_back(it->path());
  }
  if (error) throw GameFileError(folder.string() + ": cannot be listed (" + error.message() + ")");
  if (sheets.empty()) {
    throw GameFileError(folder.string() + ": holds no text sheet (*" +
                        std::string(engine::LocalizationTable::kSheetExtension) + ")");
  }
  std::sort(sheets.begin(), sheets.end());
  SheetChecker checker;
  for (const fs::path& sheet : sheets) checker.Check(sheet);
}

}  // namespace

void CheckGameFiles(const std::filesystem::path& assets) {
  CheckDataFiles(assets / "data");
  CheckSheetFolder(assets / "localization");
}
