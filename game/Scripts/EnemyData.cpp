/*
 * Turns a JSON text into checked enemy templates and map levels, and copies a template's values
 * onto an Enemy. LoadFile hands the text to Parse, which reads the shared move lists, then the
 * enemies, then the map levels, because each stage relies on the ones before it. Objects are read
 * through a Reader that knows its place in the text, so the first bad value throws an
 * EnemyDataError naming source and key, and no half-filled set is returned. TryLoadFile turns that
 * error into a log entry and an empty result. Later code can thus index the per-kind lists and
 * look up enemy ids without checking them again.
 */
#include "Scripts/EnemyData.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Scripts/EnemiesManager.h"
#include "Scripts/Help/DataReader.h"
#include "Scripts/Help/GameAssetFolder.h"
#include "engine/core/Log.h"

using Json = nlohmann::json;
using Kind = Enemy::AttackTypeMove;

namespace {

// A whole number that fits an int; a larger one would be cut down to some other value.
bool IsInt(const Json& v) {
  return DataReader::IsWholeIn(v, INT_MIN, INT_MAX);
}

// Indexed by the enum's value, so the order must match AttackTypeMove. A kind added there needs
// its name here, as a missing entry would be an empty name.
constexpr std::string_view kKindNames[Enemy::kMoveKindCount] = {
    "canAttack", "canArmor",  "canArmorOther", "canHeal", "canHealOther", "canPray",     "canPrayOther",
    "canShield", "canPoison", "canFire",       "canStun", "canLightning", "canWeakness", "canCurse"};

// Indexed by map level; ParseMapLevel compares the name in the data with the one at its position,
// so levels listed in the wrong order are refused.
constexpr std::string_view kMapLevelNames[EnemiesManager::kMapLevels] = {"forest", "village", "swamp"};
// The most intent icons an enemy may carry: three from the difficulty plus five rolled moves.
constexpr int kMaxIntentSlots = 8;
// The same upper end that Enemy::Start accepts from the stored difficulty.
constexpr int kMaxDifficultMoves = 3;

// Reads one JSON object and says where it is when something is wrong.
class Reader {
 public:
  // The value is held by reference, so the parsed document must outlive every Reader made from it.
  // The source and place are copies of their own.
  Reader(const Json& value, std::string source, std::string place)
      : value_(value), source_(std::move(source)), place_(std::move(place)) {}

  // Builds messages such as "enemies.json: enemies.wolf.life: must be above 0 (is 0)"; with
  // neither place nor key it says "top level". It never returns, so callers can rely on the
  // checked condition in the lines that follow.
  [[noreturn]] void Fail(const std::string& what, std::string_view key = {}) const {
    std::string where = place_;
    if (!key.empty()) where += (where.empty() ? "" : ".") + std::string(key);
    throw EnemyDataError(source_ + ": " + (where.empty() ? std::string("top level") : where) + ": " + what);
  }

  const Json& value() const { return value_; }
  const std::string& place() const { return place_; }
  std::string Place(std::string_view key) const {
    return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
  }
  // Throws when the key is missing, so an optional object is tested with Has first.
  Reader Child(std::string_view key) const { return Reader(Required(key), source_, Place(key)); }
  Reader At(const Json& element, const std::string& place) const { return Reader(element, source_, place); }

  void ExpectObject() const {
    if (!value_.is_object()) Fail("must be an object");
  }
  // Refuses keys the reader does not know, so a misspelt optional key is not silently dropped.
  void OnlyKeys(std::initializer_list<std::string_view> known) const {
    // Asking an iterator for its key works only on an object, so ExpectObject has to come before
    // this.
    for (auto it = value_.begin(); it != value_.end(); ++it) {
      if (std::find(known.begin(), known.end(), it.key()) == known.end()) Fail("unknown key", it.key());
    }
  }
  // A key holding null counts as present, so the typed readers refuse it instead of using their
  // fallback.
  bool Has(std::string_view key) const { return value_.contains(std::string(key)); }
  // Returns a reference into the parsed document, not a copy.
  const Json& Required(std::string_view key) const {
    const auto found = value_.find(std::string(key));
    if (found == value_.end()) Fail("is missing", key);
    return *found;
  }

