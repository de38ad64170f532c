#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/DiceType.h"
#include "Scripts/TypeRelic.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world2d/RaycastHit2D.h"

class Card;
class CardResult;
class CellField;
class Dice;
class EnemiesManager;
class Enemy;
class Hero;
class MapButtonEvent;
class MusicManager;
class MyControl;
class Skill;
class SoundManager;
class TypeWriterEffect;

namespace engine {
class AudioSource;
class Camera;
class InputActionContext;
}  // namespace engine

namespace engine::ui {
class Button;
class Canvas;
class Mask;
class RectTransform;
class Slider;
}  // namespace engine::ui

// The run scene's controller: the map, levels, the hand and board of dice, rounds, the enemies' turn,
// rewards, the shop and the forge. Its operations are spread over MovingDice*.cpp files by topic:
// MovingDice.cpp (creation, set-up, the frame), MovingDiceInput, MovingDiceGold, MovingDiceRelics,
// MovingDiceWindows, MovingDiceHand (deal, bag, mana colours, hero panel), MovingDicePickUp (taking a die),
// MovingDicePointer (the frame's pointer step and the presses on the field), MovingDiceDrop (drop and the way
// back), MovingDiceBoard (board refresh and evaluation), MovingDicePreview, and the round files.
//
// Scene fields ("set in the scene") are plain public fields the battle screen builder fills; references are
// handles that read empty when their object goes away.
class MovingDice : public engine::Behaviour<MovingDice> {
 public:
  // The kind of the level being played; the fights are battle, eliteBattle and boss.
  enum class TypeLevel : int { battle = 0, eliteBattle = 1, shop = 2, chest = 3, question = 4, boss = 5 };

  // The input actions belong to the controller that made them: a copy made by Instantiate makes its own
  // at creation instead of sharing them.
  class OwnedControls {
   public:
    OwnedControls();
    OwnedControls(const OwnedControls&);
    OwnedControls& operator=(const OwnedControls&) = delete;
    ~OwnedControls();
    MyControl* get() const { return controls_.get(); }
    MyControl* operator->() const { return controls_.get(); }
    explicit operator bool() const { return static_cast<bool>(controls_); }
    void Create();

   private:
    std::unique_ptr<MyControl> controls_;
  };

  // The sibling place of a drag copy under the canvas, counted from the end: the canvas's last two
  // children (fades, covers) stay drawn over it.
  static constexpr int kDragCopyPlaceFromEnd = 3;
  // A press on a hand die that is let go within this many screen pixels of where it began is a click on
  // the die (it cycles a plus3 or minus3 die) rather than a drag.
  static constexpr float kClickSlopPixels = 10;
  // The most records a stored collection, and the most relics a stored relic list, can hold; a larger
  // stored count is a damaged save and is cut to this.
  static constexpr int kMaxStoredDice = 500;
  static constexpr int kMaxStoredRelics = 100;
  // A hand slot's parent holds the slot's parts; these two (the cost label and its backing) are hidden for a
  // slot that gets no die.
  static constexpr int kSlotCostLabelChild = 1;
  static constexpr int kSlotCostBackChild = 3;

  // --- scene links ---
  engine::Ref<MusicManager> musicManager;
  // The hand evaluator of the five cards.
  engine::Ref<CardResult> cardResult;
  engine::Ref<SoundManager> soundManager;
  // Spawns the wave, elite or boss of a fight level.
  engine::Ref<EnemiesManager> enemiesManager;
  engine::Ref<Hero> hero;
  // The battle screen's canvas; its scale factor turns pointer pixels into canvas units, and drag copies
  // hang under it.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::Camera> cam;
  // The battle screen's animator ("ShowUI", "StartPlayRound", "EndPlayRound", "RerollDices").
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ui::RectTransform> canvasMap;

  // --- sounds ---
  engine::AudioClipPtr windowOpen;
  engine::AudioClipPtr windowClose;
  // Played when a flying coin reaches the counter.
  engine::AudioClipPtr getGold;
  // Played when a button is pressed.
  engine::AudioClipPtr click;
  // Played when the play button starts a round.
  engine::AudioClipPtr startBattle;
  // Played when a die, relic or upgrade is taken or bought.
  engine::AudioClipPtr buySnd;
  // Played when an enemy dies.
  engine::AudioClipPtr enemyDeathSnd;
  // A chest opens, a mimic bites.
  engine::AudioClipPtr getChest;
  engine::AudioClipPtr getMimic;
  // A map node is clicked.
  engine::AudioClipPtr clickEventSnd;
  // A die is set on a cell, picked up or offered (one drawn at random).
  std::vector<engine::AudioClipPtr> setDice;
  std::vector<engine::AudioClipPtr> getDice;
  // The hero figure walks on the map (one drawn at random).
  std::vector<engine::AudioClipPtr> moveMap;
  // The enemies' footsteps while a wave walks in (one drawn at random per step).
  std::vector<engine::AudioClipPtr> moveLevel;

  // --- gold ---
  // The gold counter of the battle screen, target of the flying coin.
  engine::Ref<engine::SceneObject> goldObj;
  engine::Ref<engine::ui::Text> goldTxt;
  engine::Ref<engine::ui::Text> goldTxtMap;
  // Mirror of the stored "Gold"; written only by AddGold.
  int gold = 0;
  // Template of the flying coin.
  engine::PrefabHandle flyGold;

