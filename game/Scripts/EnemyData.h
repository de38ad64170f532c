#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Enemy.h"

// The authored enemies of the game (assets/data/enemies.json): the enemy templates, and per map level the
// waves, the enemy pools by node background, the elites and the bosses. The loader checks everything the
// fights rely on and refuses a file that breaks a rule, naming the file and the place.

// Which component an enemy template carries.
enum class EnemyBehaviour { enemy, ent, golem, ogre };

struct EnemyTemplate {
  std::string id;
  EnemyBehaviour behaviour = EnemyBehaviour::enemy;
  std::string name;         // a localization key (the English name)
  std::string description;  // a localization key
  std::string sprite;       // "Enemies/<name>"
  int life = 0;
  int armor = 0;
  int morale = 0;
  int gold = 0;
  int attack = 0;     // base attack value
  int armorGain = 0;  // base armour move value
  int heal = 0;
  int prayer = 0;
  std::vector<Enemy::AttackTypeMove> moves;
  // Intent icons above the enemy: the most moves one plan can show.
  int intentSlots = 8;
  int difficultMoves = 0;
  int percentTwoDice = 75;
  int percentThreeDice = 50;
  int percentFourDice = 10;
  int percentFiveDice = 0;
  int percentSpecialAttack = 20;
  int frequencyAttack100 = 90;
  int frequencyAttack75 = 75;
  int frequencyAttack50 = 50;
  int frequencyAttack25 = 25;
  // Animation lengths and the moments a strike or a cast takes effect, in seconds.
  float idleSeconds = 1.2f;
  float attackSeconds = 1.0f;
  float castSeconds = 1.0f;
  float hitSeconds = 0.4f;
  float strikeOffset = 0.5f;
  float castOffset = 0.5f;
  // Clip names: one strike sound is drawn per strike; the hit and the morale hit.
  std::vector<std::string> attackSounds{"enemyClaw_1", "enemyClaw_2"};
  std::string hitSound = "enemyHit";
  std::string moraleHitSound = "enemyMoraleHit";
  // Per move kind (14 entries, indexed by the kind's value): intent sprite, name and description.
  std::vector<std::string> icons;
  std::vector<std::string> names;
  std::vector<std::string> descriptions;
};

struct MapLevelEnemies {
  std::string name;
  // Enemies in the wave of each stage ("MapLevelStage" indexes it), 1 to 3.
  std::vector<int> waves;
  // Template ids by node background (1 to 6 in the forest, 1 to 4 in the village and the swamp).
  std::map<int, std::vector<std::string>> pools;
  std::vector<std::string> elites;
  // Boss k ("MapBoss" = k) is entry k - 1.
  std::vector<std::string> bosses;
};

struct EnemyDataSet {
  std::map<std::string, EnemyTemplate> enemies;
  std::array<MapLevelEnemies, 3> mapLevels;

  const EnemyTemplate& Template(const std::string& id) const { return enemies.at(id); }
};

// A refused data file; the message names the file and the place.
class EnemyDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace EnemyData {

// The move kind's name as written in data files ("canAttack" ...); empty for a value outside the kinds.
std::string_view KindName(Enemy::AttackTypeMove kind);
std::optional<Enemy::AttackTypeMove> KindFromName(std::string_view name);

// Parses and checks a data text; `source` names it in errors. Throws EnemyDataError.
EnemyDataSet Parse(std::string_view text, const std::string& source);
// Reads and checks a file. Throws EnemyDataError (also for a file that cannot be read).
EnemyDataSet LoadFile(const std::filesystem::path& path);
// As LoadFile, but a refused file is logged as an error and gives nothing.
std::optional<EnemyDataSet> TryLoadFile(const std::filesystem::path& path);
// assets/data/enemies.json of the game.
std::filesystem::path DefaultPath();

// Copies a template's stats, moves and per-kind lists onto an enemy (before its first frame).
void ApplyTemplate(const EnemyTemplate& data, Enemy& enemy);

}  // namespace EnemyData