  // Without a fallback the key is mandatory. The fallback covers only a missing key; a value of
  // the wrong type is refused in either case.
  int Int(std::string_view key, std::optional<int> fallback = {}) const {
    if (!Has(key)) {
      if (fallback) return *fallback;
      Fail("is missing", key);
    }
    const Json& v = Required(key);
    if (!IsInt(v)) Fail("must be a whole number from -2147483648 to 2147483647", key);
    return v.get<int>();
  }
  // The range applies to the fallback too, so a default outside it is refused like a written
  // value.
  int IntIn(std::string_view key, int low, int high, std::optional<int> fallback = {}) const {
    const int v = Int(key, fallback);
    if (v < low || v > high) {
      Fail("must be " + std::to_string(low) + " to " + std::to_string(high) + " (is " + std::to_string(v) +
               ")",
           key);
    }
    return v;
  }
  float Seconds(std::string_view key, float fallback) const {
    if (!Has(key)) return fallback;
    const Json& v = Required(key);
    if (!v.is_number()) Fail("must be a number of seconds", key);
    const float seconds = v.get<float>();
    // A comparison with NaN is false, so the negated form refuses NaN too, which seconds < 0 would
    // let through.
    if (!(seconds >= 0) || seconds > 60) Fail("must be 0 to 60 seconds", key);
    return seconds;
  }
  // A missing optional key gives an empty text, so a caller cannot tell it from a key that holds
  // an empty one.
  std::string Text(std::string_view key, bool required = true) const {
    if (!Has(key)) {
      if (required) Fail("is missing", key);
      return {};
    }
    const Json& v = Required(key);
    if (!v.is_string()) Fail("must be a text", key);
    return v.get<std::string>();
  }
  // Takes the list and its place, not a key, so that an error can name the entry, such as
  // enemies.wolf.icons[3].
  std::vector<std::string> Texts(const Json& list, const std::string& place) const {
    if (!list.is_array()) At(list, place).Fail("must be a list of texts");
    std::vector<std::string> texts;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string()) At(list[i], place + "[" + std::to_string(i) + "]").Fail("must be a text");
      texts.push_back(list[i].get<std::string>());
    }
    return texts;
  }

 private:
  const Json& value_;
  std::string source_;
  std::string place_;
};

// A sprite or localization key: plain, non-empty text of letters, digits and a few marks.
bool IsSpriteName(const std::string& name) {
  // Needs exactly one '/' with text on both sides: Enemies/wolf passes, while wolf, /wolf,
  // Enemies/ and a/b/c are refused.
  const auto slash = name.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) {
                       // isalnum is undefined for negative values, which a plain char can hold for
                       // bytes outside ASCII, so the cast is needed.
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '-';
                     }) &&
         std::count(name.begin(), name.end(), '/') == 1;
}