  // --- mana, hand, bag and board ---
  // Hand slots in use for the current level, and before relics (copied before the first frame).
  int startChipsCount = 5;
  int startChipsCountCur = 0;
  // Seconds of a die's flight back to the hand and of each step of the round preview.
  float timeMove = 0.2f;
  // Cost colour of a hand die the player cannot, can afford.
  engine::Color noMana = engine::Color::White();
  engine::Color yesMana = engine::Color::White();
  int valueMana = 3;
  // Mana restored when a new hand is laid out.
  int manaPerRound = 0;
  // Mana at the start of a level; copied from valueMana before the first frame.
  int baseMana = 0;
  engine::Ref<engine::ui::Text> valueManaTxt;
  // The hand slots in use (trimmed per level) and the cost label of each, parallel.
  std::vector<engine::Ref<Dice>> allDice;
  std::vector<engine::Ref<Dice>> allDiceStart;
  std::vector<engine::Ref<engine::ui::Text>> allDiceCost;
  std::vector<engine::Ref<engine::ui::Text>> allDiceCostStart;
  // The views of the bag; a bag larger than the views is shown a page at a time (bagPage).
  std::vector<engine::Ref<Dice>> allDiceBag;
  // The views of the whole collection in the deck window.
  std::vector<engine::Ref<Dice>> allHeroDice;
  // Record numbers of the stored collection in the bag and in the hand (slot order).
  std::vector<int> diceBag;
  std::vector<int> diceHand;
  // Work list of the deal: after it, the bag's record numbers, ascending.
  std::vector<int> allDiceCollection;
  // Record numbers that leave the hand at the end of a round without going back to the bag.
  std::vector<int> playingDices;
  // The board cells of the five cards.
  std::vector<engine::Ref<CellField>> allField;
  // The drag copy of the die being dragged (none when no drag), the cell under the pointer during a drag,
  // and the drag copy's rectangle.
  engine::Ref<engine::SceneObject> tempDice;
  engine::Ref<engine::SceneObject> hoverCell;
  engine::Ref<engine::ui::RectTransform> dragRect;
  // Relic firstChipZeroMana may still make a die free; cleared at the first free die dropped on a cell.
  bool isFirstChipZero = true;
  // Step of the typed tutorial texts on dropping dice.
  int tutorialChipStep = 0;
  // The page of the bag its views show, from 0.
  int bagPage = 0;

  // --- rounds and the battle screen ---
  // Shown outside and inside fights: all dice, the collection.
  engine::Ref<engine::SceneObject> allChipsBtn;
  engine::Ref<engine::SceneObject> collectionChipBtn;
  engine::Ref<engine::SceneObject> tutorial;
  engine::Ref<engine::SceneObject> tutorialEnd;
  // Shade over the board outside the tutorial.
  engine::Ref<engine::SceneObject> shadow;
  engine::Ref<TypeWriterEffect> tutorialChip_1;
  engine::Ref<TypeWriterEffect> tutorialChip_2;
  engine::Ref<engine::ui::Mask> maskField;
  // Reroll buttons offered by relics canReloadCards and canReloadChips.
  engine::Ref<engine::SceneObject> buttonReloadCards;
  engine::Ref<engine::SceneObject> buttonReloadChips;
  // The five cards.
  std::vector<engine::Ref<Card>> allCards;
  engine::Ref<engine::SceneObject> windowCollection;
  // The living enemies of the level, in spawn order.
  std::vector<engine::Ref<Enemy>> allEnemies;
  // The enemy the hero attacks.
  engine::Ref<Enemy> target;
  // The hand area and the board.
  engine::Ref<engine::SceneObject> deck;
  engine::Ref<engine::SceneObject> field;
  // The evaluated hand's attack, armour, heal and magic, spent by the round.
  int roundAttack = 0;
  int roundShield = 0;
  int roundHeal = 0;
  int roundMoral = 0;
  engine::RoutineHandle previewRoutine;
  // The level's fight is over.
  bool roundEnd = false;
  // The first round of a fight is still going (relic firstRoundNotEnd).
  bool isFirstRoundWithouEnemyTurn = true;

  // Where the fight stands. The player's battle input (dragging dice, playing, potions, rerolls) is allowed
  // only while the fight waits for the player; every other phase keeps it closed.
  enum class FightPhase : int {
    notFight,                // no fight on this level (map, shop, chest, question) or before the first deal
    startOfRoundEvaluation,  // a new hand is laid out and waits for its scoring with the start-of-round
                             // relics
    startOfRoundScoring,     // that scoring runs; play opens when it ends
    evaluating,              // the board changed and the hand is being scored
    waitingForPlayer,        // the player may drag dice and play
    round,                   // the round plays out
    enemiesTurn,             // the enemies carry out their moves
    rerolling,               // a relic rerolls the dice or the cards
    fightOver,               // the wave is dead or the hero fell
  };
  FightPhase fightPhase = FightPhase::notFight;
  // The one guard of the player's battle input, derived from the phase.
  bool canPlay() const { return fightPhase == FightPhase::waitingForPlayer; }
  void SetFightPhase(FightPhase phase) { fightPhase = phase; }
  // An evaluation of the hand has ended. Play opens again only when the fight was waiting on that
  // evaluation: after a board change, or once the evaluation with the start-of-round relics (started by
  // DelayedEvaluateRoutine) is over; ordinary evaluations that end while a new hand waits for its
  // start-of-round scoring leave it waiting. Never during a round, the enemies' turn, a reroll or outside a
  // fight.
  void EvaluationEnded() {
    if (fightPhase == FightPhase::evaluating || fightPhase == FightPhase::startOfRoundScoring)
      SetFightPhase(FightPhase::waitingForPlayer);
  }

