/*
 * Sets up a small battle in a test world and offers helpers to run and inspect it. Template
 * supplies enemy data, and EnemyRig turns it into a scene with a hero, a controller, pooled sounds
 * and an optional board. Build first creates those shared objects, then calls the caller's
 * callback, where AddEnemy links each enemy to the controller, and finally runs a frame. Tests
 * then write straight to the public fields of hero and enemies and move time on with Seconds or
 * Frames. The scene pointers stay null until BuildScene has run, so nothing may use them earlier.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Scripts/Bosses/BossEnt.h"
#include "Scripts/Bosses/BossGolem.h"
#include "Scripts/Bosses/BossOgre.h"
#include "Scripts/CellField.h"
#include "Scripts/EnemiesManager.h"
#include "Scripts/Enemy.h"
#include "Scripts/EnemyData.h"
#include "Scripts/EnemyFigure.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/render/MaterialProperties.h"
#include "engine/ui/EventTrigger.h"

namespace enemy_test {

using namespace engine;
using Kind = Enemy::AttackTypeMove;

// Animation lengths of the test enemies, in seconds.
inline constexpr float kIdle = 1.0f;
inline constexpr float kAttack = 0.8f;
inline constexpr float kCast = 0.6f;
inline constexpr float kHit = 0.5f;
// The strike test relies on this delay: after a step of at most 0.25 seconds the hero is still
// unhurt at 0.55 seconds and hurt at about 0.65.
inline constexpr float kStrikeOffset = 0.4f;
inline constexpr float kCastOffset = 0.3f;

// A plain enemy: 20 life, 10 morale, attack 6, no armour, 5 gold, every default chance.
inline EnemyTemplate Template(std::string id = "grunt", EnemyBehaviour behaviour = EnemyBehaviour::enemy) {
  EnemyTemplate t;
  t.id = std::move(id);
  t.behaviour = behaviour;
  t.name = "Grunt";
  t.description = "A test enemy";
  // Folder and name must match the sprite that EnemyRig's constructor registers.
  t.sprite = "Enemies/goblin";
  t.life = 20;
  t.morale = 10;
  t.gold = 5;
  t.attack = 6;
  t.armorGain = 4;
  t.heal = 4;
  t.prayer = 3;
  t.idleSeconds = kIdle;
  t.attackSeconds = kAttack;
  t.castSeconds = kCast;
  t.hitSeconds = kHit;
  t.strikeOffset = kStrikeOffset;
  t.castOffset = kCastOffset;
  // These sound names, like the two below, have to be among the clips that EnemyRig's constructor
  // adds.
  t.attackSounds = {"claw"};
  t.hitSound = "hit";
  t.moraleHitSound = "moraleHit";
  // Entries are pushed in numeric order of the kinds, so index i of all three lists belongs to the
  // kind with value i. The cast relies on the kinds being numbered from 0 without gaps.
  for (int kind = 0; kind < Enemy::kMoveKindCount; ++kind) {
    const std::string name(EnemyData::KindName(static_cast<Kind>(kind)));
    t.icons.push_back("Intents/" + name);
    t.names.push_back(name + " name");
    t.descriptions.push_back(name + " text");
  }
  return t;
}

// A battle field with the hero, the run controller, one-shot sounds, a board of cells and cards, and enemies
// built from templates exactly as the enemies manager builds them.
struct EnemyRig {
  // Holds the world in which the scene lives. The raw pointers below are borrowed from that scene
  // and own nothing.
  GameTestWorld game;
  // One handle serves both as the pool's prefab and as the sound manager's template, so both refer
  // to the same prefab.
  PrefabHandle player = std::make_shared<Prefab>(Prefab{"OneShot", [](SceneObject& object) {
                                                          object.AddComponent<AudioSource>();
                                                          object.AddComponent<DestroyAfterTime>();
                                                        }});
  // It needs no components, because CoinCount recognises a coin by its name alone.
  PrefabHandle coin = std::make_shared<Prefab>(Prefab{"Coin", {}});
  Hero* hero = nullptr;
  MovingDice* controller = nullptr;
  SoundManager* sounds = nullptr;
  std::vector<CellField*> cells;
  std::vector<Card*> cards;
  // BuildScene reads this and boardCells once, so a test sets them before it calls Build.
  int heroLife = 100;
  int boardCells = 0;  // cells and cards of the board (the ent locks them)

  EnemyRig() {
    // The random script is static state that outlives a rig; clearing it here and in the
    // destructor keeps one test's scripted rolls out of the next.
    Random::ClearScript();
    auto& clips = AudioClipLibrary::Of(game.test.world());
    for (const char* name : {"claw", "hit", "moraleHit"}) clips.Add(MakeClip(name, 0.1f));
    ResourceLocator::Of(game.test.world()).RegisterSprite("Enemies", MakeSprite("goblin"));
  }
  ~EnemyRig() { Random::ClearScript(); }

  // Builds the scene: `extra` adds enemies (or anything else) while the scene is built; then one frame runs
  // every Start, so each enemy has made its first plan.
  void Build(const std::function<void()>& extra = {}) {
    game.Build([this, extra](Scene&) {
      BuildScene();
      // An empty std::function throws when called, hence the check. The callback comes after
      // BuildScene because AddEnemy reads `controller`.
      if (extra) extra();
    });
    game.test.Frame();
  }

  void BuildScene() {
    auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
    ObjectPool::ObjectCache cache;
    cache.prefab = player;
    cache.cacheSize = 8;
    pool.caches = {cache};
    sounds = &NewObject("Sounds").AddComponent<SoundManager>();
    sounds->audioTemplate = player;

    controller = &NewObject("Controller").AddComponent<MovingDice>();
    controller->soundManager = sounds;
    controller->enemyDeathSnd = MakeClip("enemyDeath", 0.1f);
    controller->getGold = MakeClip("getGold", 0.1f);
    controller->flyGold = coin;
    controller->goldObj = &NewObject("GoldCounter");
    auto& field = NewObject("Field");
    field.SetActive(false);
    controller->field = &field;

    auto& heroObject = NewObject("Hero");
    hero = &heroObject.AddComponent<Hero>();
    controller->hero = hero;
    hero->warriorLife = heroLife;
    hero->soundManager = sounds;
    hero->allDices = controller;
    hero->getHealth = MakeClip("getHealth", 0.1f);
    hero->getArmor = MakeClip("getArmor", 0.1f);
    auto& figureObject = NewObject("Warrior0", &heroObject.transform());
    auto& figure = figureObject.AddComponent<SkeletonFigure>();
    figure.AddAnimation("hero_idle", kIdle);
    figure.AddAnimation("hero_hit", kHit);
    figure.startingAnimation = "hero_idle";
    // The warrior lists run in parallel and each gets one entry, so 0 is the only valid warrior
    // index in this scene.
    hero->allWarrior.emplace_back(&figure);
    hero->startMaterialsWarrior.push_back(Material::Create("hero"));
    hero->dissapearMaterialsWarrior.push_back(Material::Create("hero_dissolve"));
    hero->animationIdleWarrior.push_back({"hero_idle", kIdle});
    hero->animationHitWarrior.push_back({"hero_hit", kHit});
    // The figure has only an idle and a hit animation, so casting and attacking borrow the idle
    // one.
    hero->animationCastWarrior.push_back({"hero_idle", kIdle});
    hero->animationAttackWarrior.push_back({"hero_idle", kIdle});
    hero->startPosHero = &NewObject("HeroStart").transform();
    auto& heroAttack = NewObject("HeroAttack");
    // The hero steps to x = -1 while AddEnemy gives enemies an attack place at x = 1, so the two
    // meet on either side of the origin.
    heroAttack.transform().localPosition = {-1, 0, 0};
    hero->attackPosHero = &heroAttack.transform();

    // Cell i and card i are appended in the same order to the rig's lists and to the controller's,
    // so one index finds the same object in both.
    for (int i = 0; i < boardCells; ++i) {
      auto& cellObject = NewObject("Cell" + std::to_string(i));
      auto& cell = cellObject.AddComponent<CellField>();
      cellObject.AddComponent<ui::EventTrigger>();
      auto& overlay = NewObject("Locked", &cellObject.transform());
      // Starts hidden, as does the card's overlay below, so one that is active later was switched
      // on during the test.
      overlay.SetActive(false);
      cell.lockedForInstall = &overlay;
      controller->allField.emplace_back(&cell);
      cells.push_back(&cell);

      auto& cardObject = NewObject("Card" + std::to_string(i));
      auto& card = cardObject.AddComponent<Card>();
      auto& cardOverlay = NewObject("Locked", &cardObject.transform());
      cardOverlay.SetActive(false);
      card.lockedForChange = &cardOverlay;
      controller->allCards.emplace_back(&card);
      cards.push_back(&card);
    }
  }

  // Builds an enemy from a template at a place and adds it to the fight (call inside Build's `extra`).
  template <typename T = Enemy>
  T& AddEnemy(const EnemyTemplate& data, Vector3 at = {4, 0, 0}) {
    // The number of enemies already added makes the names differ: grunt0, then grunt1.
    auto& object = NewObject(data.id + std::to_string(controller->allEnemies.size()));
    EnemyFigure::Build(object, data);
    object.transform().localPosition = at;
    // T must fit the component that EnemyFigure::Build adds for the template's behaviour; for
    // another type the cast gives null.
    T* enemy = dynamic_cast<T*>(object.GetComponent<Enemy>());
    EXPECT_NE(enemy, nullptr);
    enemy->movingDice = controller;
    // Despite its name, this holds the enemy's own place, the point it returns to after a strike.
    enemy->startPosHero = at;
    enemy->attackPos = {1, 0, 0};
    // The order of the calls becomes the order of the list, which decides ties when an ally is
    // chosen.
    controller->allEnemies.emplace_back(enemy);
    return *enemy;
  }

  void Frames(int count) { game.test.Frames(count); }
  void Frame() { game.test.Frame(); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }

  RecordingMixer& mixer() { return *AudioSystem::Of(game.test.world()).recording(); }
  int Played(const std::string& clip) { return mixer().StartCount(clip); }
  // Looks at the scene's root objects only, so a coin with a parent is not counted.
  int CoinCount() {
    int count = 0;
    for (const auto& root : game.test.world().activeScene().roots()) count += root->name == "Coin" ? 1 : 0;
    return count;
  }
};

// Reads the object's own switch, so an icon under a hidden bar still counts as shown. An empty
// reference counts as hidden.
inline bool Shown(const Ref<SceneObject>& object) {
  return object && object->activeSelf();
}

// Expects the icon's first child to carry the Text.
inline std::string NumberOn(const Ref<SceneObject>& icon) {
  return icon->GetChild(0)->GetComponent<ui::Text>()->text;
}

// Counts lines, not occurrences: a line that holds the fragment twice adds 1.
inline int LogCount(const std::string& fragment) {
  int count = 0;
  for (const auto& line : Log::Lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace enemy_test