// A clip name: plain letters, digits and '_'.
bool IsClipName(const std::string& name) {
  // Emptiness is tested on its own because all_of is true for an empty range.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

std::vector<std::string> PerKindList(const Reader& reader, std::string_view key,
                                     const std::vector<std::string>* fallback) {
  // A list given by the enemy replaces the shared one as a whole; entries are not merged. With no
  // fallback, as for moveKinds itself, the key is mandatory.
  std::vector<std::string> list;
  if (reader.Has(key)) {
    list = reader.Texts(reader.Required(key), reader.Place(key));
  } else if (fallback) {
    list = *fallback;
  } else {
    reader.Fail("is missing", key);
  }
  // The lists are indexed by the kind's value, so the length must match exactly: with 13 entries,
  // canCurse (13) would read past the end.
  if (static_cast<int>(list.size()) != Enemy::kMoveKindCount) {
    reader.Fail("must hold " + std::to_string(Enemy::kMoveKindCount) + " entries, one per move kind (holds " +
                    std::to_string(list.size()) + ")",
                key);
  }
  return list;
}

// The file-wide lists from moveKinds, used for each list an enemy leaves out.
struct SharedKinds {
  std::vector<std::string> icons, names, descriptions;
};

EnemyBehaviour ParseBehaviour(const Reader& reader) {
  // A missing or empty behaviour means a plain enemy; another unknown word is refused, so a
  // misspelt boss does not quietly become one.
  const std::string behaviour = reader.Text("behaviour", false);
  if (behaviour.empty() || behaviour == "enemy") return EnemyBehaviour::enemy;
  if (behaviour == "ent") return EnemyBehaviour::ent;
  if (behaviour == "golem") return EnemyBehaviour::golem;
  if (behaviour == "ogre") return EnemyBehaviour::ogre;
  reader.Fail("must be enemy, ent, golem or ogre (is \"" + behaviour + "\")", "behaviour");
}

// Compares fields with one another, so it must run after the whole template is read, defaults
// included.
void CheckBossRules(const Reader& reader, const EnemyTemplate& t) {
  auto has = [&t](Kind kind) { return std::find(t.moves.begin(), t.moves.end(), kind) != t.moves.end(); };
  switch (t.behaviour) {
    case EnemyBehaviour::golem:
      for (Kind kind : t.moves) {
        // Listing the kinds allowed, not those forbidden, means a move kind added later is refused
        // for a golem until it is named here.
        if (kind != Kind::canAttack && kind != Kind::canArmor && kind != Kind::canStun) {
          reader.Fail("a golem knows only canAttack, canArmor and canStun (has " +
                          std::string(EnemyData::KindName(kind)) + ")",
                      "moves");
        }
      }
      if (t.armor <= 0) reader.Fail("a golem needs armour above 0: its armour move restores it", "armor");
      break;
    case EnemyBehaviour::ogre:
      // Its armour is never spent, so any armour it gained would stay for the rest of the fight.
      if (has(Kind::canArmor) || has(Kind::canArmorOther)) {
        reader.Fail("an ogre may not plan armour moves: its armour is never spent", "moves");
      }
      // Equal is already too much: with 50 life, 49 armour passes and 50 is refused.
      if (t.armor >= t.life) reader.Fail("an ogre's armour must stay below its life", "armor");
      break;
    case EnemyBehaviour::ent:
      // The count is 1 to 8 and defaults to 8, so this refuses only an ent that asks for 1.
      if (t.intentSlots < 2) reader.Fail("an ent needs 2 intent icons for its curse turn", "intentSlots");
      break;
    // Has its own case instead of a default, so a compiler that warns about unhandled enum values
    // points here when a behaviour is added.
    case EnemyBehaviour::enemy:
      break;
  }
}

EnemyTemplate ParseTemplate(const Reader& reader, const std::string& id, const SharedKinds& shared) {
  reader.ExpectObject();
  // Must list each key read below; a new one left out here would be refused as unknown.
  reader.OnlyKeys({"behaviour",      "name",    "description", "sprite", "life",   "armor", "morale",
                   "gold",           "attack",  "armorGain",   "heal",   "prayer", "moves", "intentSlots",
                   "difficultMoves", "chances", "animations",  "sounds", "icons",  "names", "descriptions"});
  EnemyTemplate t;
  t.id = id;
  t.behaviour = ParseBehaviour(reader);
  t.name = reader.Text("name");
  t.description = reader.Text("description");
  t.sprite = reader.Text("sprite");
  if (!IsSpriteName(t.sprite)) reader.Fail("must be a sprite name such as Enemies/wolf", "sprite");
  t.life = reader.Int("life");
  // IsDead() is true at 0 life, so such an enemy would be dead from the start.
  if (t.life <= 0) reader.Fail("must be above 0 (is " + std::to_string(t.life) + ")", "life");
  t.morale = reader.Int("morale");
  // Starting morale is what the morale bar divides by and what a break refills to, so 0 would
  // leave nothing to refill.
  if (t.morale <= 0) reader.Fail("must be above 0 (is " + std::to_string(t.morale) + ")", "morale");
  constexpr int kMaxStat = 100000;
  // The last argument is the default. Attack has none and must be written for each enemy, even
  // when it is 0.
  t.armor = reader.IntIn("armor", 0, kMaxStat, 0);
  t.gold = reader.IntIn("gold", 0, kMaxStat, 0);
  t.attack = reader.IntIn("attack", 0, kMaxStat);
  t.armorGain = reader.IntIn("armorGain", 0, kMaxStat, 0);
  t.heal = reader.IntIn("heal", 0, kMaxStat, 0);
  t.prayer = reader.IntIn("prayer", 0, kMaxStat, 0);
  t.intentSlots = reader.IntIn("intentSlots", 1, kMaxIntentSlots, kMaxIntentSlots);
  // Only a starting value: Enemy::Start replaces it when the stored difficulty is 1 to 3.
  t.difficultMoves = reader.IntIn("difficultMoves", 0, kMaxDifficultMoves, 0);

  // The two branches give a temporary, which the const reference keeps alive until the function
  // ends. A missing list reads as an empty one.
  const Json& moves = reader.Has("moves") ? reader.Required("moves") : Json::array();
  if (!moves.is_array()) reader.Fail("must be a list of move kinds", "moves");
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string place = reader.Place("moves") + "[" + std::to_string(i) + "]";
    // An entry that is not a text gives no kind, so it fails with the same message as an unknown
    // name.
    const auto kind =
        moves[i].is_string() ? EnemyData::KindFromName(moves[i].get<std::string>()) : std::nullopt;
    if (!kind) reader.At(moves[i], place).Fail("must be one of the 14 move kinds (canAttack ... canCurse)");
    // Refusing repeats also limits the list to 14 entries, one per kind.
    if (std::find(t.moves.begin(), t.moves.end(), *kind) != t.moves.end()) {
      reader.At(moves[i], place).Fail("appears twice");
    }
    t.moves.push_back(*kind);
  }

  // The template's own defaults serve as fallbacks, so a partial object changes only the chances
  // it names: with just "special", the other eight stay as they were.
  if (reader.Has("chances")) {
    const Reader chances = reader.Child("chances");
    chances.ExpectObject();
    chances.OnlyKeys({"twoMoves", "threeMoves", "fourMoves", "fiveMoves", "special", "attackAt100",
                      "attackAt75", "attackAt50", "attackAt25"});
    t.percentTwoDice = chances.IntIn("twoMoves", 0, 100, t.percentTwoDice);
    t.percentThreeDice = chances.IntIn("threeMoves", 0, 100, t.percentThreeDice);
    t.percentFourDice = chances.IntIn("fourMoves", 0, 100, t.percentFourDice);
    t.percentFiveDice = chances.IntIn("fiveMoves", 0, 100, t.percentFiveDice);
    t.percentSpecialAttack = chances.IntIn("special", 0, 100, t.percentSpecialAttack);
    t.frequencyAttack100 = chances.IntIn("attackAt100", 0, 100, t.frequencyAttack100);
    t.frequencyAttack75 = chances.IntIn("attackAt75", 0, 100, t.frequencyAttack75);
    t.frequencyAttack50 = chances.IntIn("attackAt50", 0, 100, t.frequencyAttack50);
    t.frequencyAttack25 = chances.IntIn("attackAt25", 0, 100, t.frequencyAttack25);
  }
  // Works like the chances: durations left out keep the template's defaults.
  if (reader.Has("animations")) {
    const Reader animations = reader.Child("animations");
    animations.ExpectObject();
    animations.OnlyKeys({"idle", "attack", "cast", "hit", "strikeOffset", "castOffset"});
    t.idleSeconds = animations.Seconds("idle", t.idleSeconds);
    t.attackSeconds = animations.Seconds("attack", t.attackSeconds);
    t.castSeconds = animations.Seconds("cast", t.castSeconds);
    t.hitSeconds = animations.Seconds("hit", t.hitSeconds);
    t.strikeOffset = animations.Seconds("strikeOffset", t.strikeOffset);
    t.castOffset = animations.Seconds("castOffset", t.castOffset);
    // A strike lands within its animation; the status strikes land within the cast animation.
    if (t.strikeOffset > t.attackSeconds || t.strikeOffset > t.castSeconds) {
      // The check sees the final values, defaults included, so shortening only the attack can fail
      // against an offset that was never written.
      animations.Fail("must not be longer than the attack and cast animations", "strikeOffset");
    }
  }

  if (reader.Has("sounds")) {
    const Reader sounds = reader.Child("sounds");
    sounds.ExpectObject();
    sounds.OnlyKeys({"attack", "hit", "moraleHit"});
    if (sounds.Has("attack"))
      t.attackSounds = sounds.Texts(sounds.Required("attack"), sounds.Place("attack"));
    // The key is asked for first because Text would throw on a missing one; this way the default
    // clip stays.
    if (sounds.Has("hit")) t.hitSound = sounds.Text("hit");
    if (sounds.Has("moraleHit")) t.moraleHitSound = sounds.Text("moraleHit");
    for (size_t i = 0; i < t.attackSounds.size(); ++i) {
      if (!IsClipName(t.attackSounds[i]))
        sounds.Fail("must be a clip name", "attack[" + std::to_string(i) + "]");
    }
    // Defaults pass through this check too, whenever the enemy has a sounds object.
    if (!IsClipName(t.hitSound)) sounds.Fail("must be a clip name", "hit");
    if (!IsClipName(t.moraleHitSound)) sounds.Fail("must be a clip name", "moraleHit");
  }
  // Each list falls back on its own, so an enemy can rename its moves and still use the shared
  // icons.
  t.icons = PerKindList(reader, "icons", &shared.icons);
  t.names = PerKindList(reader, "names", &shared.names);
  t.descriptions = PerKindList(reader, "descriptions", &shared.descriptions);
  // Only the icons must be sprite names; the names and descriptions may be any text.
  for (size_t i = 0; i < t.icons.size(); ++i) {
    if (!IsSpriteName(t.icons[i])) reader.Fail("must be a sprite name", "icons[" + std::to_string(i) + "]");
  }
  CheckBossRules(reader, t);
  return t;
}