  // --- input and pointer ---
  OwnedControls controls;
  // Press state from the input actions: 1 pressed, -1 released, 0 consumed.
  int isClickGamepadLeft = 0;
  // State of "ClickMouseRight": 1 pressed, -1 released (nothing reads it).
  int isClickGamepadRight = 0;
  // Last value of "TouchPosition" (screen pixels).
  engine::Vector2 touchPosition;
  // Length of the 2D world ray under the pointer, and its last hit.
  float rayDistance = 100;
  engine::RaycastHit2D pointerHit;
  // Where the pointer was (screen pixels) when the die being dragged was taken from its hand slot; whether
  // it came from a hand slot.
  engine::Vector2 dragPressPosition;
  bool dragFromHand = false;
  // A drag let go while play was briefly blocked (the board being scored): the release and the cell it was
  // let go over wait for play to open again.
  bool releasePending = false;
  engine::Ref<engine::SceneObject> pendingReleaseCell;

  // --- map and level ---
  std::vector<engine::Ref<engine::SceneObject>> allLevels_1;
  std::vector<engine::Ref<engine::SceneObject>> allLevels_2;
  std::vector<engine::Ref<engine::SceneObject>> allLevels_3;
  // The three map pictures by "MapLevel", and the start point of each map level.
  std::vector<engine::Ref<engine::SceneObject>> allMaps;
  std::vector<engine::Ref<engine::SceneObject>> allMapPoints;
  // Work list: the free nodes still to be given a kind.
  std::vector<engine::Ref<MapButtonEvent>> eventsMap;
  // All nodes of each map level, boss node last, and the nodes of the current map level.
  std::vector<engine::Ref<MapButtonEvent>> eventsMap_1;
  std::vector<engine::Ref<MapButtonEvent>> eventsMap_2;
  std::vector<engine::Ref<MapButtonEvent>> eventsMap_3;
  std::vector<engine::Ref<MapButtonEvent>> eventsMapCur;
  // How many free nodes a new map turns into chests, elite fights, shops, fights.
  int countChest = 2;
  int countElite = 3;
  int countShop = 2;
  int countEnemie = 9;
  // Node pictures of those kinds (sprite names).
  std::string mapChest;
  std::string mapElite;
  std::string mapShop;
  std::string mapEnemie;
  engine::Ref<engine::SceneObject> heroMap;
  engine::Ref<engine::ui::RectTransform> contentMap;
  // Close button shown when the map is opened during a level.
  engine::Ref<engine::SceneObject> closeMapButton;
  // Map figures by warrior and by mage sub-class.
  std::vector<engine::Ref<engine::SceneObject>> allWarriorMap;
  std::vector<engine::Ref<engine::SceneObject>> allMageMap;
  TypeLevel typeLevel = TypeLevel::battle;
  // Black fade images of the map screen and of the battle screen.
  engine::Ref<engine::ui::Image> loadStart;
  engine::Ref<engine::ui::Image> loadEnd;
  // The hero figure is walking to a node; cleared when the level has loaded.
  bool heroMoving = false;
  engine::RoutineHandle moveMapRoutine;

  // --- new sub-class offer and hero panel ---
  std::vector<engine::Ref<engine::SceneObject>> animatorWarrior_1;
  std::vector<engine::Ref<engine::SceneObject>> animatorWarrior_2;
  std::vector<engine::Ref<engine::SceneObject>> animatorMage_1;
  std::vector<engine::Ref<engine::SceneObject>> animatorMage_2;
  // Sub-class names by sub-class index (localization keys).
  std::vector<std::string> nameWarrior;
  std::vector<std::string> nameMage;
  std::vector<engine::Ref<engine::ui::Text>> newHeroName;
  std::vector<engine::Ref<engine::ui::Text>> newHeroAbilityDiscription;
  std::vector<engine::Ref<engine::SceneObject>> newHeroSelect;
  std::vector<engine::Ref<engine::SceneObject>> newHeroClose;
  int newHeroChoice1 = 0;
  int newHeroChoice2 = 0;
  // Sub-class descriptions for the hero panel (localization keys).
  std::vector<std::string> discriptionWarriorLoc;
  std::vector<std::string> discriptionMageLoc;
  engine::Ref<engine::ui::Text> nameTxt;
  engine::Ref<engine::ui::Text> discriptionTxt;

