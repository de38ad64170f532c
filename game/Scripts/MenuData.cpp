/*
 * Turns the menu's JSON text into a MenuSettings, checking each value as it is read. Load passes
 * the file's text to Parse, which refuses unknown keys and then reads the two lists and the store
 * link. ParseList checks a list's length and hands its entries to ParseDie or to the lambda for
 * difficulty names.
 */
#include "Scripts/MenuData.h"

#include <algorithm>

#include "Scripts/Help/DataReader.h"
#include "Scripts/Help/GameAssetFolder.h"
#include "engine/platform/WebLink.h"

namespace {

StartingDie ParseDie(const DataReader& entry) {
  entry.ExpectObject();
  entry.OnlyKeys({"kind", "value", "cost"});
  const std::string kind = entry.Text("kind");
  const auto found = std::find(kDiceTypeNames.begin(), kDiceTypeNames.end(), kind);
  // "none" is in the name table but is refused here, since a deck record must be a real die.
  if (found == kDiceTypeNames.end() || *found == "none") {
    entry.Fail("is not a die kind (plus, minus, spadesToClubs, ...)", "kind");
  }
  StartingDie die;
  // The name's index becomes the enum value, so kDiceTypeNames must keep the order of DiceType.
  die.type = static_cast<DiceType>(found - kDiceTypeNames.begin());
  die.value = entry.IntIn("value", 0, MenuData::kMostDieValue);
  die.cost = entry.IntIn("cost", 0, MenuData::kMostDieCost);
  return die;
}

template <typename Item, typename ParseItem>
std::vector<Item> ParseList(const DataReader& list, size_t most, ParseItem parse) {
  list.ExpectList();
  const size_t count = list.value().size();
  // An empty list is refused too: with a limit of 30, 0 and 31 entries fail, 1 and 30 pass.
  if (count == 0 || count > most) list.Fail("must hold 1 to " + std::to_string(most) + " entries");
  std::vector<Item> items;
  for (size_t i = 0; i < count; ++i) items.push_back(parse(list.Element(i)));
  return items;
}

}  // namespace

namespace MenuData {

MenuSettings Parse(std::string_view text, const std::string& source) {
  const DataReader::Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  top.OnlyKeys({"newRunDice", "difficulties", "storePage"});
  MenuSettings settings;
  settings.newRunDice = ParseList<StartingDie>(top.Child("newRunDice"), kMostStartingDice, ParseDie);
  settings.difficulties =
      ParseList<std::string>(top.Child("difficulties"), kMostDifficulties, [](const DataReader& entry) {
        entry.ExpectObject();
        entry.OnlyKeys({"name"});
        return entry.TextKey("name");
      });
  settings.storePage = top.Text("storePage");
  if (!engine::IsWebLink(settings.storePage)) {
    top.Fail("must be a plain http:// or https:// link", "storePage");
  }
  return settings;
}

MenuSettings Load(const std::filesystem::path& path) {
  return Parse(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path Path() {
  return GameAssetFolder::DataFile("menu.json");
}

}  // namespace MenuData