std::vector<std::string> TemplateIds(const Reader& reader, std::string_view key, const EnemyDataSet& data) {
  // Reads a list of enemy ids and checks each against data.enemies, which must therefore be filled
  // already. Repeats and an empty list pass; callers that need entries test for that themselves.
  const std::vector<std::string> ids = reader.Texts(reader.Required(key), reader.Place(key));
  for (size_t i = 0; i < ids.size(); ++i) {
    // EnemiesManager::FillFromData looks the ids up with at(), which would throw without saying
    // where the bad id stands; here the error names the entry.
    if (!data.enemies.contains(ids[i])) {
      reader.Fail("names no enemy \"" + ids[i] + "\"", std::string(key) + "[" + std::to_string(i) + "]");
    }
  }
  return ids;
}

MapLevelEnemies ParseMapLevel(const Reader& reader, int level, const EnemyDataSet& data) {
  reader.ExpectObject();
  reader.OnlyKeys({"name", "waves", "pools", "elites", "bosses"});
  MapLevelEnemies map;
  // Read as optional so that a missing name fails in the comparison below, whose message tells
  // which name is wanted.
  map.name = reader.Text("name", false);
  if (map.name != kMapLevelNames[level]) {
    reader.Fail("map level " + std::to_string(level) + " must be named " + std::string(kMapLevelNames[level]),
                "name");
  }

  const Json& waves = reader.Required("waves");
  if (!waves.is_array() || waves.empty()) reader.Fail("must be a non-empty list of wave sizes", "waves");
  for (size_t i = 0; i < waves.size(); ++i) {
    const std::string place = reader.Place("waves") + "[" + std::to_string(i) + "]";
    // The type is checked before the conversion, so a text or a fraction is reported at its place
    // in the list.
    if (!IsInt(waves[i])) reader.At(waves[i], place).Fail("must be a whole number");
    const int size = waves[i].get<int>();
    if (size < 1 || size > EnemiesManager::kMaxWaveSize) {
      reader.At(waves[i], place).Fail("a wave holds 1 to 3 enemies (is " + std::to_string(size) + ")");
    }
    map.waves.push_back(size);
  }

  const Reader pools = reader.Child("pools");
  pools.ExpectObject();
  const int backgrounds = EnemiesManager::BackgroundsOf(level);
  // Two passes over the pools: this one refuses keys that are no background of the level, the next
  // demands a pool for each background from 1 up.
  for (auto it = pools.value().begin(); it != pools.value().end(); ++it) {
    const std::string& key = it.key();
    // At most two digits reach stoi, so it can neither throw nor overflow. Other keys become 0,
    // which the range test below refuses.
    const bool plain = !key.empty() && key.size() <= 2 && std::all_of(key.begin(), key.end(), ::isdigit);
    const int background = plain ? std::stoi(key) : 0;
    if (background < 1 || background > backgrounds) {
      pools.Fail("is not a background of " + map.name + " (1 to " + std::to_string(backgrounds) + ")", key);
    }
  }
  for (int background = 1; background <= backgrounds; ++background) {
    const std::string key = std::to_string(background);
    if (!pools.Has(key)) pools.Fail("is missing: every background of the map level needs a pool", key);
    std::vector<std::string> pool = TemplateIds(pools, key, data);
    // TemplateIds accepts an empty list, so the pool's emptiness needs this test of its own.
    if (pool.empty()) pools.Fail("must name at least one enemy", key);
    map.pools[background] = std::move(pool);
  }

  map.elites = TemplateIds(reader, "elites", data);
  if (map.elites.empty()) reader.Fail("must name at least one elite", "elites");
  map.bosses = TemplateIds(reader, "bosses", data);
  // The count must be exact: a shorter list would leave a boss number without an enemy.
  if (static_cast<int>(map.bosses.size()) != EnemiesManager::kBossesPerMap) {
    reader.Fail("must name exactly 3 bosses (\"MapBoss\" is 1 to 3)", "bosses");
  }
  return map;
}

}  // namespace