  // --- windows ---
  engine::Ref<engine::SceneObject> windowReward;
  engine::Ref<engine::SceneObject> windowAllDice;
  engine::Ref<engine::SceneObject> windowRewardRelic;
  engine::Ref<engine::SceneObject> windowShop;
  // Confirm windows: buy a die, upgrade a die, take a relic, buy a relic.
  engine::Ref<engine::SceneObject> windowIsRealyBuy;
  engine::Ref<engine::SceneObject> windowIsRealyUpgrade;
  engine::Ref<engine::SceneObject> windowIsRealyRelic;
  engine::Ref<engine::SceneObject> windowIsRealyRelicBuy;
  // The free-dice window and its confirm window.
  engine::Ref<engine::SceneObject> windowTakeDice;
  engine::Ref<engine::SceneObject> windowIsRealyTake;
  // The three forge events' windows and their editing windows.
  engine::Ref<engine::SceneObject> windowSmith;
  engine::Ref<engine::SceneObject> windowSmithUpgrade;
  engine::Ref<engine::SceneObject> windowWitch;
  engine::Ref<engine::SceneObject> windowWitchUpgrade;
  engine::Ref<engine::SceneObject> windowGypsy;
  engine::Ref<engine::SceneObject> windowGypsyUpgrade;
  engine::Ref<engine::SceneObject> windowSetting;
  // Full-screen object shown while leaving to the menu.
  engine::Ref<engine::SceneObject> exitBtn;
  engine::Ref<engine::ui::Slider> musicSlider;
  engine::Ref<engine::ui::Slider> soundSlider;
  // False while a window's closing animation runs.
  bool windowsIdle = true;

  // --- offers, rewards and shop ---
  std::vector<engine::Ref<Dice>> rewardDices;
  std::vector<engine::Ref<engine::SceneObject>> rewardDicesStars;
  std::vector<engine::Ref<engine::ui::Text>> rewardDicesName;
  std::vector<engine::Ref<Skill>> rewardRelics;
  std::vector<engine::Ref<Dice>> shopDices;
  std::vector<engine::Ref<engine::ui::Text>> shopDicesName;
  std::vector<engine::Ref<engine::SceneObject>> shopDicesStars;
  std::vector<engine::Ref<Skill>> shopRelics;
  // Price labels.
  std::vector<engine::Ref<engine::ui::Text>> cellShopDiceTxt;
  std::vector<engine::Ref<engine::ui::Text>> cellShopRelicTxt;
  std::vector<engine::Ref<engine::ui::Text>> cellRewardDiceTxt;
  engine::Ref<engine::ui::Text> cellRewardRestoreHpTxt;
  engine::Ref<engine::ui::Text> cellRewardUpgradeTxt;
  // Prices in gold.
  int cellRewardDice = 0;
  int cellRewardRestoreHP = 0;
  int cellRewardUpgrade = 0;
  int cellShopRelic = 0;
  engine::Ref<engine::SceneObject> btnRestoreHp;
  // The free dice of the take-dice event.
  std::vector<engine::Ref<Dice>> takeDices;
  std::vector<engine::Ref<engine::ui::Text>> takeDicesName;
  std::vector<engine::Ref<engine::SceneObject>> takeDicesStars;
  // Name and description in the take and buy confirm windows.
  engine::Ref<engine::ui::Text> takeNewDiceName;
  engine::Ref<engine::ui::Text> takeNewDiceDisc;
  engine::Ref<engine::ui::Text> newDiceName;
  engine::Ref<engine::ui::Text> newDiceDisc;
  // Name and description in the relic confirm windows.
  engine::Ref<engine::ui::Text> newRelicName;
  engine::Ref<engine::ui::Text> newRelicDiscription;
  engine::Ref<engine::ui::Text> buyRelicName;
  engine::Ref<engine::ui::Text> buyRelicDiscription;
  // Dice kinds and relic pool positions already offered in the current offer.
  std::vector<DiceType> offeredDiceTypes;
  std::vector<int> offeredRelics;
  // The die and the relic the open confirm window acts on.
  engine::Ref<Dice> pendingDice;
  engine::Ref<Skill> pendingRelic;
  // Kind and star tier of the last offer roll.
  int rolledDiceType = 0;
  int rolledDiceTier = 0;
  // Offer pools of star tiers 1 to 4.
  std::vector<DiceType> dicesFirstLevel;
  std::vector<DiceType> dicesSecondLevel;
  std::vector<DiceType> dicesThirdLevel;
  std::vector<DiceType> dicesFourthLevel;

  // --- relics ---
  // Parent and template of the relic icons of the relic bar.
  engine::Ref<engine::Transform> parentSkill;
  engine::Ref<engine::SceneObject> skillGO;
  // Name and description (localization keys) and picture (sprite name) of every relic kind, by kind.
  std::vector<std::string> allSkillsName;
  std::vector<std::string> allSkillsDiscription;
  std::vector<std::string> allSkillsImage;
  // Relic kinds still available for offers.
  std::vector<int> allSkillsCurrent;
  // The relic icons of the owned relics, in stored order.
  std::vector<engine::Ref<Skill>> allSkills;

