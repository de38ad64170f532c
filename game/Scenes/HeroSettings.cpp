/*
 * Turns the hero's JSON into checked settings. Load reads the file and passes its text to Parse
 * with the path as the source name; Parse walks the objects level by level, naming the permitted
 * keys of each and reading every number within a range.
 */
#include "Scenes/HeroSettings.h"

#include "Scripts/Help/DataReader.h"
#include "Scripts/Help/GameAssetFolder.h"

namespace {

constexpr int kMostLife = 9999;
constexpr float kMostSeconds = 10;

}  // namespace

HeroSettings HeroSettings::Parse(std::string_view text, const std::string& source) {
  const DataReader::Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  // A new setting has to be added to this list as well as read below, and likewise for the two
  // inner objects.
  top.OnlyKeys({"life", "animationSeconds", "strikeOffset", "castOffset", "dissolveSeconds"});
  HeroSettings settings;
  const DataReader life = top.Child("life");
  life.ExpectObject();
  life.OnlyKeys({"warrior", "mage"});
  settings.warriorLife = life.IntIn("warrior", 1, kMostLife);
  settings.mageLife = life.IntIn("mage", 1, kMostLife);
  const DataReader seconds = top.Child("animationSeconds");
  seconds.ExpectObject();
  seconds.OnlyKeys({"idle", "attack", "cast", "hit"});
  settings.idleSeconds = seconds.NumberIn("idle", 0.1f, kMostSeconds);
  settings.attackSeconds = seconds.NumberIn("attack", 0.1f, kMostSeconds);
  settings.castSeconds = seconds.NumberIn("cast", 0.1f, kMostSeconds);
  settings.hitSeconds = seconds.NumberIn("hit", 0.1f, kMostSeconds);
  // The blow and the spell land while their animation plays.
  settings.strikeOffset = top.NumberIn("strikeOffset", 0, settings.attackSeconds);
  // castSeconds must already be read, as it is the upper limit: a cast of 1.2 seconds allows an
  // offset from 0 to 1.2.
  settings.castOffset = top.NumberIn("castOffset", 0, settings.castSeconds);
  settings.dissolveSeconds = top.NumberIn("dissolveSeconds", 0.1f, kMostSeconds);
  return settings;
}

HeroSettings HeroSettings::Load(const std::filesystem::path& path) {
  return Parse(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path HeroSettings::DefaultPath() {
  return GameAssetFolder::DataFile("hero.json");
}
