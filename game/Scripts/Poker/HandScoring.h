#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "Scripts/Poker/DeckResult.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/MultiplierBonus.h"
#include "Scripts/Poker/RelicFiring.h"
#include "Scripts/TypeRelic.h"

// The twelve hand multipliers in their authored order (see MultiplierIndexOf).
using HandMultipliers = std::array<float, kMultiplierCount>;

// What one evaluation needs from the rest of the game, filled in by the caller before each step.
struct ScoringContext {
  // The owned relics in the order they were gained.
  std::span<const TypeRelic> ownedRelics;
  // The stored relic count: the bonus add_1_per_relics gives every card.
  int storedSkillCount = 0;
  // The hero is weak: the attack is halved after rounding.
  bool heroWeak = false;
  // Draws for from_7_to_ace_if_less_7; needed only when that relic is owned.
  RandomRange random;
  // Receives the diagnostic lines and the relic lines; may be empty.
  LogSink log;
  // Receives the relics that fired; may be null.
  RelicFirings* firings = nullptr;
};

// The state the evaluator keeps between evaluations; the hand display reads it.
struct HandResult {
  DeckResult deckResult = DeckResult::None;
  float currentMultiplier = 0.0f;
  // The counted cards sorted highest first (stable), as board positions; `sortedCount` of them are valid.
  std::array<std::uint8_t, kHandSize> deckCardsSort{};
  int sortedCount = 0;
  // Entry i: sorted position i scores.
  std::array<bool, kHandSize> useCards{};
  int roundAttack = 0;
  int roundArmor = 0;
  int roundHeal = 0;
  int roundMagic = 0;
  // The hand label's localization key, empty when no card counts (the label is then emptied).
  std::string_view resultLabelKey;
  // Counts every computation of the round numbers: the hand display restarts its value animation after
  // each step that changed it.
  std::uint32_t roundValuesComputations = 0;

  // Whether the card at this board position scores.
  bool ScoresOnBoard(int boardIndex) const;
};

// Scores the battle hand: sorts the five cards, applies the owned relics, finds the best combination,
// marks the scoring cards and turns them into attack (clubs), armour (diamonds), magic (spades) and heal
// (hearts). Pure: the cards come in as a Board, everything else through the ScoringContext.
//
// The cards a test reads are the sorted positions of the last SortHand with the values as they are now,
// so relics that change values between the sort and a test are seen by it, as the hand rules expect.
// A caller that runs the steps on separate frames keeps one Board for the hand: it copies the cards in
// before each step (a die may have changed them in between) and copies them back after ApplyRelics,
// the only step that changes them.
class HandEvaluator {
 public:
  explicit HandEvaluator(const HandMultipliers& multiplierResult);

  // The whole evaluation at once: the five steps of the game's evaluation routine in order.
  void Score(Board& cards, bool isStartRound, const ScoringContext& context);

  // The steps, one per frame in the game.
  void SortHand(const Board& cards);
  // Logs "SetupRelics" and clears the scoring marks.
  void ClearMarks(const Board& cards, const ScoringContext& context);
  // Every owned relic in list order; start-of-round relics only when isStartRound.
  void ApplyRelics(Board& cards, bool isStartRound, const ScoringContext& context);
  // Finds the hand: kind, multiplier, label key, scoring marks and the four numbers (high card: x1, the
  // top card alone scores). With no counted card the numbers are 0 and the label key empty, while the
  // kind and the multiplier stay as they were.
  void EvaluateHand(const Board& cards, const ScoringContext& context);

  // One owned relic (by its position in the owned list), as ApplyRelics applies it.
  void ApplyRelic(Board& cards, int ownedIndex, bool isStartRound, const ScoringContext& context);