  // --- dice forge ---
  // Suit-changer families by source suit.
  std::vector<DiceType> updateDiamond;
  std::vector<DiceType> updateSpades;
  std::vector<DiceType> updateHearts;
  std::vector<DiceType> updateClubs;
  // Preview dice of the upgrade and smith windows, and the one being edited.
  engine::Ref<Dice> updateDice;
  engine::Ref<Dice> updateDiceSmith;
  engine::Ref<Dice> editDice;
  engine::Ref<engine::ui::Text> updateName;
  engine::Ref<engine::ui::Text> updateValue;
  engine::Ref<engine::ui::Text> updateNameSmith;
  engine::Ref<engine::ui::Text> updateValueSmith;
  engine::Ref<engine::ui::Text> deleteNameWitch;
  engine::Ref<engine::ui::Text> updateValueWitch;
  engine::Ref<engine::ui::Image> updateImage;
  engine::Ref<engine::ui::Image> updateImageSmith;
  engine::Ref<engine::ui::Image> deleteImageWitch;
  // Value and suit step buttons.
  engine::Ref<engine::ui::Button> updatePlus;
  engine::Ref<engine::ui::Button> updatePlusSmith;
  engine::Ref<engine::ui::Button> updateMinus;
  engine::Ref<engine::ui::Button> updateMinusSmith;
  engine::Ref<engine::ui::Button> updateMore;
  engine::Ref<engine::ui::Button> updateMoreSmith;
  engine::Ref<engine::ui::Button> updateLess;
  engine::Ref<engine::ui::Button> updateLessSmith;
  // Value change chosen, its limit, the preview's value.
  int levelDelta = 0;
  int levelDeltaMax = 0;
  int levelBaseValue = 0;
  // The fusion: its result die, its confirm, the slot (0 to 2) being filled and the three slots.
  engine::Ref<engine::SceneObject> updateChipGypsyResult;
  engine::Ref<engine::ui::Button> updateChipGypsyYes;
  int gypsySlot = 0;
  std::vector<engine::Ref<engine::SceneObject>> updateChipGypsy;
  std::vector<engine::Ref<engine::ui::Text>> updateNameGypsy;
  std::vector<engine::Ref<engine::ui::Text>> updateValueGypsy;
  std::vector<engine::Ref<engine::ui::Image>> updateImageGypsy;

  // --- event figures ---
  engine::Ref<engine::SceneObject> npcMerchantWagon;
  engine::Ref<engine::SceneObject> npcAnimalist;
  engine::Ref<engine::SceneObject> npcGypsy;
  engine::Ref<engine::SceneObject> npcBeggar;
  engine::Ref<engine::SceneObject> npcSmith;
  engine::Ref<engine::SceneObject> npcWitch;
  engine::Ref<engine::SceneObject> npcChest;
  // The mimic chests: child 0 the closed chest with an animator, child 2 the bitten state, and a 2D box
  // collider on each.
  std::vector<engine::Ref<engine::SceneObject>> npcMimicChest;

  // ===== core (MovingDice.cpp, MovingDiceInput.cpp, MovingDiceGold.cpp, MovingDiceRelics.cpp,
  // MovingDiceWindows.cpp) =====

  // Adds to the stored gold (negative for a payment) and stores it at once. With a source, a coin flies from
  // the source to the counter and the labels change when it arrives; without one they change at once.
  void AddGold(int amount, const engine::Transform* source = nullptr);
  engine::Routine FlyGoldRoutine(engine::Ref<engine::SceneObject> coin);
  void PlayEnemyDeathSound();

  // True when the relic takes effect now: in a fight, with `gate` true and the relic owned. Punches the
  // first icon of that kind and logs its place and kind.
  bool TriggerRelic(TypeRelic kind, bool gate);
  // The level being played is a battle, an elite battle or a boss.
  bool IsFightLevel() const;

  // The window convention: a window opens by showing it and playing "OpenWindow" on its own animator, and
  // closes through CloseWindowRoutine ("CloseWindow", then hidden after the animation).
  void OpenWindow(engine::SceneObject& window);
  void CloseWindow(engine::SceneObject& window);
  engine::Routine CloseWindowRoutine(engine::Ref<engine::SceneObject> window);

  // The input handlers of the four "Player" actions.
  void OnClickMouseLeft(const engine::InputActionContext& context);
  void OnClickMouseRight(const engine::InputActionContext& context);
  void OnTouch(const engine::InputActionContext& context);
  void OnTouchPosition(const engine::InputActionContext& context);

  // ===== hand, bag and mana (MovingDiceHand.cpp, MovingDicePickUp.cpp) =====

  // Deals the hand and the bag from the stored collection, fills the views, the relic bar and the hero
  // panel; 1.5 s later the board takes its dice and the cards flip.
  engine::Routine DealHandRoutine();
  // Rebuilds the hand slots and the bag views from the stored records of diceHand and diceBag.
  void RefreshHandAndBag();
  // Pages of the bag as its views show them; at least 1.
  int BagPageCount() const;
  // Shows a page of the bag (clamped to the pages there are).
  void ShowBagPage(int page);
  void NextBagPage();
  void PreviousBagPage();
  void ShowHeroInfo();
  // Rebuilds the relic bar whole from the stored relics.
  void LoadRelics();
  void UpdateManaColors();
  // Pointer-down on a hand die: pays its mana and starts a drag of a copy.
  void SelectDiceInHand(engine::SceneObject* die);
  // Pointer-down on a board cell: lifts its die into a drag (it cost its mana when it left the hand).
  void SelectDiceOnField(CellField* cell);
  // A click on a die: a plus3 or minus3 die in the hand moves one step through its three values.
  void CheckMoreLess(Dice* die);
  int CountFilledCells() const;
  // The hand slots of a level: rebuilt from the snapshots, then trimmed to startChipsCount (one more with
  // relic maxCountChips in a fight).
  void SetUpHandSlotsForLevel();
  // The mana of a level: baseMana, one more with relic maxCountMana in a fight (which also becomes the mana
  // of every new hand).
  void SetUpManaForLevel();

