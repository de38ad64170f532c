/*
 * Builds a small fight from a set of options and runs it frame by frame for the round tests. The
 * constructor writes the stored keys and shared tables first, then builds the scene, runs two
 * frames and deals the hand last, so the stored values are in place before the scene exists. The
 * controller is the hub: each builder hangs its objects on the controller's lists and keeps plain
 * pointers to many of them in the rig. A test then sets up dice, numbers and plans, presses a
 * button, and looks at the state after a measured time.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Enemy.h"
#include "Scripts/EnemyData.h"
#include "Scripts/EnemyFigure.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "Scripts/UseItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"

// A battle screen cut down to what a round touches, in a world a test player can click: the run controller
// with its screen animator, the hero (every warrior sub-class and a mage), enemies built from templates as
// the enemies manager builds them, five cards of two cells each with the hand evaluator, the hand slots
// and bag views over a stored collection, the relic bar, the play and reroll buttons, the reward window and
// one-shot sounds.
namespace round_test {

using namespace engine;
using Move = Enemy::AttackTypeMove;
using Phase = MovingDice::FightPhase;

// The hero's animation lengths and sound offsets, in seconds.
inline constexpr float kHeroIdle = 1.0f;
inline constexpr float kHeroHit = 0.5f;
inline constexpr float kHeroCast = 0.6f;
// The waits in RoundEndTest.cpp include this length. Lengthening it moves the round's death step
// later, possibly past the 2.55 s at which those tests look.
inline constexpr float kHeroAttack = 0.8f;
// Both sound offsets fall inside their animations: 0.5 s of the 0.6 s cast and 0.4 s of the 0.8 s
// attack.
inline constexpr float kHeroCastOffset = 0.5f;
inline constexpr float kHeroAttackOffset = 0.4f;
// The enemies' animation lengths.
inline constexpr float kEnemyHit = 0.5f;
inline constexpr float kEnemyCast = 0.6f;
inline constexpr float kEnemyAttack = 0.8f;

// BuildHero makes one figure for each number from 0 to 6. A warrior type with a higher number
// would be stored as HeroLevel with no figure behind it.
inline constexpr int kWarriorSubClasses = 7;
// Cells are numbered straight across the cards: cell index = card * 2 + place on the card. Cell 5
// is therefore card 2, place 1.
inline constexpr int kCellsPerCard = 2;

// Tests fill this with designated initialisers, naming just what they change. C++ requires those
// in declaration order, so moving a field can break calls such as {.warrior = ..., .enemies =
// ...}.
struct RoundOptions {
  Hero::HeroType heroType = Hero::HeroType::warrior;
  Hero::WarriorType warrior = Hero::WarriorType::rookie;
  // Given to the warrior and the mage alike, so it holds whichever heroType is chosen.
  int heroLife = 100;
  int enemies = 1;
  int enemyLife = 20;
  int enemyGold = 5;
  MovingDice::TypeLevel level = MovingDice::TypeLevel::battle;
  int handSlots = 5;
  // Records below handSlots start in the hand and the others in the bag. With 5 slots and 8
  // records, 0 to 4 are in the hand and 5 to 7 in the bag.
  int collection = 8;
  std::vector<TypeRelic> relics = {};
};

// A plain enemy template: no armour, attack 6, every default chance.
inline EnemyTemplate EnemyOf(int life, int gold) {
  EnemyTemplate t;
  t.id = "grunt";
  t.behaviour = EnemyBehaviour::enemy;
  t.name = "Grunt";
  t.description = "A test enemy";
  // The folder and name must match the sprite that the RoundRig constructor registers, and the
  // sound names below must match the clips it adds.
  t.sprite = "Enemies/goblin";
  t.life = life;
  t.morale = 10;
  t.gold = gold;
  t.attack = 6;
  t.armorGain = 4;
  t.heal = 4;
  t.prayer = 3;
  t.idleSeconds = 1;
  t.attackSeconds = kEnemyAttack;
  t.castSeconds = kEnemyCast;
  t.hitSeconds = kEnemyHit;
  // The strike comes halfway through the 0.8 s attack and the cast takes effect halfway through
  // its 0.6 s.
  t.strikeOffset = 0.4f;
  t.castOffset = 0.3f;
  t.attackSounds = {"claw"};
  t.hitSound = "hit";
  t.moraleHitSound = "moraleHit";
  // Icons, names and descriptions are added in the order of the move kinds, one of each per kind,
  // so the number of a kind is its index in all three lists.
  for (int kind = 0; kind < Enemy::kMoveKindCount; ++kind) {
    const std::string name(EnemyData::KindName(static_cast<Move>(kind)));
    t.icons.push_back("Intents/" + name);
    t.names.push_back(name + " name");
    t.descriptions.push_back(name + " text");
  }
  return t;
}

// The button listeners and the scene builder capture this, so a rig has to stay where it was
// constructed; copying or moving it would leave them calling the old one. The plain pointers refer
// to objects of the world inside game and are no use after the rig is gone.
class RoundRig {
 public:
  GameTestWorld game{TestWorldOptions::Flow(1920, 1080)};
  // Declared after game because it is initialised from game.test; members are constructed in
  // declaration order.
  TestPlayer player{game.test};
  PrefabHandle oneShot = std::make_shared<Prefab>(Prefab{"OneShot", [](SceneObject& object) {
                                                           object.AddComponent<AudioSource>();
                                                           object.AddComponent<DestroyAfterTime>();
                                                         }});
  PrefabHandle coin = std::make_shared<Prefab>(Prefab{"Coin", {}});
  MovingDice* controller = nullptr;
  Hero* hero = nullptr;
  CardResult* evaluator = nullptr;
  Animator* screen = nullptr;
  SceneObject* canvasObject = nullptr;
  SceneObject* playButton = nullptr;
  SceneObject* rewardWindow = nullptr;
  SceneObject* tutorialEnd = nullptr;
  std::vector<Card*> cards;
  std::vector<CellField*> cells;
  std::vector<Dice*> hand;
  std::vector<Dice*> bag;
  // Filled in slot order and not shortened when a fallen enemy leaves controller->allEnemies, so
  // an index here keeps meaning the same enemy through the fight.
  std::vector<Enemy*> enemies;
  std::vector<Skill*> relics;

  explicit RoundRig(const RoundOptions& options = {}) {
    // The random script and the localization are static and outlive a rig. They are cleared here
    // as well as in the destructor, so a test does not depend on what ran before it.
    Random::ClearScript();
    Localization::Reset();
    Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    Localization::SetLanguage("English");
    SaveStore::SetFloat("Sound", 1.0f);
    auto& clips = AudioClipLibrary::Of(game.test.world());
    // The enemy template names its sounds by string, so these clips must be in the library. The
    // clips of the hero and the controller are handed over directly.
    for (const char* name : {"claw", "hit", "moraleHit"}) clips.Add(MakeClip(name, 0.1f));
    auto& locator = ResourceLocator::Of(game.test.world());
    locator.RegisterSprite("Enemies", MakeSprite("goblin"));
    // One sprite for each item kind, under the name the kind is stored by, so a lookup by that
    // name finds a picture for any kind.
    for (int kind = 0; kind < UseItem::kTypeItemCount; ++kind) {
      std::string name(UseItem::StoredName(static_cast<UseItem::TypeItem>(kind)));
      locator.RegisterSprite(UseItem::kSpriteFolder, MakeSprite(name));
    }
    // The mage has a single figure, at index 0, so the warrior option is ignored for it. For a
    // warrior the number of the type is the index of its figure.
    const int subClass = options.heroType == Hero::HeroType::mage ? 0 : static_cast<int>(options.warrior);
    StoredKeys::Set(StoredKeys::HeroLevel, subClass);
    StoredKeys::Set(StoredKeys::DiceCount, options.collection);
    for (int n = 0; n < options.collection; ++n) {
      StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(DiceType::plus));
      // Values repeat 1, 2, 3: the eight default records hold 1, 2, 3, 1, 2, 3, 1, 2. All are plus
      // dice, which keeps the effect of a placed die easy to work out.
      StoredKeys::Set(StoredKeys::DiceValue(n), 1 + n % 3);
      StoredKeys::Set(StoredKeys::DiceCost(n), 1);
    }
    // The options are captured by value, so the builder does not depend on the lifetime of the
    // constructor's argument.
    game.Build([this, options](Scene&) { BuildScene(options); });
    game.test.Frames(2);  // every Start has run: the hero's life, the enemies' first plans
    // Dealing comes after those frames so that the hand, the mana and the phase set there are the
    // ones a test starts from.
    Deal(options);
  }
  ~RoundRig() {
    // This body runs before the members are destroyed, so the world still exists while the shared
    // tables are reset.
    Localization::Reset();
    Random::ClearScript();
  }

  // --- driving ---

  // The die of a hand slot lies on a board cell, as after a pick-up and a drop: the slot's view hidden, a
  // copy of the die in the cell.
  Dice& Place(int slot, int cell) {
    // Neither index is checked: slot must be below handSlots, and cell below the number of cells.
    // The slot must also have been dealt a record, because the copy takes its number, value and
    // type from the view.
    Dice& handDie = *hand[slot];
    handDie.gameObject().SetActive(false);
    CellField& field = *cells[cell];
    auto& object = ui::NewUiObject("Placed" + std::to_string(slot), &field.transform());
    Dice& die = object.AddComponent<Dice>();
    die.numberDice = handDie.numberDice;
    die.value = handDie.value;
    die.diceType = handDie.diceType;
    die.inHand = false;
    // Links the copy to the hidden hand view it stands for.
    die.startDice = &handDie.gameObject();
    // Comes last, so the cell receives a die whose number, value and type are already filled in.
    field.PutDice(die);
    return die;
  }

  // The round's numbers, as the preview would leave them.
  void Numbers(int attack, int armour, int heal, int magic) {
    // Written straight into the controller, past the evaluator. Call this after placing dice and
    // just before Play, so that a new scoring does not replace the numbers.
    controller->roundAttack = attack;
    controller->roundShield = armour;
    controller->roundHeal = heal;
    controller->roundMoral = magic;
  }

  // Presses the play button as a player would: onto it, down, up (three frames).
  void Play() { player.Click(*playButton); }

  // The plan of an enemy's coming turn, set by hand.
  static void Plan(Enemy& enemy, std::vector<Move> moves, int value = 0) {
    enemy.moves = std::move(moves);
    // The size is taken from enemy.moves because the parameter has just been moved from. Both
    // lists end up equally long, each move with the same value; an empty plan leaves both empty.
    enemy.valueMoves.assign(enemy.moves.size(), value);
  }

  void Frames(int count) { game.test.Frames(count); }
  void Frame() { game.test.Frame(); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }
  // Read this once the press has returned: Click itself runs frames, and the times given to Until
  // count from this value. Until stops on the first frame at or past its time, so it can overshoot
  // by up to a frame.
  double Now() const { return Time::time(); }
  // Runs frames until the time since `start` has reached `seconds`.
  void Until(double start, double seconds) {
    while (Time::time() - start < seconds - 1e-6) game.test.Frame();
  }

  RecordingMixer& mixer() { return *AudioSystem::Of(game.test.world()).recording(); }
  // Counts starts by clip name, so the names given to MakeClip in the builders are what tests ask
  // for, such as "windowOpen".
  int Played(const std::string& clip) { return mixer().StartCount(clip); }
  std::string State() const { return screen->currentState(); }
  // Looks at the object's own flag, not at its parents', and gives false for a null pointer.
  bool Shown(const SceneObject* object) const { return object && object->activeSelf(); }
  // The record numbers of the hand and the bag together, sorted.
  std::vector<int> HandAndBag() const {
    // A copy is sorted, so the order of the controller's own hand and bag is left alone.
    std::vector<int> all = controller->diceHand;
    all.insert(all.end(), controller->diceBag.begin(), controller->diceBag.end());
    std::sort(all.begin(), all.end());
    return all;
  }

 private:
  SceneObject& Box(const std::string& name, Transform* parent, Vector2 at, Vector2 size, bool image = true) {
    SceneObject& object = ui::NewUiObject(name, parent);
    auto& rect = *ui::RectTransform::Of(object);
    // Both anchors sit in the parent's corner, so positions count from there: {960, 540} is the
    // middle of the 1920 by 1080 screen, and a child's position counts from its own parent's
    // corner.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    if (image) object.AddComponent<ui::Image>();
    return object;
  }
  ui::Text& Label(const std::string& name, Transform* parent) {
    return ui::NewUiObject(name, parent).AddComponent<ui::Text>();
  }

  static void Name(Dice& view) {
    // One entry for each die type, so the number of any type is a valid index into the three
    // lists.
    view.nameDices.assign(kDiceTypeCount, "Die");
    view.discDices.assign(kDiceTypeCount, "A die");
    view.nameDicesWithoutColor.assign(kDiceTypeCount, "Die");
  }

  void BuildScene(const RoundOptions& options) {
    auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
    ObjectPool::ObjectCache cache;
    // The same prefab handle goes to the sound manager as its template below.
    cache.prefab = oneShot;
    cache.cacheSize = 8;
    pool.caches = {cache};
    auto& sounds = NewObject("Sounds").AddComponent<SoundManager>();
    sounds.audioTemplate = oneShot;

    auto& cameraObject = NewObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 7;

    canvasObject = &ui::NewUiObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>().sortingOrder = 10;
    Transform* ui = &canvasObject->transform();

    controller = &NewObject("Controller").AddComponent<MovingDice>();
    controller->soundManager = &sounds;
    controller->typeLevel = options.level;
    // The tests count some of these clips by name, for example "startBattle" to see that a second
    // press started no second round.
    controller->startBattle = MakeClip("startBattle", 0.1f);
    controller->windowOpen = MakeClip("windowOpen", 0.1f);
    controller->enemyDeathSnd = MakeClip("enemyDeath", 0.1f);
    controller->getGold = MakeClip("getGold", 0.1f);
    controller->flyGold = coin;
    controller->goldObj = &Box("Gold", ui, {100, 1000}, {60, 60}, false);
    auto& screenObject = Box("BattleScreen", ui, {960, 540}, {10, 10}, false);
    screen = &screenObject.AddComponent<Animator>();
    // Nothing is played here, so State() is empty until the controller starts one of these three.
    // RerollBlocked relies on that to show that no reroll began.
    screen->AddState(ProceduralStates::StartPlayRound());
    screen->AddState(ProceduralStates::EndPlayRound());
    screen->AddState(ProceduralStates::RerollDices());
    controller->anim = screen;
    auto& shadow = Box("Shadow", ui, {960, 300}, {10, 10}, false);
    shadow.SetActive(false);
    controller->shadow = &shadow;
    auto& maskObject = Box("BoardMask", ui, {960, 300}, {10, 10}, false);
    auto& mask = maskObject.AddComponent<ui::Mask>();
    mask.SetEnabled(false);
    controller->maskField = &mask;
    auto& field = NewObject("Field");
    controller->field = &field;
    tutorialEnd = &Box("TutorialEnd", ui, {960, 800}, {10, 10}, false);
    tutorialEnd->SetActive(false);
    controller->tutorialEnd = tutorialEnd;

    // The hero has to come before the board, because the evaluator takes the hero pointer. The
    // controller already exists, since each of these steps links to it or adds to its lists.
    BuildHero(options, sounds);
    BuildBoard(ui);
    BuildHand(options, ui);
    BuildRelics(options, ui);
    BuildButtons(ui);
    for (int i = 0; i < options.enemies; ++i) AddEnemy(EnemyOf(options.enemyLife, options.enemyGold), i);
    // The first enemy is the target at the start. With no enemies the check avoids front() on an
    // empty list and the target stays unset.
    if (!controller->allEnemies.empty()) controller->target = controller->allEnemies.front();
  }

  void BuildHero(const RoundOptions& options, SoundManager& sounds) {
    auto& heroObject = NewObject("Hero");
    hero = &heroObject.AddComponent<Hero>();
    controller->hero = hero;
    Transform* at = &heroObject.transform();
    hero->heroType = options.heroType;
    hero->warriorLife = options.heroLife;
    hero->mageLife = options.heroLife;
    hero->sndCastOffset = kHeroCastOffset;
    hero->sndAttackOffset = kHeroAttackOffset;
    hero->soundManager = &sounds;
    hero->allDices = controller;
    hero->getHealth = MakeClip("getHealth", 0.1f);
    hero->getArmor = MakeClip("getArmor", 0.1f);
    hero->getHealthPunch = MakeClip("getHealthPunch", 0.1f);
    hero->attackSnd = {MakeClip("heroStrike", 0.1f)};
    hero->getDamageBlock = {MakeClip("block", 0.1f)};
    hero->getDamageHealth = {MakeClip("health", 0.1f)};
    auto& lifePanel = NewObject("LifePanel", at);
    hero->lifeImg = &NewObject("LifeIcon", &lifePanel.transform());
    hero->shieldImg = &NewObject("ShieldIcon", at);
    hero->shadow = &NewObject("HeroShadow", at);
    hero->allLifeTxt = &Label("LifeText", &lifePanel.transform());
    hero->allArmorTxt = &Label("ArmorText", at);
    hero->roundShieldTxt = &Label("RoundShield", at);
    hero->roundHealTxt = &Label("RoundHeal", at);
    hero->armorObj = &NewObject("Armor", at);
    hero->armorObj2 = &NewObject("Armor2", at);
    auto& lose = NewObject("WindowLose");
    // The state is added but not played, so a test can tell a window that was merely shown from
    // one opened with its animation.
    lose.AddComponent<Animator>().AddState(ProceduralStates::OpenWindow());
    lose.SetActive(false);
    hero->windowLose = &lose;
    hero->cam = &NewObject("HeroCamera").AddComponent<Camera>();
    hero->startPosHero = &NewObject("HeroStart").transform();
    auto& attackPlace = NewObject("HeroAttack");
    // The hero's place for an attack is one unit to the left of the origin, while AddEnemy gives
    // the enemies one to the right.
    attackPlace.transform().localPosition = {-1, 0, 0};
    hero->attackPosHero = &attackPlace.transform();
    // Sub-classes are added in ascending order because their number has to equal their index in
    // the hero's lists.
    for (int i = 0; i < kWarriorSubClasses; ++i) AddSubClass(false, i, at);
    AddSubClass(true, 0, at);
    for (int i = 0; i < 3; ++i) {
      auto& slotObject = NewObject("Slot" + std::to_string(i));
      // The item slots start hidden, and each slot's position equals its index in allItems.
      slotObject.SetActive(false);
      auto& slot = slotObject.AddComponent<UseItem>();
      slot.position = i;
      slot.movingDices = controller;
      slot.hero = hero;
      hero->allItems.emplace_back(&slot);
    }
  }

  // Adds one entry to each of the hero's parallel lists for the chosen class, so index i means the
  // same sub-class in the figures, the materials and the animations. Leaving one list out would
  // shift the later entries against the others.
  void AddSubClass(bool mage, int i, Transform* at) {
    // Keeps names apart between sub-classes: warrior 3 gets "Warrior3_idle", the mage
    // "Mage0_idle". The figure and the hero's animation entries must use the same names and
    // lengths.
    const std::string tag = (mage ? "Mage" : "Warrior") + std::to_string(i) + "_";
    auto& object = NewObject(tag + "figure", at);
    object.SetActive(false);
    auto& figure = object.AddComponent<SkeletonFigure>();
    figure.AddAnimation(tag + "idle", kHeroIdle);
    figure.AddAnimation(tag + "hit", kHeroHit);
    figure.AddAnimation(tag + "cast", kHeroCast);
    figure.AddAnimation(tag + "attack", kHeroAttack);
    figure.startingAnimation = tag + "idle";
    (mage ? hero->allMage : hero->allWarrior).emplace_back(&figure);
    (mage ? hero->dissapearMaterialsMage : hero->dissapearMaterialsWarrior)
        .push_back(Material::Create(tag + "dissolve"));
    (mage ? hero->startMaterialsMage : hero->startMaterialsWarrior).push_back(Material::Create(tag + "base"));
    (mage ? hero->animationIdleMage : hero->animationIdleWarrior).push_back({tag + "idle", kHeroIdle});
    (mage ? hero->animationHitMage : hero->animationHitWarrior).push_back({tag + "hit", kHeroHit});
    (mage ? hero->animationCastMage : hero->animationCastWarrior).push_back({tag + "cast", kHeroCast});
    (mage ? hero->animationAttackMage : hero->animationAttackWarrior)
        .push_back({tag + "attack", kHeroAttack});
  }

  void BuildBoard(Transform* ui) {
    evaluator = &NewObject("Evaluator").AddComponent<CardResult>();
    evaluator->movingDice = controller;
    evaluator->hero = hero;
    evaluator->multiplierResult = {1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f};
    evaluator->textResult = &Label("Result", ui);
    evaluator->textResultAttack = &Label("Attack", ui);
    evaluator->textResultHeal = &Label("Heal", ui);
    evaluator->textResultArmor = &Label("Armor", ui);
    evaluator->textResultMagic = &Label("Magic", ui);
    evaluator->redrawCards = MakeClip("cardsRedraw", 0.1f);
    evaluator->drawCard = MakeClip("cardsDraw", 0.1f);
    evaluator->result = MakeClip("handResult", 0.1f);
    controller->cardResult = evaluator;
    for (int i = 0; i < kHandSize; ++i) {
      // Cards are 180 apart and 160 wide, which leaves a gap of 20. The cells inside are 80 apart
      // and 70 wide, so they do not overlap and a click lands on one of them.
      auto& object = Box("Card" + std::to_string(i), ui, {500.0f + 180 * i, 400}, {160, 220}, false);
      Card& card = object.AddComponent<Card>();
      card.cardResult = evaluator;
      card.redrawCard = MakeClip("cardRedraw", 0.1f);
      // One face for each card value in ascending order, so the index of a face is its value minus
      // kLowestCardValue. The same pictures serve every suit.
      for (int value = kLowestCardValue; value <= kAceValue; ++value)
        card.imageSuites.push_back("Cards/Hearts_" + std::to_string(value));
      card.cardSuitImage = Box("Face", &object.transform(), {80, 110}, {150, 210}).GetComponent<ui::Image>();
      card.cardBackImage = Box("Back", &object.transform(), {80, 110}, {150, 210}).GetComponent<ui::Image>();
      card.dissapearMaterial = Material::Create("Dissolve");
      card.backMaterial = Material::Create("CardBack");
      for (int c = 0; c < kCellsPerCard; ++c) {
        auto& cellObject =
            Box("Cell" + std::to_string(c), &object.transform(), {40.0f + 80 * c, 20}, {70, 70});
        CellField& cell = cellObject.AddComponent<CellField>();
        card.allDice.emplace_back(&cell);
        // The controller's list and the rig's list grow together, so cells[i] and allField[i] are
        // the same cell. The card holds it too, under its place on that card.
        controller->allField.emplace_back(&cell);
        cells.push_back(&cell);
      }
      // The evaluator, the controller and the rig receive the cards in the same order, so an index
      // names the same card in all three.
      evaluator->deckCards.emplace_back(&card);
      controller->allCards.emplace_back(&card);
      cards.push_back(&card);
    }
  }

  void BuildHand(const RoundOptions& options, Transform* ui) {
    for (int i = 0; i < options.handSlots; ++i) {
      auto& slot = Box("HandSlot" + std::to_string(i), ui, {500.0f + 120 * i, 120}, {100, 100}, false);
      auto& die = Box("Die", &slot.transform(), {50, 50}, {90, 90});
      Dice& view = die.AddComponent<Dice>();
      Name(view);
      auto& cost = Label("Cost", &slot.transform());
      Box("Backing", &slot.transform(), {50, 50}, {10, 10}, false);
      Box("CostBack", &slot.transform(), {50, 50}, {10, 10}, false);
      // The current and the starting lists get the same views in the same order, as do the two
      // cost lists, so hand[i] in a test is slot i in each.
      controller->allDice.emplace_back(&view);
      controller->allDiceStart.emplace_back(&view);
      controller->allDiceCost.emplace_back(&cost);
      controller->allDiceCostStart.emplace_back(&cost);
      hand.push_back(&view);
    }
    auto& bagPanel = Box("Bag", ui, {1500, 800}, {10, 10}, false);
    // There is a view for each record of the collection, not just for those that start in the bag.
    // With the defaults that makes 8 views for 3 dice, enough however the records are later split.
    for (int j = 0; j < options.collection; ++j) {
      auto& die = Box("BagDie" + std::to_string(j), &bagPanel.transform(), {0, 0}, {10, 10});
      Dice& view = die.AddComponent<Dice>();
      Name(view);
      controller->allDiceBag.emplace_back(&view);
      bag.push_back(&view);
    }
    controller->valueManaTxt = &Label("Mana", ui);
  }

  void BuildRelics(const RoundOptions& options, Transform* ui) {
    for (TypeRelic relic : options.relics) {
      auto& icon =
          Box(std::string("Relic ") + std::string(TypeRelicName(relic)), ui, {60, 600}, {40, 40}, false);
      Skill& skill = icon.AddComponent<Skill>();
      // The relics keep the order of options.relics, so relics[i] in a test is the i-th one asked
      // for. By default there are none.
      skill.typeRelic = relic;
      controller->allSkills.emplace_back(&skill);
      relics.push_back(&skill);
    }
  }

  void BuildButtons(Transform* ui) {
    playButton = &Box("PlayButton", ui, {1700, 150}, {200, 90});
    // The listener reads controller when the click comes. It calls the same public method a test
    // could call directly, so the button adds no rule of its own.
    playButton->AddComponent<ui::Button>().onClick.AddListener([this] { controller->PlayRound(); });
    auto& chips = Box("RerollDice", ui, {1700, 300}, {120, 80});
    chips.AddComponent<ui::Button>().onClick.AddListener([this] { controller->RollNewDices(); });
    controller->buttonReloadChips = &chips;
    auto& cardsButton = Box("RerollCards", ui, {1700, 420}, {120, 80});
    cardsButton.AddComponent<ui::Button>().onClick.AddListener([this] { controller->RollNewCards(); });
    controller->buttonReloadCards = &cardsButton;
    rewardWindow = &Box("WindowReward", ui, {960, 540}, {10, 10}, false);
    // As with the lose window, the state is there but not started, and the window is hidden until
    // a fight is won.
    rewardWindow->AddComponent<Animator>().AddState(ProceduralStates::OpenWindow());
    rewardWindow->SetActive(false);
    controller->windowReward = rewardWindow;
  }

  void AddEnemy(const EnemyTemplate& data, int slot) {
    auto& object = NewObject("Enemy" + std::to_string(slot));
    EnemyFigure::Build(object, data);
    // Enemies stand two units apart from x = 4: slot 0 at 4, slot 1 at 6. The same place is stored
    // as startPosHero below, so the two must be changed together.
    const Vector3 place{4.0f + 2 * slot, 0, 0};
    object.transform().localPosition = place;
    // The component is fetched rather than added, because EnemyFigure::Build has already put it on
    // the object.
    Enemy* enemy = object.GetComponent<Enemy>();
    enemy->movingDice = controller;
    enemy->startPosHero = place;
    enemy->attackPos = {1, 0, 0};
    controller->allEnemies.emplace_back(enemy);
    enemies.push_back(enemy);
  }

  // The fight as a level load leaves it: the first slots of the collection in the hand, the rest in the bag,
  // the views filled, mana for the round, and play open.
  void Deal(const RoundOptions& options) {
    // Emptied first so that records already in the lists are not dealt twice.
    controller->diceHand.clear();
    controller->diceBag.clear();
    for (int n = 0; n < options.collection; ++n) {
      (n < options.handSlots ? controller->diceHand : controller->diceBag).push_back(n);
    }
    // Must follow the filling of both lists, since the views are filled from them. Place copies a
    // die from its hand view and would otherwise copy an empty one.
    controller->RefreshHandAndBag();
    controller->valueMana = 3;
    controller->manaPerRound = 3;
    controller->isFirstRoundWithouEnemyTurn = true;
    // Play opens just for a level the controller counts as a fight; any other starts in notFight.
    // A test that needs a different phase sets it after the rig is built.
    controller->SetFightPhase(controller->IsFightLevel() ? Phase::waitingForPlayer : Phase::notFight);
  }
};

}  // namespace round_test