namespace EnemyData {

std::string_view KindName(Enemy::AttackTypeMove kind) {
  const int value = static_cast<int>(kind);
  // A value outside the enum gives an empty view. The views point at string literals, so they stay
  // valid for the whole run.
  return value >= 0 && value < Enemy::kMoveKindCount ? kKindNames[value] : std::string_view();
}

std::optional<Enemy::AttackTypeMove> KindFromName(std::string_view name) {
  // Compares exactly, case included: canHeal is found, canheal is not. The position found is the
  // enum value.
  for (int i = 0; i < Enemy::kMoveKindCount; ++i) {
    if (kKindNames[i] == name) return static_cast<Enemy::AttackTypeMove>(i);
  }
  return std::nullopt;
}

EnemyDataSet Parse(std::string_view text, const std::string& source) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {  // a parse error, or a number too large for a double
    throw EnemyDataError(source + ": not valid JSON: " + error.what());
  }
  // The readers below point into root, which lives until the function returns; the returned data
  // holds its own copies.
  const Reader top(root, source, "");
  top.ExpectObject();
  top.OnlyKeys({"moveKinds", "enemies", "mapLevels"});

  // Read before the enemies, whose templates fall back on these lists.
  SharedKinds shared;
  const Reader kinds = top.Child("moveKinds");
  kinds.ExpectObject();
  kinds.OnlyKeys({"icons", "names", "descriptions"});
  // No fallback here, so the three shared lists must be present and complete, even if each enemy
  // brings its own.
  shared.icons = PerKindList(kinds, "icons", nullptr);
  shared.names = PerKindList(kinds, "names", nullptr);
  shared.descriptions = PerKindList(kinds, "descriptions", nullptr);
  for (size_t i = 0; i < shared.icons.size(); ++i) {
    // Checked here so that a bad shared icon is reported under moveKinds and not under the first
    // enemy using it.
    if (!IsSpriteName(shared.icons[i]))
      kinds.Fail("must be a sprite name", "icons[" + std::to_string(i) + "]");
  }