  // ===== pointer, drag and drop, board (MovingDicePointer.cpp, MovingDiceDrop.cpp, MovingDiceBoard.cpp,
  // MovingDicePreview.cpp) =====

  // The frame's pointer step: presses on the field's chests, mimics and potions; the dragged die follows the
  // pointer and drops when it is let go.
  void PointerStep();
  // The pointer in screen pixels (the touch on a phone, else the mouse), and in canvas units.
  engine::Vector2 GetPointerScreenPosition() const;
  engine::Vector2 GetPointerCanvasPosition() const;
  void TouchPosition(float x, float y);
  void RaycastPointer();
  bool IsPressDown() const;
  bool IsPressUp() const;
  // Pointer enters and leaves a board cell.
  void SetupFieldPosition(engine::SceneObject* cell);
  void UnsetupFieldPosition();
  void DropDiceOnCell();
  engine::Routine ReturnDiceToHandRoutine(bool refresh);
  // Every board change goes through here: mana label and colours, the hero's statuses, and (refresh) the
  // cards re-apply their dice and the hand is scored.
  void RefreshBoard(bool first, bool refresh);
  engine::Routine FlipCardsRoutine(float delay, bool refresh);
  void EvaluateCards();
  // 0.1 s after a new hand is laid out: the hand is scored with the start-of-round relics, and play opens
  // when that ends.
  engine::Routine DelayedEvaluateRoutine();
  // Takes the evaluated hand's numbers as the round's and shows them on the target and the hero.
  void ApplyRoundPreview();
  engine::Routine ShowRoundPreviewRoutine();
  // One log line of the five cards in board order ("14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts").
  void LogCards();
  // The mimic's bite: a tenth of the hero's maximum life, never so much that it (doubled by a curse)
  // would kill.
  static int MimicBite(int allLife, int curLife, bool cursed);
  // No mimic chest can be pressed any more.
  void DisableChestColliders();

  // ===== later parts of the run, called from here =====

  // Builds or restores the map of the stored map level and shows it.
  engine::Routine BuildMapRoutine();
  // Fills the chest's relic offer and opens its window.
  void OpenChestReward();

  // ===== entering a level (MovingDiceLevel.cpp) =====

  // Loads the level of `typeLevel`: the hand slots and cards reset, the fight's enemies spawned, the fade
  // from the map to the battle screen, the deal, the level's event, the mana and relic buttons, the intro.
  engine::Routine LoadLevelRoutine();
  // Hides every event figure (the mimics after their "Appear") and shows the fight's board and hand.
  void HideAllNpcs();
  // The battle screen's intro; 2.5 s later the hand is scored with the start-of-round relics.
  engine::Routine ShowUI();
  // Ends a level: fades back to the map, commits the hero's position and saves.
  engine::Routine ReturnToMapRoutine();

  // ===== map, question events and the run's end (MovingDiceMap*.cpp, MovingDiceEvents*.cpp,
  // MovingDiceRunEnd.cpp) =====

  // --- map screen parts ---
  // The map level's name in the map's top bar, and the name key of each map level.
  engine::Ref<engine::ui::Text> mapLevelName;
  std::vector<std::string> mapLevelNames;
  // The looping ambience of each map level; the one of the stored map level plays on the map.
  std::vector<engine::Ref<engine::AudioSource>> ambientSounds;
  // The end window's parts: its title, the sub-class offer with the button that goes on to the next map
  // level, and the button back to the menu.
  engine::Ref<engine::ui::Text> endTitle;
  engine::Ref<engine::SceneObject> endOffer;
  engine::Ref<engine::SceneObject> endGoOnButton;
  engine::Ref<engine::SceneObject> endMenuButton;
  // What the end window shows at a defeat and at the run's end in place of the offer: the hero's figure (one
  // per sub-class, warriors and mages, as on the map) and the name of the map level he reached.
  engine::Ref<engine::SceneObject> endResult;
  std::vector<engine::Ref<engine::SceneObject>> endWarriorFigures;
  std::vector<engine::Ref<engine::SceneObject>> endMageFigures;
  engine::Ref<engine::ui::Text> endLevelName;
  // The end window is closing towards the next map level, or the scene is being left: no second press.
  bool leavingEndWindow = false;
  bool leavingScene = false;