  // The combination tests. Each success sets the hand kind and marks its scoring cards, which recomputes
  // the round numbers; nested tests do so too.
  bool IsFiveFlush(const Board& cards, const ScoringContext& context);
  bool IsRoyalFlush(const Board& cards, const ScoringContext& context);
  bool IsFiveOfKind(const Board& cards, const ScoringContext& context);
  bool IsHouseFlush(const Board& cards, const ScoringContext& context);
  bool IsStraightFlush(const Board& cards, const ScoringContext& context);
  bool IsFourOfKind(const Board& cards, const ScoringContext& context);
  bool IsFullHouse(const Board& cards, const ScoringContext& context);
  bool IsFlush(const Board& cards, const ScoringContext& context);
  bool IsStraight(const Board& cards, const ScoringContext& context);
  bool IsThreeOfKind(const Board& cards, const ScoringContext& context);
  bool IsTwoPair(const Board& cards, const ScoringContext& context);
  bool IsPair(const Board& cards, const ScoringContext& context);

  void SetUsedCards(const Board& cards, std::array<bool, kHandSize> used, const ScoringContext& context);
  void ComputeRoundValues(const Board& cards, const ScoringContext& context);
  int CountUsedCardsOfSuit(const Board& cards, CardSuit suit) const;

  // The relic multiplier bonus, added to the hand multiplier; kept until ClearExtraMultipliers.
  MultiplierBonus& ExtraMultipliers() { return extraMultipliers; }
  const MultiplierBonus& ExtraMultipliers() const { return extraMultipliers; }
  void ClearExtraMultipliers() { extraMultipliers.ClearExtraMultipliers(); }

  const HandResult& Result() const { return result; }
  const HandMultipliers& MultiplierResult() const { return multiplierResult; }

 private:
  // The cards' values and suits in sorted order, read once for a run of tests; the first n are counted.
  struct SortedHand {
    int n = 0;
    std::array<int, kHandSize> values{};
    std::array<CardSuit, kHandSize> suits{};
  };
  // Inline: every test reads one.
  SortedHand Snapshot(const Board& cards) const {
    SortedHand hand;
    hand.n = result.sortedCount;
    // All five are read, a fixed count the compiler unrolls; the tests look at the first n alone.
    for (int i = 0; i < kHandSize; ++i) {
      const HandCard& card = cards[result.deckCardsSort[i]];
      hand.values[i] = card.value;
      hand.suits[i] = card.cardSuit;
    }
    return hand;
  }
  int SortedValue(const Board& cards, int position) const;
  static unsigned EqualNeighbours(const SortedHand& hand);

  // The winning row of the table for a sorted hand, and its scoring positions.
  struct Verdict {
    DeckResult kind;
    std::array<bool, kHandSize> used;
  };
  static Verdict Classify(const SortedHand& hand);
  // The tests one by one in the table's order, each logging its result.
  void EvaluateSorted(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestFiveFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestRoyalFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestFiveOfKind(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestHouseFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestStraightFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestFourOfKind(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestFullHouse(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestStraight(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestThreeOfKind(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestTwoPair(const SortedHand& hand, const Board& cards, const ScoringContext& context);
  bool TestPair(const SortedHand& hand, const Board& cards, const ScoringContext& context);

  // Records a success of a test: its kind and its scoring positions.
  bool Succeed(const Board& cards, DeckResult kind, std::array<bool, kHandSize> used,
               const ScoringContext& context);
  // Sets the winning row's multiplier and label before its scoring cards are set.
  void Win(DeckResult kind);

  void ApplyStartOfRoundRelic(Board& cards, int ownedIndex, const ScoringContext& context);
  void ApplyEveryEvaluationRelic(Board& cards, int ownedIndex, const ScoringContext& context);
  void Fire(const Board& cards, int ownedIndex, const ScoringContext& context) const;

  HandMultipliers multiplierResult;
  // The same by DeckResult, high card x1: looked up for every hand won.
  std::array<float, kDeckResultCount> multiplierOfKind{};
  MultiplierBonus extraMultipliers;
  HandResult result;
  // While the hand is evaluated, marks are set without computing the numbers each time.
  bool deferRoundValues = false;
};