  EnemyDataSet data;
  // Must be complete before the map levels, because TemplateIds looks their ids up in
  // data.enemies.
  const Reader enemies = top.Child("enemies");
  enemies.ExpectObject();
  if (enemies.value().empty()) enemies.Fail("must define at least one enemy");
  for (auto it = enemies.value().begin(); it != enemies.value().end(); ++it) {
    // The object's key is the enemy's id, and the same text that waves' pools, elites and bosses
    // use to name it.
    data.enemies[it.key()] = ParseTemplate(enemies.Child(it.key()), it.key(), shared);
  }

  const Json& levels = top.Required("mapLevels");
  // The loop below indexes one entry per level, so the count is settled first.
  if (!levels.is_array() || levels.size() != EnemiesManager::kMapLevels) {
    top.Fail("must list the 3 map levels (forest, village, swamp)", "mapLevels");
  }
  for (int level = 0; level < EnemiesManager::kMapLevels; ++level) {
    data.mapLevels[level] =
        ParseMapLevel(top.At(levels[level], "mapLevels[" + std::to_string(level) + "]"), level, data);
  }
  return data;
}

EnemyDataSet LoadFile(const std::filesystem::path& path) {
  // Opened as binary so the parser gets the bytes as stored, without newline translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EnemyDataError(path.string() + ": cannot be read");
  std::ostringstream text;
  // An empty file gives an empty text, which Parse then refuses as invalid JSON.
  text << file.rdbuf();
  return Parse(text.str(), path.string());
}