  // --- map (MovingDiceMap.cpp, MovingDiceMapOffer.cpp) ---
  // The stored map level, checked: outside 0..2 it is logged, clamped and stored clamped.
  static int CheckedMapLevel();
  // The stored position "MapPosHero" on a map of `nodeCount` nodes, checked (0 with a log line outside it).
  static int CheckedPosition(int nodeCount);
  // The nodes a hero at `position` may choose, by index in eventsMapCur.
  std::vector<int> ReachableNodes(int position) const;
  // The map is the screen being shown (not the map looked at over a level).
  bool MapIsCurrentScreen() const;
  // Reachable nodes pulse, nodes behind the hero are dimmed.
  void RefreshMapNodes();
  void SetupMapBoss();
  // A node's button: walks the hero there when it may be chosen now.
  void LoadLevelEvent(MapButtonEvent* tempEvent);
  engine::Routine MoveHeroToEventRoutine(engine::Ref<MapButtonEvent> node);
  engine::Routine MoveMapSoundRoutine();
  void SelectLevelBackground(MapButtonEvent& node);
  // The sub-class offer after a boss (the end window), and the way on to the next map level.
  void OfferNewHeroChoices();
  void SelectNewHero_1();
  void SelectNewHero_2();
  void CloseSelectNewHero();
  // What the end window shows as it opens: the defeat, the won run (only the way back to the menu), or the
  // sub-class offer after a boss.
  void PrepareEndWindow();
  void ShowEndResult(bool defeat);
  // Of figures made one per sub-class, shows only the hero's own (his class's list, his sub-class).
  void ShowHeroFigure(const std::vector<engine::Ref<engine::SceneObject>>& warriors,
                      const std::vector<engine::Ref<engine::SceneObject>>& mages) const;
  // The two successors of a warrior sub-class (rookie: paladin and knight; paladin: inquisitor and light
  // bringer; knight: shield carrier and dark knight); none for the others.
  static bool WarriorSuccessors(int subClass, int& first, int& second);
  // The sub-class a warrior sub-class grew from (rookie for rookie).
  static int WarriorParent(int subClass);
  // 0 for rookie, 1 for paladin and knight, 2 for their successors.
  static int WarriorTier(int subClass);

  // --- question events (MovingDiceEvents*.cpp) ---
  void StartRandomEvent();
  void ShowChestEvent();
  void ShowMimicChestsEvent();
  DiceType RollOfferDiceType(Dice& a);
  // Draws a kind for `die` not yet in offeredDiceTypes; after a bounded number of draws it takes what it
  // drew, with a log line.
  DiceType RollNewOfferDiceType(Dice& die);
  // Shows the first `tier` star marks of a star row and hides the others.
  static void ShowStars(engine::SceneObject& row, int tier);
  void OpenTakeDiceEvent();
  void TakeNewDice(Dice* tempDice);
  void RealyTakeNewDice();
  void RealyCloseWindowNewDice();
  void CloseWindowNewDice();
  void OpenSmithEvent();
  void OpenWitchEvent();
  void OpenGypsyEvent();
  void CloseWindowLevelUpDice();
  void CloseWindowDeleteDice();
  void CloseWindowUpgradeDice();

  // --- the run's end and the scene's small toggles (MovingDiceRunEnd.cpp) ---
  void MainMenuAfterEnd();
  void Exit();
  void OpenSetting();
  void CloseSetting();
  void OpenMap();
  void CloseMap();

  // ===== rounds, the enemies' turn and rerolls (MovingDiceRound*.cpp, MovingDiceEnemiesTurn.cpp,
  // MovingDiceRerolls.cpp) =====

  // Rerolls the hand of dice (the reload button and the recharge potion); play is blocked until it ends.
  void RollNewDices();
  engine::Routine RerollDiceRoutine();
  // --- rounds ---
  // The play button: the hero's statuses tick, then the round plays the hand the board shows.
  void PlayRound();
  // Armour, heal, magic and the blow at fixed times, fallen enemies leaving, the board emptied, a new hand,
  // the enemies' turn and the next deal. Its waits are estimates, not joins; only the enemies' turn is
  // awaited.
  engine::Routine PlayRoundRoutine();
  // Each enemy acts in list order after a fixed estimate of the one before; the pass repeats while the hero
  // is frozen.
  engine::Routine EnemiesTurnRoutine();
  // Five new cards, scored with the start-of-round relics before play opens.
  engine::Routine NextRoundRoutine();
  // The reload-cards button: five new cards that take the dice on the board, once per fight.
  void RollNewCards();
  engine::Routine RerollCardsRoutine();
  // The reward window of a won ordinary or elite fight.
  void OpenRewardWindow();
  // Every dead or dying enemy leaves the fight and the target moves on to the first enemy left; with none
  // left the fight ends. True when this call ended it.
  bool DropFallenEnemies();
  // A won fight: the result is stored and the reward window (after a boss, the hero's end window) opens.
  void EndFight();
  // Every cell gives up its die; the dice placed there are destroyed.
  void EmptyBoard();
  // The whole hand goes back to the bag, then a new hand is drawn at random from the whole bag.
  void ReturnHandToBagAndDraw();
  // Moves the fight to the phase unless the fight is over.
  void ContinueFightIn(FightPhase phase);
  // The seconds the enemies' turn gives one enemy, read right after its turn starts.
  static float EnemyTurnSeconds(const Enemy& enemy);
  // The armour the hero keeps into the next round, by sub-class.
  static int ArmorKeptIntoNextRound(const Hero& figure);
  // The heal after the paladin's and the light bringer's bonus for the used hearts and diamonds cards.
  static int HealWithSubClassBonus(const Hero& figure, int heal, int usedHearts, int usedDiamonds);

  // ===== spending: rewards and relic offers, the shop, the dice forge (MovingDiceRewards.cpp,
  // MovingDiceRewardRelics.cpp, MovingDiceShop.cpp, MovingDiceForge*.cpp) =====

  // Grows the deck window's views: views made from this template go under `deckContent`, so the window
  // shows every stored die however many there are (the content's height follows the rows).
  engine::PrefabHandle deckViewTemplate;
  engine::Ref<engine::ui::RectTransform> deckContent;
  // The grid of the deck views in the content: columns, and the cell's size with its gap.
  int deckColumns = 8;
  engine::Vector2 deckCellStep{120, 150};
  // An offer redraws a kind or relic that is already offered at most this often; a pool that cannot fill
  // an offer leaves its last places empty.
  static constexpr int kMaxOfferRedraws = 64;
  // The relics a chest shows of the offer window's slots (an elite fight shows them all).
  int chestRelicCount = 2;

