// The enemy data loader: the game's file passes, broken files are refused naming the file and the place.
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "EnemyTestSupport.h"
#include "engine/l10n/Localization.h"

namespace enemy_test {
namespace {

using Json = nlohmann::json;

// The environment variable wins over the path compiled in. The fallback takes the parent of the
// asset folder, so HALVANE_ASSET_DIR must not end in a slash: the parent of "/x/assets" is "/x",
// but that of "/x/assets/" is "/x/assets".
std::filesystem::path SourceDir() {
  const char* dir = std::getenv("HALVANE_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(HALVANE_ASSET_DIR).parent_path();
}

// A file that cannot be opened gives an empty string, not an error. The callers notice it later:
// Json::parse throws on empty text, and an empty set of names makes the lookups in it fail.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Parsed anew on every call, so a test may change its copy without affecting another.
Json SmallFixture() {
  return Json::parse(ReadText(SourceDir() / "tests/game/Enemies/data/small.json"));
}

// The first word of every non-comment line of a list file (sprite or clip names).
std::set<std::string> Names(const std::filesystem::path& file) {
  std::set<std::string> names;
  std::istringstream lines(ReadText(file));
  for (std::string line; std::getline(lines, line);) {
    // A comment is recognised only by a # in the first column; an indented one would add "#" or
    // its first word as a name.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    // The extraction fails on a line of blanks only, which is how such lines are skipped.
    if (words >> name) names.insert(name);
  }
  return names;
}

TEST(EnemyData, TheSmallFixtureLoads) {
  const EnemyDataSet data = EnemyData::Parse(SmallFixture().dump(), "small.json");
  EXPECT_EQ(data.enemies.size(), 4u);
  const EnemyTemplate& rat = data.Template("rat");
  EXPECT_EQ(rat.life, 10);
  EXPECT_EQ(rat.moves, std::vector<Kind>{Kind::canPoison});
  EXPECT_EQ(rat.icons.size(), 14u);
  // Index 13 is the last of the 14 move kinds, so this also shows that the list is in the order of
  // the kinds right to its end.
  EXPECT_EQ(rat.names[13], "canCurse name");
  EXPECT_EQ(rat.intentSlots, 8);
  EXPECT_EQ(data.Template("golem").behaviour, EnemyBehaviour::golem);
  // The number of pools depends on the map: each map has its own set of backgrounds, and the
  // loader wants a pool for every one of them and for no other.
  EXPECT_EQ(data.mapLevels[0].pools.size(), 6u);
  EXPECT_EQ(data.mapLevels[1].pools.size(), 4u);
  EXPECT_EQ(data.mapLevels[2].waves, std::vector<int>{3});
  EXPECT_EQ(data.mapLevels[1].bosses[2], "ent");
}

// Compares the names in the data with the lists in the assets folder, so a misspelt sprite or clip
// fails here with the id of the enemy that uses it. LoadFile throws when it refuses the file,
// which fails the test before any name is compared.
TEST(EnemyData, TheGamesDataPassesAndNamesOnlySpritesAndClipsThatExist) {
  const EnemyDataSet data = EnemyData::LoadFile(EnemyData::DefaultPath());
  const std::set<std::string> sprites = Names(SourceDir() / "assets/icons.txt");
  const std::set<std::string> clips = Names(SourceDir() / "assets/sounds.txt");
  // A set, so the bosses of all three maps collapse into the distinct behaviours among them; the
  // final size of 3 means that three different ones occur.
  std::set<EnemyBehaviour> behaviours;
  for (const auto& [id, enemy] : data.enemies) {
    EXPECT_TRUE(sprites.contains(enemy.sprite)) << id << ": " << enemy.sprite;
    for (const std::string& icon : enemy.icons) EXPECT_TRUE(sprites.contains(icon)) << id << ": " << icon;
    for (const std::string& clip : enemy.attackSounds)
      EXPECT_TRUE(clips.contains(clip)) << id << ": " << clip;
    EXPECT_TRUE(clips.contains(enemy.hitSound)) << id;
    EXPECT_TRUE(clips.contains(enemy.moraleHitSound)) << id;
  }
  for (int level = 0; level < 3; ++level) {
    for (const std::string& boss : data.mapLevels[level].bosses) {
      behaviours.insert(data.Template(boss).behaviour);
    }
    EXPECT_GE(data.mapLevels[level].waves.size(), 1u);
  }
  EXPECT_EQ(behaviours.size(), 3u);  // the three bosses stand on every map
}

TEST(EnemyData, EveryNameAndDescriptionOfTheGamesDataIsTranslated) {
  const EnemyDataSet data = EnemyData::LoadFile(EnemyData::DefaultPath());
  // Many enemies can share the same texts; the set makes sure each key is looked up once per
  // language.
  std::set<std::string> keys;
  for (const auto& [id, enemy] : data.enemies) {
    keys.insert(enemy.name);
    keys.insert(enemy.description);
    keys.insert(enemy.names.begin(), enemy.names.end());
    keys.insert(enemy.descriptions.begin(), enemy.descriptions.end());
  }
  // The localization state is static and shared by all tests in the process, so whatever an
  // earlier test loaded is dropped before the folder is set.
  Localization::Reset();
  Localization::SetSheetFolder(SourceDir() / "assets/localization");
  Localization::SetLanguage("English");
  ASSERT_EQ(Localization::Get("Attack"), "Attack");  // reads the sheets
  // Asked for only after the first Get, since that call is what reads the sheets and makes the
  // languages known.
  const std::vector<std::string> languages = Localization::Languages();
  EXPECT_EQ(languages.size(), 12u);
  for (const std::string& language : languages) {
    Localization::SetLanguage(language);
    for (const std::string& key : keys) {
      // The inner check sits inside the no-throw check, so a key that makes Get throw is reported
      // with its language and the loop goes on to the next one.
      EXPECT_NO_THROW(EXPECT_FALSE(Localization::Get(key).empty())) << language << ": " << key;
    }
  }
  // Leaves no language or sheet folder behind for the tests that run later.
  Localization::Reset();
}

// One way to spoil the small fixture. The function edits the parsed JSON in place, and the message
// is compared as a fragment, so it may stop before the end of the real text.
struct Refusal {
  const char* name;
  std::function<void(Json&)> breakIt;
  const char* message;  // a fragment of the error, after the file's name
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, NameTheFileAndThePlace) {
  const Refusal& c = GetParam();
  Json data = SmallFixture();
  c.breakIt(data);
  try {
    // The edited JSON is turned back into text, so the case passes through the whole of Parse just
    // as a file's content would.
    EnemyData::Parse(data.dump(), "small.json");
    // Reached only when Parse accepts the data. An exception of another type is not caught below
    // and fails the test as well, so the loader has to report each of these cases as an
    // EnemyDataError.
    FAIL() << "accepted: " << c.name;
  } catch (const EnemyDataError& error) {
    const std::string text = error.what();
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begins with the file's name.
    EXPECT_EQ(text.rfind("small.json: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

// Indexing a JSON object with an unknown key adds an empty entry instead of failing. A mistyped id
// would therefore create a new enemy and the case would test something else; use only ids that the
// fixture contains.
Json& EnemyAt(Json& data, const char* id) {
  return data["enemies"][id];
}

// Each row makes one edit to a fixture that otherwise loads, so the reported place has to come
// from that edit. The limits are mostly tried one step outside: waves of 0 and 4 for a range of 1
// to 3, 9 icons for a maximum of 8, a chance of 101 for a maximum of 100.
INSTANTIATE_TEST_SUITE_P(
    BadData, Refusals,
    ::testing::Values(
        Refusal{"LifeZero", [](Json& d) { EnemyAt(d, "rat")["life"] = 0; },
                "enemies.rat.life: must be above 0"},
        Refusal{"MoraleNegative", [](Json& d) { EnemyAt(d, "rat")["morale"] = -1; },
                "enemies.rat.morale: must be above 0"},
        Refusal{"LifeMissing", [](Json& d) { EnemyAt(d, "rat").erase("life"); },
                "enemies.rat.life: is missing"},
        Refusal{"LifeNotANumber", [](Json& d) { EnemyAt(d, "rat")["life"] = "ten"; },
                "enemies.rat.life: must be a whole number"},
        Refusal{"ThirteenIcons", [](Json& d) { d["moveKinds"]["icons"].erase(0); },
                "moveKinds.icons: must hold 14 entries"},
        Refusal{"FifteenNames",
                [](Json& d) { EnemyAt(d, "rat")["names"] = Json(std::vector<std::string>(15, "x")); },
                "enemies.rat.names: must hold 14 entries"},
        Refusal{"DescriptionsMissing", [](Json& d) { d["moveKinds"].erase("descriptions"); },
                "moveKinds.descriptions: is missing"},
        Refusal{"WaveOfFour", [](Json& d) { d["mapLevels"][0]["waves"][1] = 4; },
                "mapLevels[0].waves[1]: a wave holds 1 to 3 enemies"},
        Refusal{"WaveOfZero", [](Json& d) { d["mapLevels"][2]["waves"][0] = 0; },
                "mapLevels[2].waves[0]: a wave holds 1 to 3 enemies"},
        Refusal{"NoWaves", [](Json& d) { d["mapLevels"][1]["waves"] = Json::array(); },
                "mapLevels[1].waves: must be a non-empty list"},
        Refusal{"EmptyPool", [](Json& d) { d["mapLevels"][1]["pools"]["3"] = Json::array(); },
                "mapLevels[1].pools.3: must name at least one enemy"},
        Refusal{"MissingPool", [](Json& d) { d["mapLevels"][2]["pools"].erase("4"); },
                "mapLevels[2].pools.4: is missing"},
        Refusal{"PoolOfAnUnusedBackground", [](Json& d) { d["mapLevels"][1]["pools"]["5"] = {"rat"}; },
                "mapLevels[1].pools.5: is not a background of village"},
        Refusal{"UnknownEnemy",
                [](Json& d) {
                  // The first name is valid, so the index [1] in the message shows that the loader
                  // points at the offending entry and not just at the list.
                  d["mapLevels"][0]["pools"]["2"] = {"rat", "dragon"};
                },
                "mapLevels[0].pools.2[1]: names no enemy \"dragon\""},
        Refusal{"NoElite", [](Json& d) { d["mapLevels"][0]["elites"] = Json::array(); },
                "mapLevels[0].elites: must name at least one elite"},
        Refusal{"TwoBosses", [](Json& d) { d["mapLevels"][2]["bosses"].erase(0); },
                "mapLevels[2].bosses: must name exactly 3 bosses"},
        Refusal{"GolemHeals",
                [](Json& d) {
                  // Armour is allowed to a golem and healing is not, so it is the second kind that
                  // causes the refusal.
                  EnemyAt(d, "golem")["moves"] = {"canArmor", "canHeal"};
                },
                "enemies.golem.moves: a golem knows only canAttack, canArmor and canStun"},
        Refusal{"GolemWithoutArmour", [](Json& d) { EnemyAt(d, "golem")["armor"] = 0; },
                "enemies.golem.armor: a golem needs armour above 0"},
        Refusal{"OgreGainsArmour", [](Json& d) { EnemyAt(d, "ogre")["moves"] = {"canArmorOther"}; },
                "enemies.ogre.moves: an ogre may not plan armour moves"},
        Refusal{"OgreArmourAsHighAsLife", [](Json& d) { EnemyAt(d, "ogre")["armor"] = 50; },
                "enemies.ogre.armor: an ogre's armour must stay below its life"},
        Refusal{"EntWithOneIcon", [](Json& d) { EnemyAt(d, "ent")["intentSlots"] = 1; },
                "enemies.ent.intentSlots: an ent needs 2 intent icons"},
        Refusal{"TooManyIcons", [](Json& d) { EnemyAt(d, "rat")["intentSlots"] = 9; },
                "enemies.rat.intentSlots: must be 1 to 8"},
        Refusal{"UnknownKind", [](Json& d) { EnemyAt(d, "rat")["moves"] = {"canDance"}; },
                "enemies.rat.moves[0]: must be one of the 14 move kinds"},
        Refusal{"KindTwice",
                [](Json& d) {
                  // The repetition is reported at the second occurrence, index 1, not at the
                  // first.
                  EnemyAt(d, "rat")["moves"] = {"canPoison", "canPoison"};
                },
                "enemies.rat.moves[1]: appears twice"},
        Refusal{"MisspeltKey", [](Json& d) { EnemyAt(d, "rat")["lfe"] = 3; }, "enemies.rat.lfe: unknown key"},
        Refusal{"UnknownBehaviour", [](Json& d) { EnemyAt(d, "rat")["behaviour"] = "dragon"; },
                "enemies.rat.behaviour: must be enemy, ent, golem or ogre"},
        Refusal{"PathAsSprite", [](Json& d) { EnemyAt(d, "rat")["sprite"] = "../../etc/passwd"; },
                "enemies.rat.sprite: must be a sprite name"},
        Refusal{"PathAsClip",
                [](Json& d) {
                  // The braces decide the JSON type: a list of pairs that each start with a string
                  // becomes an object, here with the key "hit", whereas a flat list of strings, as
                  // for the moves above, becomes an array.
                  EnemyAt(d, "rat")["sounds"] = {{"hit", "../x"}};
                },
                "enemies.rat.sounds.hit: must be a clip name"},
        Refusal{"ChanceAbove100",
                [](Json& d) {
                  EnemyAt(d, "rat")["chances"] = {{"twoMoves", 101}};
                },
                "enemies.rat.chances.twoMoves: must be 0 to 100"},
        Refusal{"StrikeAfterTheAnimation",
                [](Json& d) {
                  // The strike would fall at 0.8, after the attack animation has ended at 0.5.
                  EnemyAt(d, "rat")["animations"] = {{"attack", 0.5}, {"strikeOffset", 0.8}};
                },
                "enemies.rat.animations.strikeOffset: must not be longer"},
        Refusal{"TwoMapLevels", [](Json& d) { d["mapLevels"].erase(2); },
                "mapLevels: must list the 3 map levels"},
        Refusal{"MapLevelsOutOfOrder", [](Json& d) { std::swap(d["mapLevels"][0], d["mapLevels"][1]); },
                "mapLevels[0].name: map level 0 must be named forest"},
        Refusal{"NoEnemies", [](Json& d) { d["enemies"] = Json::object(); },
                "enemies: must define at least one"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(EnemyData, TextThatIsNotJsonIsRefused) {
  try {
    // The text breaks off inside a list. The parser's own exception must not get through: the
    // catch below takes only an EnemyDataError, whose message again starts with the file's name.
    EnemyData::Parse("{ \"enemies\": [", "broken.json");
    FAIL();
  } catch (const EnemyDataError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("broken.json: not valid JSON", 0), 0u) << error.what();
  }
}

// TryLoadFile reports a refusal through the log and an empty optional where LoadFile throws. The
// log is cleared first so that the entry found must come from this call.
TEST(EnemyData, AMissingFileIsLoggedAndGivesNothing) {
  Log::Clear();
  const auto path = std::filesystem::temp_directory_path() / "halvane_no_such_enemies.json";
  EXPECT_FALSE(EnemyData::TryLoadFile(path).has_value());
  EXPECT_TRUE(Log::Contains("Enemy data refused: " + path.string() + ": cannot be read"));
}

// Converts each kind to its name and back. The value 14 is one past the last kind and gives an
// empty name, and the lookup by name is case-sensitive, so "canattack" is not found.
TEST(EnemyData, KindNamesGoBothWays) {
  for (int kind = 0; kind < Enemy::kMoveKindCount; ++kind) {
    const auto name = EnemyData::KindName(static_cast<Kind>(kind));
    EXPECT_EQ(EnemyData::KindFromName(name), static_cast<Kind>(kind));
  }
  EXPECT_EQ(EnemyData::KindName(static_cast<Kind>(14)), "");
  EXPECT_FALSE(EnemyData::KindFromName("canattack").has_value());
}

}  // namespace
}  // namespace enemy_test