std::optional<EnemyDataSet> TryLoadFile(const std::filesystem::path& path) {
  // Covers an unreadable file, bad JSON and broken rules alike, since they share EnemyDataError;
  // other exceptions pass through to the caller.
  try {
    return LoadFile(path);
  } catch (const EnemyDataError& error) {
    engine::Log::Error(std::string("Enemy data refused: ") + error.what());
    return std::nullopt;
  }
}

std::filesystem::path DefaultPath() {
  return GameAssetFolder::DataFile("enemies.json");
}

void ApplyTemplate(const EnemyTemplate& data, Enemy& enemy) {
  // Must run before Enemy::Start, which takes the caps, bar maximums and start values from these
  // fields. Behaviour, sprite, intent slots, animation lengths and sounds are not copied here.
  enemy.nameLoc = data.name;
  enemy.discriptionLoc = data.description;
  enemy.goldValue = data.gold;
  enemy.allLife = data.life;
  enemy.allArmor = data.armor;
  enemy.allMoral = data.morale;
  enemy.valueAttack = data.attack;
  enemy.valueArmor = data.armorGain;
  enemy.valueHeal = data.heal;
  enemy.valueMoralHeal = data.prayer;
  // Kinds the planner may choose from, not the plan itself, which is kept in Enemy::moves.
  enemy.attackMoves = data.moves;
  enemy.difficultMoves = data.difficultMoves;
  enemy.percentTwoDice = data.percentTwoDice;
  enemy.percentThreeDice = data.percentThreeDice;
  enemy.percentFourDice = data.percentFourDice;
  enemy.percentFiveDice = data.percentFiveDice;
  enemy.percentSpecialAttack = data.percentSpecialAttack;
  enemy.frequencyAttack100 = data.frequencyAttack100;
  enemy.frequencyAttack75 = data.frequencyAttack75;
  enemy.frequencyAttack50 = data.frequencyAttack50;
  enemy.frequencyAttack25 = data.frequencyAttack25;
  enemy.sndAttackOffset = data.strikeOffset;
  enemy.sndCastOffset = data.castOffset;
  // Parse guarantees 14 entries in each of these lists, so indexing them by a kind's value stays
  // in range.
  enemy.attackTypeImage = data.icons;
  enemy.attackMovesName = data.names;
  enemy.attackMovesDisc = data.descriptions;
}

}  // namespace EnemyData