  // --- rewards and relic offers ---
  // Prices colour red when gold is short; the full-heal button shows while the hero is hurt; the deck
  // views that cannot be upgraded are covered.
  void UpdatePriceColors();
  void FillRewardDice();
  void CloseWindowReward();
  void OpenEliteRelicReward();
  void FillChestRelics();
  void FillEliteRelics();
  void CloseWindowRewardRelic();
  void OpenRealyRelic(Skill* tempSkill);
  void TakeRealyRelic();
  void CloseRealyRelic();
  void OpenRealyRelicShop(Skill* tempSkill);
  void BuyRealyRelic();
  void CloseRealyRelicBuy();
  void RestoreHp();
  // Draws a relic from the pool into the slot; false (the slot left as it is) when the pool is empty.
  bool DrawRelicForSlot(Skill& slot);
  // A kind for an offered die that the offer does not hold yet (RollOfferDiceType, redrawn a bounded
  // number of times); none when the pool has no new kind to give.
  std::optional<DiceType> RollNewOfferKind(Dice& die);
  // Gives an offered die a new kind and shows it for sale; false (the die hidden, its cell shown
  // empty) when the pool has no new kind left.
  bool PutOnOffer(Dice& die);

  // --- shop ---
  void OpenShop();
  void RollShopDice();
  void RollShopRelics();
  void BuyNewDice(Dice* tempDice);
  void RealyBuyNewDice();
  void RealyCloseBuyNewDice();
  void CloseShop();

  // --- dice forge ---
  // Makes deck views from deckViewTemplate until there are `count`, each laid out in the grid and calling
  // OpenLevelUp when pressed.
  void EnsureDeckViews(int count);
  // Shows the first `count` deck views loaded from the stored dice, pressable, and hides the rest.
  void ShowStoredDeck(int count);
  void OpenCollection();
  void CloseCollection();
  void OpenAllDice();
  void ShowCollectionDice();
  void CloseAllDice();
  void OpenCollectionForUpgrade(int tempCountGypsy);
  void OpenLevelUp(Dice* tempDice);
  void LevelUpPlus();
  void LevelUpMinus();
  void LevelUpMore();
  void LevelUpLess();
  // One step through a family of suit changers, wrapping; a kind not in the family starts it.
  static DiceType StepSuitTarget(const std::vector<DiceType>& family, DiceType kind, bool forward);
  void RefreshValueButtons();
  void RealyLevelUp();
  void CloseLevelUp();
  void RealySmithLevelUp();
  void CloseSmithLevelUp();
  void RealyWitchLevelUp();
  void CloseWitchLevelUp();
  void OpenGypsyLevelUp();
  void CloseGypsyLevelUp();
  void ComputeGypsyFusion();
  void RealyGypsyLevelUp();
  // What three dice fuse into, in any order: three plus make a plus3 and three minus a minus3 of their
  // mean value; the three changers into one suit make that suit's die. Empty when they match no rule.
  struct Fusion {
    DiceType kind = DiceType::plus;
    int value = 0;
    bool hasValue = false;
  };
  static std::optional<Fusion> FuseDice(const std::array<DiceType, 3>& kinds,
                                        const std::array<int, 3>& values);

 private:
  // --- dice forge ---
  enum class ForgeEvent { smith, witch, gypsy };
  // Ends the smith's, witch's or gypsy's event (its window closes and the way back to the map starts).
  void EndForgeEvent(ForgeEvent event);
  void ShowPreviewValue();
  void StepEditedSuit(bool forward);
  // The fusion of the three dice named by "UpgradeGypsy_0..2", read from their stored records; empty when
  // a slot names no record, two name the same, or the kinds match no rule.
  std::optional<Fusion> StoredFusion() const;

  // --- rounds ---
  void TickHeroStatusesAtPlay();
  engine::Routine HeroBlowRoutine();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void SubscribeInput();
  // Window closings under way.
  int closingWindows = 0;
  // --- taking and dragging a die ---
  // Copies a die's object into a drag copy under the canvas that no pointer ray hits.
  engine::SceneObject* MakeDragCopy(engine::SceneObject& original, engine::SceneObject* handDie);
  // A drag still under way when a new one starts goes back to its slot first, refunded.
  void ReturnDragAtOnce();
  // The mana a die leaving or coming back to the hand costs or refunds: none while the free first die
  // applies (its relic is punched).
  int ManaOfDieMove(int manaCost);
  void PlayRandomClip(const std::vector<engine::AudioClipPtr>& clips);
  // The drag let go over a cell (or none): a click on its own slot, a drop, or the way back.
  void ReleaseDrag(engine::SceneObject* cell);
  void DropDiceOnCellObject(engine::SceneObject& cell);
  // --- field presses ---
  void PressMimic(engine::SceneObject& mimic);
  void PressChest(engine::SceneObject& chest);
  void PressPotion(engine::SceneObject& potion);
  // The tutorial texts about dice erased one by one as dice are dropped.
  void AdvanceTutorialChips();
};
