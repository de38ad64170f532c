/*
 * Assembles in code a battle screen for the hero and potion tests and wires its references by
 * hand. Constructing a HeroRig prepares the language; a test may then write stored keys, and Build
 * creates the scene and runs two frames so that the Start methods see those keys. From then on the
 * test moves time through the rig and reads bars, labels, log lines and recorded sounds from it.
 * Its pointers to the hero, controller and sounds are null, and its slot and enemy lists empty,
 * until the scene is built.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/PickUp.h"
#include "Scripts/SoundManager.h"
#include "Scripts/UseItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiObjects.h"

namespace hero_test {

using namespace engine;

// Lengths of the figure's animations, in seconds.
inline constexpr float kIdleSeconds = 1.0f;
// These lengths feed both the figures' own animations and the references the hero plays them by,
// so the two cannot drift apart. Tests add a small margin to them when waiting for an animation to
// end.
inline constexpr float kHitSeconds = 0.5f;
// Longer than the 0.55 seconds within which the tests expect a cast's effect to land, so the
// effect arrives while the cast is still playing.
inline constexpr float kCastSeconds = 0.6f;
inline constexpr float kAttackSeconds = 0.8f;

// The slots' name and description keys, for the kinds massPoison to massWeak.
inline const std::vector<std::string> kPotionNames = {
    "Poison potion", "Frost potion",     "Curse potion",     "Shield potion",
    "Health potion", "Cleansing potion", "Recharge potion",  "Mana potion",
    "Morale potion", "Fire potion",      "Lightning potion", "Weakness potion"};
// Runs parallel to kPotionNames: an entry's index is the potion's kind minus one, because kind 0
// is the empty slot. Fire is kind 10 and sits at index 9 in both lists. The strings are also
// translation keys, so a reworded entry needs the same wording in the localization sheets.
inline const std::vector<std::string> kPotionTexts = {
    "Puts 3 poison on every enemy",
    "Freezes every enemy for 1 turn",
    "Puts 3 curse on every enemy",
    "The next hit on you does nothing",
    "Heals 4 life",
    "Removes poison, frost, curse, fire, lightning and weakness from you",
    "Rerolls your hand of dice",
    "A strange mana potion whose power is still unknown",
    "A strange morale potion whose power is still unknown",
    "Puts 3 fire on every enemy",
    "Puts 3 lightning on every enemy",
    "Puts 3 weakness on every enemy"};

// Every field has a default, so a test names just what it changes, as in {.enemies = 2}.
// Designated initializers must follow the order of declaration, so reordering fields can break
// callers that set several.
struct HeroOptions {
  Hero::HeroType heroType = Hero::HeroType::warrior;
  int warriorLife = 20;
  int mageLife = 15;
  // Sets the number of figures as well as the number of entries in each of the warrior's material
  // and animation lists, which keeps their indices in step.
  int warriorSubClasses = 7;
  int mageSubClasses = 1;
  int slots = 3;
  int enemies = 0;
  bool potionSprites = true;  // register the "Items" pictures
};

// A battle screen with the hero and everything it touches: bars, labels, status bar, figures, camera, end
// window, potion slots, the run controller, one-shot sounds and (optionally) a few plain enemies.
struct HeroRig {
  GameTestWorld game;
  // One handle serves as both the pool's cached prefab and the sound manager's template, so the
  // two refer to the same prefab. An instance carries an audio source and a component that removes
  // it after a time.
  PrefabHandle player = std::make_shared<Prefab>(Prefab{"OneShot", [](SceneObject& object) {
                                                          object.AddComponent<AudioSource>();
                                                          object.AddComponent<DestroyAfterTime>();
                                                        }});
  Hero* hero = nullptr;
  MovingDice* controller = nullptr;
  SoundManager* sounds = nullptr;
  // Filled in order of position, so slots[1] is the slot whose stored key is InventoryItem(1).
  std::vector<UseItem*> slots;
  std::vector<Enemy*> enemies;
  MaterialPtr blur = Material::Create("blur");

  SceneObject& Object(const std::string& name, Transform* parent) { return NewObject(name, parent); }

  // Makes a new object under the given parent and returns the component, not the object, so the
  // result can be wired straight into a text reference.
  ui::Text& Label(const std::string& name, Transform* parent) {
    return NewObject(name, parent).AddComponent<ui::Text>();
  }
  ui::Image& Picture(const std::string& name, Transform* parent) {
    return NewObject(name, parent).AddComponent<ui::Image>();
  }

  // Localization keeps static state that outlives a rig, so it is reset here as well as in the
  // destructor; neither the previous nor the next test is affected by a language chosen in
  // between.
  HeroRig() {
    Localization::Reset();
    Localization::SetSheetFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    Localization::Get("Fire potion");  // loads the sheets, which sets the start language
    // Has to come after the load, which would replace a language set earlier. A test that wants
    // another language sets it once the rig exists and before Build.
    Localization::SetLanguage("English");
  }
  ~HeroRig() { Localization::Reset(); }

  // Stored keys that a test wants restored must be written before this call, since the Start
  // methods run inside it. Call it once per rig: BuildScene appends to the slot and enemy lists
  // without clearing them.
  void Build(HeroOptions options = {}) {
    auto& locator = ResourceLocator::Of(game.test.world());
    // The option is part of the loop condition, so with potionSprites false no picture is
    // registered at all. Otherwise the kinds 0 to kTypeItemCount - 1 are covered, the empty slot's
    // picture included.
    for (int kind = 0; options.potionSprites && kind < UseItem::kTypeItemCount; ++kind) {
      std::string name(UseItem::StoredName(static_cast<UseItem::TypeItem>(kind)));
      locator.RegisterSprite(UseItem::kSpriteFolder, MakeSprite(name));
    }
    // The options are captured by value, so the callback holds its own copy whenever it is run.
    game.Build([this, options](Scene&) { BuildScene(options); });
    game.test.Frames(2);  // every Start runs, the potion slots' after the hero shows them
  }

  // Kept apart from Build so that a test can call it in its own callback and alter the objects
  // before the first frame. Used that way, no sprites are registered and the test has to run the
  // frames itself.
  void BuildScene(const HeroOptions& options) {
    auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
    ObjectPool::ObjectCache cache;
    cache.prefab = player;
    cache.cacheSize = 8;
    pool.caches = {cache};
    sounds = &NewObject("Sounds").AddComponent<SoundManager>();
    sounds->audioTemplate = player;

    auto& controllerObject = NewObject("Controller");
    controller = &controllerObject.AddComponent<MovingDice>();
    // Potions react to a press in this phase, whereas a press during evaluating is ignored, so
    // tests can use a slot straight after Build.
    controller->SetFightPhase(MovingDice::FightPhase::waitingForPlayer);
    controller->soundManager = sounds;
    controller->click = MakeClip("click", 0.1f);
    auto& screen = NewObject("BattleScreen");
    auto& animator = screen.AddComponent<Animator>();
    // The recharge potion's test expects the animator to enter this state, so the state has to
    // exist on the controller's animator.
    animator.AddState(ProceduralStates::RerollDices());
    controller->anim = &animator;
    controller->buttonReloadChips = &NewObject("ReloadChips");

    auto& heroObject = NewObject("Hero");
    hero = &heroObject.AddComponent<Hero>();
    controller->hero = hero;
    Transform* at = &heroObject.transform();
    hero->heroType = options.heroType;
    hero->warriorLife = options.warriorLife;
    hero->mageLife = options.mageLife;
    hero->soundManager = sounds;
    hero->allDices = controller;
    hero->getHealth = MakeClip("getHealth", 0.1f);
    hero->getArmor = MakeClip("getArmor", 0.1f);
    hero->getHealthPunch = MakeClip("getHealthPunch", 0.1f);
    hero->pickUpItemSnd = MakeClip("pickUp", 0.1f);
    hero->getDamageBlock = {MakeClip("block", 0.1f)};
    hero->getDamageHealth = {MakeClip("health", 0.1f)};

    auto& lifePanel = Object("LifePanel", at);
    hero->lifeImg = &Object("LifeIcon", &lifePanel.transform());
    hero->shieldImg = &Object("ShieldIcon", at);
    hero->shadow = &Object("Shadow", at);
    hero->allLifeTxt = &Label("LifeText", &lifePanel.transform());
    hero->allArmorTxt = &Label("ArmorText", at);
    hero->allSpikesTxt = &Label("SpikesText", at);
    hero->roundShieldTxt = &Label("RoundShield", at);
    hero->roundHealTxt = &Label("RoundHeal", at);
    auto& front = Picture("LifeBar", &lifePanel.transform());
    // LifeBar and BackBar read the fill amount of these two images; with 14 of 20 life a bar that
    // has caught up stands at 0.7.
    front.type = ui::ImageType::Filled;
    hero->lifeSlider = &front;
    auto& back = Picture("LifeBarBack", &lifePanel.transform());
    back.type = ui::ImageType::Filled;
    hero->lifeSliderBack = &back;
    hero->armorObj = &Object("Armor", at);
    hero->armorObj2 = &Object("Armor2", at);
    hero->lifeObj = &Object("Life", at);
    hero->vignette = &Picture("Vignette", at);
    hero->blurBackground = blur;

    auto& statusBar = Object("StatusBar", at);
    // The arrays here and the names below are parallel: index i must mean the same status in all
    // four. They hold addresses of the hero's references, so the loop can assign through them. The
    // icons go under the status bar, while labels and status objects hang on the hero.
    Ref<ui::Image>* icons[] = {&hero->statusPoison, &hero->statusCold, &hero->statusCurse,
                               &hero->statusShield, &hero->statusFire, &hero->statusLight,
                               &hero->statusWeak};
    Ref<ui::Text>* labels[] = {&hero->statusPoisonTxt, &hero->statusColdTxt, &hero->statusCurseTxt,
                               &hero->statusShieldTxt, &hero->statusFireTxt, &hero->statusLightTxt,
                               &hero->statusWeakTxt};
    Ref<SceneObject>* objects[] = {&hero->statusPoisonObject, &hero->statusColdObject,
                                   &hero->statusCurseObject,  &hero->statusShieldObject,
                                   &hero->statusFireObject,   &hero->statusLightObject,
                                   &hero->statusWeakObject};
    const char* names[] = {"Poison", "Cold", "Curse", "Shield", "Fire", "Light", "Weak"};
    // The count is written out, so a new status needs an entry in all four arrays and a higher
    // bound here.
    for (int i = 0; i < 7; ++i) {
      *icons[i] = &Picture(std::string("Status") + names[i], &statusBar.transform());
      *labels[i] = &Label(std::string("Status") + names[i] + "Text", at);
      *objects[i] = &Object(std::string("Status") + names[i] + "Object", at);
    }
    Ref<SceneObject>* particles[] = {
        &hero->particlesHeal, &hero->particlesArmor,  &hero->particlesFear,      &hero->particlesPoison,
        &hero->particlesStun, &hero->particlesFire,   &hero->particlesLightning, &hero->particlesCurse,
        &hero->particlesWeak, &hero->particlesSpikes, &hero->particlesGiveMana,  &hero->particlesClean};
    const char* particleNames[] = {"Heal",      "Armor", "Fear", "Poison", "Stun",     "Fire",
                                   "Lightning", "Curse", "Weak", "Spikes", "GiveMana", "Clean"};
    // As with the statuses, the bound of 12 has to match both particle arrays, entry for entry.
    for (int i = 0; i < 12; ++i) {
      auto& object = Object(std::string("Particles") + particleNames[i], at);
      // Hidden from the start, so a later Shown check proves that the hero switched the particles
      // on.
      object.SetActive(false);
      *particles[i] = &object;
    }

    AddFigures(hero->allWarrior, "Warrior", options.warriorSubClasses, at);
    AddFigures(hero->allMage, "Mage", options.mageSubClasses, at);
    // Called in ascending order, because AddSubClassData appends: entry i of the lists has to
    // belong to figure i of the same class.
    for (int i = 0; i < options.warriorSubClasses; ++i) AddSubClassData(false, i);
    for (int i = 0; i < options.mageSubClasses; ++i) AddSubClassData(true, i);

    auto& window = NewObject("WindowLose");
    window.AddComponent<Animator>().AddState(ProceduralStates::OpenWindow());
    window.SetActive(false);
    hero->windowLose = &window;
    auto& cameraObject = NewObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 7;
    hero->cam = &camera;
    // Both positions are made without a parent. As children of the hero they would move along with
    // him while he walks towards them.
    hero->startPosHero = &Object("StartPos", nullptr).transform();
    hero->attackPosHero = &Object("AttackPos", nullptr).transform();

    for (int i = 0; i < options.slots; ++i) {
      auto& slotObject = NewObject("Slot" + std::to_string(i));
      // Hidden before the component is added; the hero shows the slots, and their Start follows
      // after that, which is why Build runs more than one frame.
      slotObject.SetActive(false);
      auto& slot = slotObject.AddComponent<UseItem>();
      slot.position = i;
      slot.movingDices = controller;
      slot.hero = hero;
      slot.curSprite = &Picture("Icon", &slotObject.transform());
      auto& info = Object("Info", &slotObject.transform());
      info.SetActive(false);
      slot.infoObj = &info;
      slot.nameObjTxt = &Label("Name", &info.transform());
      slot.infoObjTxt = &Label("Description", &info.transform());
      // The slot gets its own copy and translates the entries in place, so the shared lists keep
      // the untranslated keys for the next slot.
      slot.nameItems = kPotionNames;
      slot.discriptionItems = kPotionTexts;
      // Registered twice in the same order: with the hero, who works on the slots, and in the rig,
      // where tests pick one by index.
      hero->allItems.emplace_back(&slot);
      slots.push_back(&slot);
    }

    for (int i = 0; i < options.enemies; ++i) {
      auto& enemyObject = NewObject("Enemy" + std::to_string(i));
      auto& enemy = enemyObject.AddComponent<Enemy>();
      enemy.movingDice = controller;
      enemy.allLife = 10;
      enemy.curLife = 10;
      enemy.startLife = 10;
      enemy.allMoral = 5;
      enemy.curMoral = 5;
      enemy.startMoral = 5;
      // The enemy is listed with the controller as part of the battle, and in the rig so that
      // tests can read its counters.
      controller->allEnemies.emplace_back(&enemy);
      enemies.push_back(&enemy);
    }
  }

  // Animation names carry the class and index, such as Warrior0_idle. AddSubClassData builds the
  // same names, so a change of pattern has to be made in both places. Figures start hidden.
  void AddFigures(std::vector<Ref<SkeletonFigure>>& list, const std::string& prefix, int count,
                  Transform* at) {
    for (int i = 0; i < count; ++i) {
      auto& object = Object(prefix + std::to_string(i), at);
      object.SetActive(false);
      auto& figure = object.AddComponent<SkeletonFigure>();
      const std::string tag = prefix + std::to_string(i) + "_";
      figure.AddAnimation(tag + "idle", kIdleSeconds);
      figure.AddAnimation(tag + "hit", kHitSeconds);
      figure.AddAnimation(tag + "cast", kCastSeconds);
      figure.AddAnimation(tag + "attack", kAttackSeconds);
      figure.startingAnimation = tag + "idle";
      list.emplace_back(&figure);
    }
  }

  // Appends one entry to each of the six lists of the chosen class. For the mage with index 0 the
  // cast reference becomes Mage0_cast with 0.6 seconds, matching the animation that AddFigures
  // gave the figure.
  void AddSubClassData(bool mage, int i) {
    const std::string tag = (mage ? "Mage" : "Warrior") + std::to_string(i) + "_";
    auto ref = [&](const char* name, float seconds) { return AnimationReference{tag + name, seconds}; };
    if (mage) {
      hero->dissapearMaterialsMage.push_back(Material::Create(tag + "dissolve"));
      hero->startMaterialsMage.push_back(Material::Create(tag + "base"));
      hero->animationIdleMage.push_back(ref("idle", kIdleSeconds));
      hero->animationHitMage.push_back(ref("hit", kHitSeconds));
      hero->animationCastMage.push_back(ref("cast", kCastSeconds));
      hero->animationAttackMage.push_back(ref("attack", kAttackSeconds));
    } else {
      hero->dissapearMaterialsWarrior.push_back(Material::Create(tag + "dissolve"));
      hero->startMaterialsWarrior.push_back(Material::Create(tag + "base"));
      hero->animationIdleWarrior.push_back(ref("idle", kIdleSeconds));
      hero->animationHitWarrior.push_back(ref("hit", kHitSeconds));
      hero->animationCastWarrior.push_back(ref("cast", kCastSeconds));
      hero->animationAttackWarrior.push_back(ref("attack", kAttackSeconds));
    }
  }

  // Dereferences the recording mixer without a check, so the world's audio system must have one.
  RecordingMixer& mixer() { return *AudioSystem::Of(game.test.world()).recording(); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }
  void Frames(int count) { game.test.Frames(count); }
  float LifeBar() const { return hero->lifeSlider->fillAmount(); }
  float BackBar() const { return hero->lifeSliderBack->fillAmount(); }
  std::string LifeText() const { return hero->allLifeTxt->text; }
  std::string ArmorText() const { return hero->allArmorTxt->text; }
  bool Shown(const Ref<SceneObject>& object) const { return object->activeSelf(); }
  int RaidEndLines() const {
    int count = 0;
    // Compares the whole text, so a line that merely contains these words is not counted.
    for (const auto& line : Log::Lines()) count += line.text == "Raid end" ? 1 : 0;
    return count;
  }
};

}  // namespace hero_test
