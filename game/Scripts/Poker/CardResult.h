#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Poker/CardSuit.h"
#include "Scripts/Poker/DealtCards.h"
#include "Scripts/Poker/DeckResult.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/HandScoring.h"
#include "Scripts/Poker/RelicFiring.h"
#include "Scripts/TypeRelic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

class Card;
class Hero;
class MovingDice;
class Skill;

// The scorer of the battle hand. After every change of the board it applies the owned relics, sorts the
// five cards, finds the best combination and turns the scoring cards into the round's attack (clubs),
// armour (diamonds), magic (spades) and heal (hearts), shows them and hands them to the run controller.
// The scoring itself is HandEvaluator's; this component runs its steps on separate frames and shows them.
class CardResult : public engine::Behaviour<CardResult> {
 public:
  using DeckResult = ::DeckResult;

  static constexpr float kDefaultTimeScale = 0.2f;
  // A relic that takes effect punches its icon.
  static constexpr float kRelicPunch = 0.15f;
  static constexpr float kRelicPunchSeconds = 0.5f;
  static constexpr int kRelicPunchVibrato = 10;
  static constexpr float kRelicPunchElasticity = 1;

  // --- scene links and settings, in declaration order ---
  engine::Ref<MovingDice> movingDice;
  // The unit of every step of the hand display, in seconds.
  float timeScale = kDefaultTimeScale;
  engine::Ref<Hero> hero;
  // The five cards in board order.
  std::vector<engine::Ref<Card>> deckCards;
  // The counted cards, highest first (kept from the last sort).
  std::vector<engine::Ref<Card>> deckCardsSort;
  // The twelve hand multipliers in their authored order (see MultiplierIndexOf); checked when created.
  std::vector<float> multiplierResult;
  float currentMultiplier = 0;
  float extraMultiplicator = 0;
  engine::Ref<engine::SceneObject> extraMultiplicatorGO;
  engine::Ref<engine::ui::Text> extraMultiplicatorTxt;
  engine::Ref<engine::ui::Text> textResult;
  engine::Ref<engine::ui::Text> textResultAttack;
  engine::Ref<engine::ui::Text> textResultHeal;
  engine::Ref<engine::ui::Text> textResultArmor;
  engine::Ref<engine::ui::Text> textResultMagic;
  engine::AudioClipPtr drawCard;
  engine::AudioClipPtr redrawCards;
  engine::AudioClipPtr result;
  DeckResult deckResult = DeckResult::None;
  // Entry i: the sorted card i scores.
  std::array<bool, kHandSize> useCards{};
  int roundAttack = 0;
  int roundArmor = 0;
  int roundHeal = 0;
  int roundMagic = 0;
  engine::RoutineHandle showValuesRoutine;
  // The translated hand name, ": x" and the multiplier.
  std::string resultLabel;

  // --- evaluation ---
  // Unless the fight is over: dims the cards and starts SetupRelics.
  void StartEvaluation(bool isStartRound);
  // Five frames: sort; clear the marks; the owned relics in list order; sort; UpdateResult.
  engine::Routine SetupRelics(bool isStartRound);
  void SortHand();
  // Finds the hand and its label. A label key missing from the sheets ends it with the lookup's failure
  // (engine::LocalizationError), before the new numbers are handed on.
  void EvaluateHand();
  // Evaluates, hands the numbers to the controller, refreshes the faces and starts the label change.
  void UpdateResult();
  void SetUsedCards(bool b0, bool b1, bool b2, bool b3, bool b4);
  void ComputeRoundValues();
  int CountUsedCardsOfSuit(CardSuit suit) const;
  void ResetCardHighlights();
  void ResetDeckCards();
  // Forgets the relic multiplier bonuses after the round is played; the badge stays until the next change.
  void ClearExtraMultipliers();
  void SetExtraMultiplier(float amount, TypeRelic relic);
  HandEvaluator& Evaluator() { return evaluator; }
  const HandEvaluator& Evaluator() const { return evaluator; }

  // --- sounds ---
  void PlayDrawSound();
  void PlayRedrawSound();
  void PlayResultSound();
  // Through the controller's sound manager.
  void PlaySound(const engine::AudioClipPtr& clip) const;

  // --- the cards dealt this round ---
  void ClearDealtCards() { dealt.ClearDealtCards(); }
  bool IsDealtBefore(int value, CardSuit suit) const { return dealt.IsDealtBefore(value, suit); }
  void RecordDealtCard(int value, CardSuit suit) { dealt.RecordDealtCard(value, suit); }
  const std::vector<int>& creatingCardsValue() const { return dealt.CreatingCardsValue(); }
  const std::vector<CardSuit>& creatingCardsSuite() const { return dealt.CreatingCardsSuite(); }
  DealtCards& Dealt() { return dealt; }

  // --- what the cards need of the run ---
  // The owned relics in list order, with the icon of each.
  struct OwnedRelics {
    std::vector<TypeRelic> kinds;
    std::vector<engine::Ref<Skill>> icons;
  };
  OwnedRelics CollectOwnedRelics() const;
  // Punches the icon of every relic that took effect.
  void ShowRelicFirings(const RelicFirings& firings, const OwnedRelics& owned) const;
  // The level being played is a fight (faces are shown only then).
  bool IsFightLevel() const;
  // The controller's cards, else the evaluator's own.
  const std::vector<engine::Ref<Card>>& AllCards() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ShowValuesRoutine();
  void RestartShowValues();
  void CopyCardsIn();
  void CopyCardsOut();
  ScoringContext Context(const OwnedRelics& owned, RelicFirings* firings) const;
  // Mirrors the evaluator's state into the fields, refreshes the badge after a bonus change and restarts
  // the value display after the numbers were computed.
  void AfterStep();
  void RefreshMultiplierBadge();
  std::vector<engine::ui::Text*> ResultLabels() const;

  HandEvaluator evaluator{HandMultipliers{}};
  // The five cards as the evaluator sees them; copied in before every step.
  Board board{};
  DealtCards dealt;
  std::uint32_t shownComputations = 0;
  std::uint32_t shownBadgeRevision = 0;
};
