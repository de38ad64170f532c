/*
 * Builds the smallest scene in which cards can be dealt, changed and scored, and gives tests
 * direct pointers to its parts. Options are gathered by chained calls; the HandScene constructor
 * then loads the translations, runs the optional early step and builds the scene, wiring
 * controller, evaluator, hero, enemy, relic icons and cards to each other by hand. After that a
 * test usually lays out a hand, puts dice in cells and calls Evaluate, which also advances the
 * frames the evaluation needs. Localization is static state, so it is reset on both construction
 * and destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../GameTestSupport.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/render/MaterialProperties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

namespace cards_test {

// Face tints, one per suit, far apart.
inline constexpr engine::Color kHeartsTint{1, 0, 0, 1};
inline constexpr engine::Color kDiamondsTint{1, 0.5f, 0, 1};
inline constexpr engine::Color kSpadesTint{0, 0, 1, 1};
inline constexpr engine::Color kClubsTint{0, 1, 0, 1};

// Twelve distinct multipliers in the authored order (pair, two pair, three, straight, flush, full house,
// four, straight flush, house flush, five, royal flush, flush five), so a slip of index shows.
inline std::vector<float> DistinctMultipliers() {
  // Twelve is also the number of entries the evaluator expects; a list of another length is logged
  // when the scene is built.
  return {1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f};
}

// The sheets are real data, so a changed English hand name shows up as a failing label test.
inline std::filesystem::path GameSheets() {
  return std::filesystem::path(HALVANE_ASSET_DIR) / "localization";
}

// The face sprite a card shows for a value.
inline std::string FaceOf(int value) {
  // The same picture is used for all suits, for example Cards/Hearts_5 for any five. Tests must
  // look at the tint to tell suits apart.
  return "Cards/Hearts_" + std::to_string(value);
}

// Plain pointers into the scene, which owns the objects; they are filled in while the scene is
// built.
struct CardParts {
  Card* card = nullptr;
  engine::ui::Image* face = nullptr;
  engine::ui::Image* back = nullptr;
  std::array<CellField*, 2> cells{};
  engine::SceneObject* badge = nullptr;
  engine::ui::Text* badgeText = nullptr;
};

// The order of relics matters to tests: it becomes the order of the icons and of the controller's
// skills.
struct HandSceneOptions {
  std::vector<TypeRelic> relics;
  MovingDice::TypeLevel level = MovingDice::TypeLevel::battle;
  bool withSounds = false;
  std::vector<float> multipliers = DistinctMultipliers();
  // Runs in the fresh world before the scene is built (scripted draws for the cards' first deal).
  std::function<void()> beforeBuild;

  // Like the other setters, it changes this object and returns it, so calls can be chained on the
  // temporary from Options(). A second call replaces the earlier list instead of adding to it.
  HandSceneOptions& Relics(std::vector<TypeRelic> owned) {
    relics = std::move(owned);
    return *this;
  }
  HandSceneOptions& Level(MovingDice::TypeLevel kind) {
    level = kind;
    return *this;
  }
  HandSceneOptions& Multipliers(std::vector<float> list) {
    multipliers = std::move(list);
    return *this;
  }
  HandSceneOptions& Sounds() {
    withSounds = true;
    return *this;
  }
  HandSceneOptions& BeforeBuild(std::function<void()> step) {
    beforeBuild = std::move(step);
    return *this;
  }
};

inline HandSceneOptions Options() {
  return {};
}

// A run scene cut down to the hand: the controller, the evaluator, five cards with two cells each, relic
// icons, a hero and a target enemy (both asleep: only their fields are read) and, when asked, one-shot
// sounds. The labels are translated from the game's own sheets, in English.
class HandScene {
 public:
  // Holds the world that the pointers below refer to. They are null until the constructor has
  // built the scene.
  GameTestWorld game;
  MovingDice* controller = nullptr;
  CardResult* evaluator = nullptr;
  Hero* hero = nullptr;
  Enemy* enemy = nullptr;
  std::array<CardParts, kHandSize> cards{};
  // One icon per relic, at the same index as in the options.
  std::vector<Skill*> icons;
  engine::ui::Text* resultText = nullptr;
  engine::ui::Text* attackText = nullptr;
  engine::ui::Text* healText = nullptr;
  engine::ui::Text* armorText = nullptr;
  engine::ui::Text* magicText = nullptr;
  engine::SceneObject* multiplierBadge = nullptr;
  engine::ui::Text* multiplierText = nullptr;
  engine::SceneObject* heroArmorIcon = nullptr;
  engine::PrefabHandle player;

  // The order counts: translations are ready before any object is created, and the early step runs
  // before the build because cards deal themselves at creation. Scripted numbers queued after
  // construction would come too late for that deal.
  explicit HandScene(const HandSceneOptions& options = {}) {
    engine::Localization::Reset();
    engine::Localization::LoadFolder(GameSheets());
    engine::Localization::SetLanguage("English");
    if (options.beforeBuild) options.beforeBuild();
    // The options are captured by value, so the builder does not depend on the lifetime of the
    // caller's temporary.
    game.Build([this, options](engine::Scene&) { BuildScene(options); });
  }
  // Keeps the sheets loaded here, or by the test itself, from being found by the next test.
  ~HandScene() { engine::Localization::Reset(); }

  Card& CardAt(int i) { return *cards[i].card; }

  // Lays a hand out as dealt, with no dice on the cards.
  void SetHand(const std::array<std::pair<int, CardSuit>, kHandSize>& hand) {
    // Both the current and the dealt fields are set: evaluation reads the current ones, and
    // ApplyDice goes back to the dealt ones. The record of dealt cards is untouched, no face is
    // refreshed, and dice already lying in the cells stay there.
    for (int i = 0; i < kHandSize; ++i) {
      Card& card = CardAt(i);
      card.value = card.startValue = hand[i].first;
      card.cardSuit = card.startSuit = hand[i].second;
    }
  }

  // A die lying in a cell of a card.
  Dice& PutDie(int card, int cell, DiceType type, int value) {
    CellField& field = *cards[card].cells[cell];
    auto& object = engine::NewObject("Die", &field.transform());
    Dice& die = object.AddComponent<Dice>();
    die.diceType = type;
    die.value = value;
    field.PutDice(die);
    return die;
  }

  // An evaluation from start to its hand-over: the routine's first step runs at once, the others on the
  // next four frames.
  void Evaluate(bool isStartRound = false) {
    // Ends with the numbers handed over, not with the labels finished; tests that read texts let
    // about 0.65 s more pass.
    evaluator->StartEvaluation(isStartRound);
    game.test.Frames(4);
  }

  // Relies on the test world's audio going through a recording mixer, which is what lets tests ask
  // for clips by name.
  engine::RecordingMixer& mixer() { return *engine::AudioSystem::Of(game.test.world()).recording(); }

 private:
  engine::ui::Text* Label(engine::SceneObject& canvas, const std::string& name) {
    return &engine::ui::NewUiObject(name, &canvas.transform()).AddComponent<engine::ui::Text>();
  }

  // Everything is wired here, in one go and before the first frame runs. Objects are created
  // parent first, because each child is given its parent's transform.
  void BuildScene(const HandSceneOptions& options) {
    using engine::NewObject;
    auto& canvas = engine::ui::NewUiObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    controller = &NewObject("Controller").AddComponent<MovingDice>();
    evaluator = &NewObject("Evaluator").AddComponent<CardResult>();

    auto& sleeping = NewObject("Sleeping");
    // Switched off before the hero and the enemy are created under it, so they are inactive from
    // the beginning. Their labels hang from the canvas instead, where they can be animated.
    sleeping.SetActive(false);
    hero = &NewObject("Hero", &sleeping.transform()).AddComponent<Hero>();
    heroArmorIcon = &NewObject("ArmorIcon", &canvas.transform());
    // Starts hidden, so a test that finds it active knows the evaluation switched it on.
    heroArmorIcon->SetActive(false);
    hero->armorObj = heroArmorIcon;
    hero->roundShieldTxt = Label(canvas, "HeroShield");
    hero->roundHealTxt = Label(canvas, "HeroHeal");
    enemy = &NewObject("Enemy", &sleeping.transform()).AddComponent<Enemy>();
    enemy->roundAttackTxt = Label(canvas, "EnemyAttack");
    enemy->roundMoralTxt = Label(canvas, "EnemyMoral");

    for (TypeRelic relic : options.relics) {
      auto& icon = engine::ui::NewUiObject(std::string("Relic ") + std::string(TypeRelicName(relic)),
                                           &canvas.transform());
      // The same skill goes into both lists: tests look at its icon, and the controller counts it
      // as an owned relic.
      Skill& skill = icon.AddComponent<Skill>();
      skill.typeRelic = relic;
      icons.push_back(&skill);
      controller->allSkills.push_back(&skill);
    }

    evaluator->movingDice = controller;
    evaluator->hero = hero;
    evaluator->multiplierResult = options.multipliers;
    resultText = Label(canvas, "Result");
    evaluator->textResult = resultText;
    evaluator->textResultAttack = attackText = Label(canvas, "Attack");
    evaluator->textResultHeal = healText = Label(canvas, "Heal");
    evaluator->textResultArmor = armorText = Label(canvas, "Armor");
    evaluator->textResultMagic = magicText = Label(canvas, "Magic");
    multiplierBadge = &engine::ui::NewUiObject("MultiplierBadge", &canvas.transform());
    multiplierBadge->SetActive(false);
    evaluator->extraMultiplicatorGO = multiplierBadge;
    // A child of the canvas and not of the badge, unlike the text of a card's own badge, which
    // sits under the badge object.
    evaluator->extraMultiplicatorTxt = multiplierText = Label(canvas, "MultiplierText");
    // The clip names are what tests ask the mixer for, so renaming one here breaks the sound
    // tests.
    evaluator->drawCard = engine::MakeClip("cardsDraw", 0.3f);
    evaluator->redrawCards = engine::MakeClip("cardsRedraw", 0.5f);
    evaluator->result = engine::MakeClip("handResult", 0.6f);

    for (int i = 0; i < kHandSize; ++i) {
      auto& object = engine::ui::NewUiObject("Card " + std::to_string(i), &canvas.transform());
      CardParts& parts = cards[i];
      parts.card = &object.AddComponent<Card>();
      Card& card = *parts.card;
      card.cardResult = evaluator;
      card.redrawCard = engine::MakeClip("cardRedraw", 0.2f);
      // One sprite per value from the lowest card up to and including the ace, in rising order, so
      // a sprite's position is its value minus the lowest value.
      for (int value = kLowestCardValue; value <= kAceValue; ++value)
        card.imageSuites.push_back(FaceOf(value));
      card.colorHearts = kHeartsTint;
      card.colorDiamonds = kDiamondsTint;
      card.colorSpades = kSpadesTint;
      card.colorClubs = kClubsTint;
      parts.face = &engine::ui::NewUiObject("Face", &object.transform()).AddComponent<engine::ui::Image>();
      parts.back = &engine::ui::NewUiObject("Back", &object.transform()).AddComponent<engine::ui::Image>();
      card.cardSuitImage = parts.face;
      card.cardBackImage = parts.back;
      card.dissapearMaterial = engine::Material::Create("Dissolve");
      card.backMaterial = engine::Material::Create("CardBack");
      parts.badge = &engine::ui::NewUiObject("Badge", &object.transform());
      parts.badgeText =
          &engine::ui::NewUiObject("BadgeText", &parts.badge->transform()).AddComponent<engine::ui::Text>();
      card.extraValueGO = parts.badge;
      card.extraValueTxt = parts.badgeText;
      // The order of cells in allDice is the order in which dice act on the card, so cell 0 comes
      // before cell 1.
      for (int cell = 0; cell < 2; ++cell) {
        auto& cellObject = engine::ui::NewUiObject("Cell " + std::to_string(cell), &object.transform());
        parts.cells[cell] = &cellObject.AddComponent<CellField>();
        card.allDice.push_back(parts.cells[cell]);
      }
      // Evaluator and controller get the cards in the same order as the cards array, so index i
      // means the same board position everywhere.
      evaluator->deckCards.push_back(&card);
      controller->allCards.push_back(&card);
    }

    controller->cardResult = evaluator;
    controller->typeLevel = options.level;
    controller->hero = hero;
    controller->target = enemy;

    if (options.withSounds) {
      // The one-shot object carries its own timer component next to the audio source. Pool and
      // sound manager are given the same prefab handle, so the template asked for is the one the
      // pool has a cache for.
      player = std::make_shared<engine::Prefab>(engine::Prefab{"OneShot", [](engine::SceneObject& object) {
                                                                 object.AddComponent<engine::AudioSource>();
                                                                 object.AddComponent<DestroyAfterTime>();
                                                               }});
      auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
      ObjectPool::ObjectCache cache;
      cache.prefab = player;
      cache.cacheSize = 4;
      pool.caches = {cache};
      auto& sounds = NewObject("Sounds").AddComponent<SoundManager>();
      sounds.audioTemplate = player;
      controller->soundManager = &sounds;
      engine::SaveStore::SetFloat("Sound", 1.0f);
    }
  }
};

}  // namespace cards_test
