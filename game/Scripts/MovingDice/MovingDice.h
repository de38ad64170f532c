#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

class Card;
class CardResult;
class CellField;
class EnemiesManager;
class Enemy;
class Hero;
class Skill;
class SoundManager;

// The run scene's controller: the map, levels, the hand and board of dice, rounds, the enemies' turn,
// rewards, the shop and the forge. Its operations are spread over MovingDice*.cpp files by topic; members
// are added here as the parts of the run that use them are built.
class MovingDice : public engine::Behaviour<MovingDice> {
 public:
  // The kind of the level being played; the fights are battle, eliteBattle and boss.
  enum class TypeLevel : int { battle = 0, eliteBattle = 1, shop = 2, chest = 3, question = 4, boss = 5 };

  // --- scene links ---
  engine::Ref<SoundManager> soundManager;
  engine::Ref<Hero> hero;
  // The battle screen's animator ("ShowUI", "StartPlayRound", "EndPlayRound", "RerollDices").
  engine::Ref<engine::Animator> anim;
  // Played when a button is pressed.
  engine::AudioClipPtr click;
  // Spawns the wave, elite or boss of a fight level.
  engine::Ref<EnemiesManager> enemiesManager;
  // Played when an enemy dies.
  engine::AudioClipPtr enemyDeathSnd;
  // The enemies' footsteps while a wave walks in (one drawn at random per step).
  std::vector<engine::AudioClipPtr> moveLevel;
  // The battle field, activated by every spawn.
  engine::Ref<engine::SceneObject> field;
  // The board cells of the five cards, and the five cards.
  std::vector<engine::Ref<CellField>> allField;
  std::vector<engine::Ref<Card>> allCards;
  // The hand evaluator of the five cards.
  engine::Ref<CardResult> cardResult;

  // --- gold ---
  // The gold counter of the battle screen, target of the flying coin.
  engine::Ref<engine::SceneObject> goldObj;
  engine::Ref<engine::ui::Text> goldTxt;
  engine::Ref<engine::ui::Text> goldTxtMap;
  // Mirror of the stored "Gold"; written only by AddGold.
  int gold = 0;
  // Template of the flying coin.
  engine::PrefabHandle flyGold;
  // Played when a flying coin reaches the counter.
  engine::AudioClipPtr getGold;

  // --- the fight ---
  // The living enemies of the level, in spawn order.
  std::vector<engine::Ref<Enemy>> allEnemies;
  // Where the fight stands. The player's battle input (dragging dice, playing, potions, rerolls) is allowed
  // only while the fight waits for the player; every other phase keeps it closed.
  enum class FightPhase : int {
    notFight,                // no fight on this level (map, shop, chest, question) or before the first deal
    startOfRoundEvaluation,  // a new hand is laid out; the start-of-round relics are being evaluated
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
  // An evaluation of the hand has ended: play opens again only when the fight was waiting on that
  // evaluation, never during a round, the enemies' turn, a reroll or outside a fight.
  void EvaluationEnded() {
    if (fightPhase == FightPhase::evaluating || fightPhase == FightPhase::startOfRoundEvaluation)
      fightPhase = FightPhase::waitingForPlayer;
  }
  // Shown by a relic; rerolls the hand of dice once per fight.
  engine::Ref<engine::SceneObject> buttonReloadChips;
  TypeLevel typeLevel = TypeLevel::battle;
  // The level's fight is over.
  bool roundEnd = false;
  // The relic icons of the owned relics, in stored order.
  std::vector<engine::Ref<Skill>> allSkills;
  // The enemy the hero attacks.
  engine::Ref<Enemy> target;
  // The evaluated hand's attack, armour, heal and magic, spent by the round.
  int roundAttack = 0;
  int roundShield = 0;
  int roundHeal = 0;
  int roundMoral = 0;
  // Seconds of a die's flight back to the hand and of each step of the round preview.
  float timeMove = 0.2f;
  engine::RoutineHandle previewRoutine;

  // Adds to the stored gold (negative for a payment) and stores it at once. With a source, a coin flies from
  // the source to the counter and the labels change when it arrives; without one they change at once.
  void AddGold(int amount, const engine::Transform* source = nullptr);
  engine::Routine FlyGoldRoutine(engine::Ref<engine::SceneObject> coin);
  void PlayEnemyDeathSound();

  // Takes the evaluated hand's numbers as the round's and shows them on the target and the hero
  // (MovingDicePreview.cpp).
  void ApplyRoundPreview();
  engine::Routine ShowRoundPreviewRoutine();
  // One log line of the five cards in board order ("14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts").
  void LogCards();

  // Rerolls the hand of dice (the reload button and the recharge potion); play is blocked until it ends.
  void RollNewDices();
  engine::Routine RerollDiceRoutine();
};
