/*
 * Builds a small playable fight in a headless world and gives tests handles to its parts. A test
 * chains settings on FightOptions, and FightScene writes them to the key store, builds the objects
 * in dependency order and runs two frames. StartLevel or StartFight then drives the controller's
 * own routines, while the test player presses on paths or points in the scene. Pointers kept by
 * the scene refer to objects owned by its world, so they are of use only while the scene lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/RunData.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlatformService.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Camera.h"

// A run scene cut down to the fight's hand and board, laid out at the 1920×1080 reference in a flow world,
// so tests play it with the pointer as a player does: five cards with two cells each under them, the hand
// slots with their cost labels, the bag's views, the mana label, the hero panel, the relic bar, an awake
// hero, a target enemy (asleep: only its preview labels are read), one-shot sounds and a main camera for
// the field's chests and potions. The controller takes the game's own settings and relic texts from
// assets/data, and the labels the game's sheets in English.
namespace movingdice_test {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// One die record as it goes to the store. The bonus is written under the DiceCurValue key, apart
// from the value.
struct StoredDie {
  DiceType type = DiceType::plus;
  int value = 1;
  int bonus = 0;
};

// The setters change this object and return it, so calls can be chained. What a test leaves out
// keeps the default below.
struct FightOptions {
  int slots = 6;  // hand slots built; the level uses startChipsCount of them (one more with maxCountChips)
  int bagViews = 4;
  // Seven records: with the usual hand of five, two are left over for the bag.
  std::vector<StoredDie> collection = {{DiceType::plus, 1}, {DiceType::plus, 2},  {DiceType::minus, 3},
                                       {DiceType::plus, 4}, {DiceType::minus, 1}, {DiceType::plus, 2},
                                       {DiceType::plus, 3}};
  std::vector<TypeRelic> relics;  // stored as owned, in this order
  MovingDice::TypeLevel level = MovingDice::TypeLevel::battle;
  bool tutorial = false;
  bool phone = false;
  Hero::HeroType heroType = Hero::HeroType::warrior;
  int heroLevel = 0;  // the stored sub-class
  int heroLife = 40;
  // Runs in the fresh world before the scene is built (scripted draws, stored keys).
  std::function<void()> beforeBuild;

  FightOptions& Slots(int count) { return Set(slots, count); }
  FightOptions& BagViews(int count) { return Set(bagViews, count); }
  FightOptions& Collection(std::vector<StoredDie> dice) { return Set(collection, std::move(dice)); }
  FightOptions& Relics(std::vector<TypeRelic> owned) { return Set(relics, std::move(owned)); }
  FightOptions& Level(MovingDice::TypeLevel kind) { return Set(level, kind); }
  FightOptions& Tutorial() { return Set(tutorial, true); }
  FightOptions& Phone() { return Set(phone, true); }
  // The class and its sub-class go by different ways: heroType is set on the Hero component, while
  // heroLevel is written to the store.
  FightOptions& HeroClass(Hero::HeroType type, int subClass) {
    heroType = type;
    return Set(heroLevel, subClass);
  }
  FightOptions& HeroLife(int life) { return Set(heroLife, life); }
  FightOptions& BeforeBuild(std::function<void()> step) { return Set(beforeBuild, std::move(step)); }

 private:
  // The forwarding reference lets vectors and functions be moved into the field, while plain
  // numbers are just assigned.
  template <typename T, typename V>
  FightOptions& Set(T& field, V&& value) {
    field = std::forward<V>(value);
    return *this;
  }
};

// Starts a chain on a temporary. It lives until the end of the full expression, which covers the
// FightScene constructor it is passed to; beyond that a copy is needed.
inline FightOptions Options() {
  return {};
}

inline std::filesystem::path GameSheets() {
  return std::filesystem::path(HALVANE_ASSET_DIR) / "localization";
}

// Writes the count and three keys per record, numbered from 0. Older records are not erased:
// storing 3 dice after 8 leaves records 3 to 7 in place, and just the smaller count keeps them
// out. Tests also call this between levels to change the collection.
inline void StoreCollection(const std::vector<StoredDie>& dice) {
  StoredKeys::Set(StoredKeys::DiceCount, static_cast<int>(dice.size()));
  for (int n = 0; n < static_cast<int>(dice.size()); ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(dice[n].type));
    StoredKeys::Set(StoredKeys::DiceValue(n), dice[n].value);
    StoredKeys::Set(StoredKeys::DiceCurValue(n), dice[n].bonus);
  }
}

// Works like StoreCollection, with one key per relic. The position in the vector becomes the
// stored index, and so the order in which the relic bar shows them.
inline void StoreRelics(const std::vector<TypeRelic>& relics) {
  StoredKeys::Set(StoredKeys::SkillCount, static_cast<int>(relics.size()));
  for (int i = 0; i < static_cast<int>(relics.size()); ++i)
    StoredKeys::Set(StoredKeys::Skill(i), static_cast<int>(relics[i]));
}

class FightScene {
 public:
  static constexpr int kCards = 5;
  static constexpr int kCellsPerCard = 2;

  // Declared ahead of the player, which is built from game.test. Members are destroyed in reverse
  // order, so the world also outlives the player.
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::TestPlayer player{game.test};
  MovingDice* controller = nullptr;
  CardResult* evaluator = nullptr;
  Hero* hero = nullptr;
  Enemy* enemy = nullptr;
  SoundManager* sounds = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  // handDice, slots and costLabels grow together in BuildHand, so one index means the same hand
  // slot in all three.
  std::vector<Dice*> handDice;
  std::vector<SceneObject*> slots;
  std::vector<engine::ui::Text*> costLabels;
  std::vector<Dice*> bagViews;
  std::array<Card*, kCards> cards{};
  std::vector<CellField*> cells;  // card c's cells are 2c and 2c + 1
  engine::ui::Text* manaText = nullptr;
  engine::ui::Text* heroName = nullptr;
  engine::ui::Text* heroDescription = nullptr;
  SceneObject* relicBar = nullptr;
  engine::PrefabHandle oneShot;

  // The order matters: language and platform first, then the stored keys, then the build, so that
  // components find their data when they start.
  explicit FightScene(const FightOptions& options = {}) {
    // Localization is shared by the whole process. It is cleared here and again in the destructor,
    // so a test that switches to German does not affect the next one.
    engine::Localization::Reset();
    engine::Localization::LoadFolder(GameSheets());
    engine::Localization::SetLanguage("English");
    engine::PlatformService::Of(game.test.world()).headless()->SetPhone(options.phone);
    StoreCollection(options.collection);
    StoreRelics(options.relics);
    StoredKeys::Set(StoredKeys::IsTutor, options.tutorial);
    StoredKeys::Set(StoredKeys::HeroLevel, options.heroLevel);
    // Runs after the options are stored, so a test can overwrite single keys, for example turn a
    // valid die kind into 99.
    if (options.beforeBuild) options.beforeBuild();
    // Options are captured by value because the parameter may refer to a temporary of the caller.
    game.Build([this, options](engine::Scene&) { BuildScene(options); });
    game.test.Frames(2);  // every Start has run
  }
  ~FightScene() { engine::Localization::Reset(); }

  engine::TestWorld& test() { return game.test; }
  void Frames(int count) { game.test.Frames(count); }
  void Seconds(double seconds) { game.test.Seconds(seconds); }

  // What a level load does for the hand: the slots of the level, the deal, the level's mana; the board takes
  // the dealt dice 1.5 s later. A fight waits for its start-of-round scoring meanwhile.
  void StartLevel() {
    // Set again from the options, so a test that starts a second level gets the same kind even if
    // the controller's value has changed since.
    controller->typeLevel = levelKind;
    controller->roundEnd = false;
    // The phase follows from the level kind, so typeLevel has to be set before this.
    controller->SetFightPhase(controller->IsFightLevel() ? MovingDice::FightPhase::startOfRoundEvaluation
                                                         : MovingDice::FightPhase::notFight);
    // The slots come before the deal, because the number of dice dealt depends on them: five, or
    // six with maxCountChips in a fight.
    controller->SetUpHandSlotsForLevel();
    controller->StartRoutine(controller->DealHandRoutine());
    controller->SetUpManaForLevel();
  }
  // The level up to play: the deal, the board's refresh, and the start-of-round scoring that opens play.
  void StartFight() {
    StartLevel();
    // Two seconds cover the 1.5 s after which the board takes the dealt dice, so scoring does not
    // start on a board that is still waiting for them.
    Seconds(2.0);
    controller->StartRoutine(controller->DelayedEvaluateRoutine());
    Seconds(0.3);
  }

  // Scene paths for the test player.
  static std::string SlotDie(int slot) { return "Canvas/Deck/Slot " + std::to_string(slot) + "/Die"; }
  // Must match the names given in BuildBoard: card 2 and cell 1 give "Canvas/Board/Card 2/Cell 1".
  // Both numbers count from 0.
  static std::string Cell(int card, int cell) {
    return "Canvas/Board/Card " + std::to_string(card) + "/Cell " + std::to_string(cell);
  }
  // A point on the backdrop, away from the board and the hand.
  static Vector2 Outside() { return {1700, 980}; }
  Vector2 AimAt(const std::string& path) { return player.AimPoint(Get(path)); }
  // Turns card and cell into an index in the flat list: card 3, cell 1 is 3 * 2 + 1 = 7. There is
  // no range check, so card must be 0 to 4 and cell 0 or 1.
  CellField& CellAt(int card, int cell) { return *cells[card * kCellsPerCard + cell]; }
  SceneObject& Get(const std::string& path) { return game.test.Get(path); }

  // The drag copy while a die is dragged.
  SceneObject* DragCopy() const { return controller->tempDice.get(); }
  int Mana() const { return controller->valueMana; }
  // Counts starts of a clip by its name since the world was made, so a test can tell one sound
  // from two. The names are those passed to MakeClip below.
  int Played(const std::string& clip) {
    return engine::AudioSystem::Of(game.test.world()).recording()->StartCount(clip);
  }
  // A die placed on the board lies in the cell as its child.
  Dice* PlacedDie(int card, int cell) { return CellAt(card, cell).PlacedDice(); }
  // The record number shown in each hand slot that shows a die.
  std::vector<int> ShownHand() const {
    // Skips empty references and hidden dice, so the result can be shorter than the hand, and its
    // positions need not be slot numbers.
    std::vector<int> shown;
    for (const Ref<Dice>& die : controller->allDice)
      if (die && die->gameObject().activeSelf()) shown.push_back(die->numberDice);
    return shown;
  }

  // An object on the field that reacts to a press (tag "Mimic", "Chest" or "Potion"), at a world point.
  SceneObject& AddFieldObject(const std::string& name, const std::string& tag, Vector2 at) {
    SceneObject& object = engine::NewObject(name);
    object.tag = tag;
    // The object has no parent, so its local position is also its world position.
    object.transform().localPosition = at;
    object.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    return object;
  }

 private:
  // Kept from the options for StartLevel, since tests may change the controller's own typeLevel.
  MovingDice::TypeLevel levelKind = MovingDice::TypeLevel::battle;

  static engine::ui::RectTransform& Place(SceneObject& object, Vector2 at, Vector2 size) {
    auto& rect = engine::ui::EnsureRect(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
  }
  // Labels and decorations never catch the pointer.
  static engine::ui::Text& Label(const std::string& name, engine::Transform* parent) {
    auto& label = engine::ui::NewUiObject(name, parent).AddComponent<engine::ui::Text>();
    label.raycastTarget = false;
    return label;
  }
  // Pictures ignore the pointer unless asked otherwise. The backdrop, the board cells and the hand
  // dice pass true; a decoration that did so could take presses meant for what lies under it.
  static engine::ui::Image& Picture(const std::string& name, engine::Transform* parent, bool target = false) {
    auto& image = engine::ui::NewUiObject(name, parent).AddComponent<engine::ui::Image>();
    image.raycastTarget = target;
    return image;
  }
  // Its bottom left corner placed from the bottom left of its parent, as every layout below is written.
  static SceneObject& Panel(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    SceneObject& object = engine::ui::NewUiObject(name, parent);
    // The position is first set to zero and given its real value last, because it is measured
    // between anchors and pivot, and both change in the next two lines.
    auto& rect = Place(object, {0, 0}, size);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(at);
    return object;
  }

  // Fills four lists with one entry per kind, in the order of kDiceTypeNames. They have to keep
  // equal length and order, so that one kind finds its name, description and picture at the same
  // index.
  void DiceLists(Dice& die) {
    for (std::string_view kind : kDiceTypeNames) {
      die.nameDices.emplace_back(kind);
      die.discDices.emplace_back(std::string(kind) + " description");
      die.nameDicesWithoutColor.emplace_back(kind);
      die.images.push_back("Dice/" + std::string(kind));
    }
  }

  // Builds a complete die view, used for the hand and for the bag. Only the hand passes true for
  // target, so bag views do not react to the pointer.
  Dice& DieView(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, bool target) {
    auto& image = Picture(name, parent, target);
    Place(image.gameObject(), at, size);
    Dice& die = image.gameObject().AddComponent<Dice>();
    DiceLists(die);
    die.valueTxt = &Label("Value", &image.transform());
    die.valueTxtLeft = &Label("Left", &image.transform());
    die.valueTxtRight = &Label("Right", &image.transform());
    die.iconImage = &Picture("Icon", &image.transform());
    auto& tip = engine::ui::NewUiObject("Tip", &image.transform());
    // The tip starts hidden, and its two labels are hidden with it as its children.
    tip.SetActive(false);
    die.tipDiscription = &tip;
    die.tipName = &Label("TipName", &tip.transform());
    die.tipDics = &Label("TipText", &tip.transform());
    return die;
  }

  // Needs the controller, and must run before BuildHero, which hands the sound manager on to the
  // hero.
  void BuildSounds() {
    // The prefab is a function that adds the components to each new instance. The pool and the
    // sound manager share this one handle, so both refer to the same template.
    oneShot = std::make_shared<engine::Prefab>(engine::Prefab{"OneShot", [](SceneObject& object) {
                                                                object.AddComponent<engine::AudioSource>();
                                                                object.AddComponent<DestroyAfterTime>();
                                                              }});
    auto& pool = engine::NewObject("Pool").AddComponent<ObjectPool>();
    ObjectPool::ObjectCache cache;
    cache.prefab = oneShot;
    cache.cacheSize = 8;
    pool.caches = {cache};
    sounds = &engine::NewObject("Sounds").AddComponent<SoundManager>();
    sounds->audioTemplate = oneShot;
    StoredKeys::Set(StoredKeys::Sound, 1.0f);
    controller->soundManager = sounds;
    // The two dice sounds are lists, here with one clip each, so the name that is played is known
    // in advance.
    controller->getDice = {engine::MakeClip("getDice", 0.1f)};
    controller->setDice = {engine::MakeClip("setDice", 0.1f)};
    controller->getMimic = engine::MakeClip("getMimic", 0.1f);
    controller->getChest = engine::MakeClip("getChest", 0.1f);
  }

  void BuildHero(const FightOptions& options, engine::Transform* canvasTransform) {
    auto& heroObject = engine::NewObject("Hero");
    hero = &heroObject.AddComponent<Hero>();
    hero->heroType = options.heroType;
    // Both classes get the same life, so HeroLife works whichever class the test picks.
    hero->warriorLife = options.heroLife;
    hero->mageLife = options.heroLife;
    hero->soundManager = sounds;
    hero->allDices = controller;
    // The first pass makes seven warrior figures and the second one mage figure. That gives
    // warriors an entry for sub-classes 0 to 6, but mages only for sub-class 0; a test with a
    // higher mage sub-class needs more figures here.
    for (int mage = 0; mage < 2; ++mage) {
      const int count = mage ? 1 : 7;
      for (int i = 0; i < count; ++i) {
        // The tag keeps names apart between figures: the idle animation of warrior 3 is
        // "Warrior3_idle".
        const std::string tag = (mage ? "Mage" : "Warrior") + std::to_string(i) + "_";
        auto& figureObject = engine::NewObject(tag + "figure", &heroObject.transform());
        figureObject.SetActive(false);
        auto& figure = figureObject.AddComponent<engine::SkeletonFigure>();
        for (const char* name : {"idle", "hit", "cast", "attack"}) figure.AddAnimation(tag + name, 0.5f);
        figure.startingAnimation = tag + "idle";
        // Builds a reference with the same name and length as the animation added to the figure
        // above. A name that differed would refer to an animation the figure does not have.
        auto ref = [&](const char* name) { return engine::AnimationReference{tag + name, 0.5f}; };
        (mage ? hero->allMage : hero->allWarrior).emplace_back(&figure);
        (mage ? hero->dissapearMaterialsMage : hero->dissapearMaterialsWarrior)
            .push_back(engine::Material::Create(tag + "dissolve"));
        (mage ? hero->startMaterialsMage : hero->startMaterialsWarrior)
            .push_back(engine::Material::Create(tag + "base"));
        (mage ? hero->animationIdleMage : hero->animationIdleWarrior).push_back(ref("idle"));
        (mage ? hero->animationHitMage : hero->animationHitWarrior).push_back(ref("hit"));
        (mage ? hero->animationCastMage : hero->animationCastWarrior).push_back(ref("cast"));
        (mage ? hero->animationAttackMage : hero->animationAttackWarrior).push_back(ref("attack"));
      }
    }
    hero->roundShieldTxt = &Label("HeroShield", canvasTransform);
    hero->roundHealTxt = &Label("HeroHeal", canvasTransform);
    hero->allLifeTxt = &Label("HeroLife", canvasTransform);
    hero->armorObj = &engine::ui::NewUiObject("HeroArmor", canvasTransform);
    controller->hero = hero;
  }

  // Needs the controller and the evaluator. Cards and cells are registered in both their own lists
  // and those of the controller, in build order.
  void BuildBoard(engine::Transform* canvasTransform) {
    auto& board = Panel("Board", canvasTransform, {0, 0}, {1920, 1080});
    controller->field = &board;
    for (int c = 0; c < kCards; ++c) {
      // Cards stand 198 apart and are 170 wide, which leaves gaps of 28. Card 2 starts at x = 500
      // + 2 * 198 = 896.
      auto& cardObject =
          Panel("Card " + std::to_string(c), &board.transform(), {500.0f + c * 198.0f, 620}, {170, 240});
      Card& card = cardObject.AddComponent<Card>();
      cards[c] = &card;
      card.cardResult = evaluator;
      card.redrawCard = engine::MakeClip("cardRedraw", 0.1f);
      // Thirteen pictures for the values 2 to 14, so the picture of value v is at index v - 2.
      for (int value = 2; value <= 14; ++value)
        card.imageSuites.push_back("Cards/Hearts_" + std::to_string(value));
      card.cardSuitImage = &Picture("Face", &cardObject.transform());
      card.cardBackImage = &Picture("Back", &cardObject.transform());
      card.dissapearMaterial = engine::Material::Create("Dissolve");
      card.backMaterial = engine::Material::Create("CardBack");
      for (int k = 0; k < kCellsPerCard; ++k) {
        auto& image = Picture("Cell " + std::to_string(k), &cardObject.transform(), true);
        // The centres are 90 apart and a cell is 80 wide, which leaves 10 between the two cells of
        // a card.
        Place(image.gameObject(), {k == 0 ? -45.0f : 45.0f, -175}, {80, 80});
        auto& cell = image.gameObject().AddComponent<CellField>();
        auto& lock = engine::ui::NewUiObject("Lock", &image.transform());
        lock.SetActive(false);
        cell.lockedForInstall = &lock;
        // Down passes the cell component to the controller, Enter passes the cell's object, and
        // Exit passes nothing. Enter and Exit together let the controller follow which cell the
        // pointer is over while a die is dragged.
        auto& trigger = image.gameObject().AddComponent<engine::ui::EventTrigger>();
        trigger.On(engine::ui::PointerEventType::Down)
            .AddListener(*controller, &MovingDice::SelectDiceOnField, &cell);
        trigger.On(engine::ui::PointerEventType::Enter)
            .AddListener(*controller, &MovingDice::SetupFieldPosition, &image.gameObject());
        trigger.On(engine::ui::PointerEventType::Exit)
            .AddListener(*controller, &MovingDice::UnsetupFieldPosition);
        // The same cell goes into the card's list, the scene's flat list and the controller's
        // list. Adding them card by card is what makes the index formula in CellAt hold.
        card.allDice.push_back(&cell);
        cells.push_back(&cell);
        controller->allField.push_back(&cell);
      }
      evaluator->deckCards.push_back(&card);
      controller->allCards.push_back(&card);
    }
  }

  void BuildHand(int slotCount, engine::Transform* canvasTransform) {
    auto& deck = Panel("Deck", canvasTransform, {0, 0}, {1920, 300});
    controller->deck = &deck;
    for (int i = 0; i < slotCount; ++i) {
      // Children: the frame, the cost label, the die, the cost label's backing.
      auto& slot =
          Panel("Slot " + std::to_string(i), &deck.transform(), {500.0f + i * 120.0f, 150}, {96, 96});
      Picture("Frame", &slot.transform());
      auto& cost = Label("Cost", &slot.transform());
      Dice& die = DieView("Die", &slot.transform(), {0, 0}, {96, 96}, true);
      Picture("CostBack", &slot.transform());
      // Down and Click both go to the hand die: the first passes its object to the drag handler,
      // the second its Dice component to CheckMoreLess.
      auto& trigger = die.gameObject().AddComponent<engine::ui::EventTrigger>();
      trigger.On(engine::ui::PointerEventType::Down)
          .AddListener(*controller, &MovingDice::SelectDiceInHand, &die.gameObject());
      trigger.On(engine::ui::PointerEventType::Click)
          .AddListener(*controller, &MovingDice::CheckMoreLess, &die);
      // The controller may drop slots the level does not use from its own lists, while handDice,
      // slots and costLabels keep what was built here.
      slots.push_back(&slot);
      handDice.push_back(&die);
      costLabels.push_back(&cost);
      controller->allDice.push_back(&die);
      controller->allDiceCost.push_back(&cost);
    }
  }

  void BuildBagAndPanels(int bagViewCount, engine::Transform* canvasTransform) {
    auto& bag = Panel("Bag", canvasTransform, {1500, 400}, {400, 80});
    for (int j = 0; j < bagViewCount; ++j) {
      Dice& view =
          DieView("View " + std::to_string(j), &bag.transform(), {-150.0f + j * 70.0f, 0}, {60, 60}, false);
      // Views start hidden, and the controller turns on those that a bag page fills.
      view.gameObject().SetActive(false);
      bagViews.push_back(&view);
      controller->allDiceBag.push_back(&view);
    }
    manaText = &Label("Mana", canvasTransform);
    controller->valueManaTxt = manaText;
    heroName = &Label("HeroName", canvasTransform);
    heroDescription = &Label("HeroDescription", canvasTransform);
    controller->nameTxt = heroName;
    controller->discriptionTxt = heroDescription;

    relicBar = &Panel("Relics", canvasTransform, {100, 40}, {800, 60});
    controller->parentSkill = &relicBar->transform();
    auto& icon = Panel("RelicTemplate", canvasTransform, {100, 40}, {48, 48});
    // The template stays inactive and outside the relic bar. It is handed over through skillGO,
    // and the icons in the bar are separate objects that are active.
    icon.SetActive(false);
    Skill& skill = icon.AddComponent<Skill>();
    skill.curSprite = &Picture("Icon", &icon.transform());
    skill.nameSkillcur = &Label("Name", &icon.transform());
    skill.discriptionSkillcur = &Label("Description", &icon.transform());
    controller->skillGO = &icon;
  }

  // Builds from what others depend on to what depends on it: camera, canvas, controller,
  // evaluator, sounds, hero, enemy, and then the board, hand and panels that are wired to them.
  void BuildScene(const FightOptions& options) {
    levelKind = options.level;
    auto& cameraObject = engine::NewObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;

    auto& canvasObject = engine::ui::NewUiObject("Canvas");
    canvas = &canvasObject.AddComponent<engine::ui::Canvas>();
    engine::Transform* at = &canvasObject.transform();
    // Lies under everything: a release "outside" the board lands here.
    auto& backdrop = Picture("Backdrop", at, true).gameObject();
    Place(backdrop, {0, 0}, {1920, 1080});

    controller = &engine::NewObject("Controller").AddComponent<MovingDice>();
    controller->canvas = canvas;
    controller->typeLevel = options.level;
    // Settings and relic texts come from the game's files, so a change there can alter the hand
    // size, mana, costs or texts that tests expect.
    RunData::Apply(RunData::LoadSettings(RunData::SettingsPath()), *controller);
    RunData::Apply(RunData::LoadRelics(RunData::RelicsPath()), *controller);
    evaluator = &engine::NewObject("Evaluator").AddComponent<CardResult>();
    RunData::Apply(RunData::LoadSettings(RunData::SettingsPath()), *evaluator);
    evaluator->movingDice = controller;
    evaluator->drawCard = engine::MakeClip("cardsDraw", 0.1f);
    evaluator->redrawCards = engine::MakeClip("cardsRedraw", 0.1f);
    controller->cardResult = evaluator;
    BuildSounds();
    BuildHero(options, at);
    evaluator->hero = hero;

    // The parent is switched off before the enemy is created under it, so the enemy is never
    // active and its Start does not run.
    auto& sleeping = engine::NewObject("Sleeping");
    sleeping.SetActive(false);
    enemy = &engine::NewObject("Enemy", &sleeping.transform()).AddComponent<Enemy>();
    enemy->roundAttackTxt = &Label("EnemyAttack", at);
    enemy->roundMoralTxt = &Label("EnemyMoral", at);
    controller->target = enemy;

    // Children added later are drawn over earlier ones, so the hand lies over the board and the
    // panels over both.
    BuildBoard(at);
    BuildHand(options.slots, at);
    BuildBagAndPanels(options.bagViews, at);
    // The canvas's last two children stay drawn over a drag copy.
    engine::ui::NewUiObject("Fade", at).SetActive(false);
    // Fade and Cover must stay the last two children, so new canvas objects belong above them.
    engine::ui::NewUiObject("Cover", at).SetActive(false);
  }
};

}  // namespace movingdice_test
