#include "Scripts/Poker/HandScoring.h"

#include <algorithm>
#include <string>

#include "Scripts/Poker/ScoreMath.h"

namespace {

constexpr std::array<bool, kHandSize> kAllFive = {true, true, true, true, true};

constexpr std::array<bool, kHandSize> Positions(int first, int last) {
  std::array<bool, kHandSize> used{};
  for (int i = first; i <= last; ++i) used[i] = true;
  return used;
}

constexpr std::array<bool, kHandSize> Positions(std::initializer_list<int> positions) {
  std::array<bool, kHandSize> used{};
  for (int i : positions) used[i] = true;
  return used;
}

// The two row tests that look at all five cards. Each comparison is evaluated rather than
// short-circuited: on random hands a chain of early exits is a chain of mispredicted branches.
bool AllOneSuit(const std::array<CardSuit, kHandSize>& s) {
  return (s[1] == s[0]) & (s[2] == s[0]) & (s[3] == s[0]) & (s[4] == s[0]);
}

// Each value one below the one before, or the wheel A 5 4 3 2.
bool RunsOn(const std::array<int, kHandSize>& v) {
  const std::int64_t top = v[0];
  const bool run = (top == v[1] + std::int64_t{1}) & (top == v[2] + std::int64_t{2}) &
                   (top == v[3] + std::int64_t{3}) & (top == v[4] + std::int64_t{4});
  const bool wheel = (v[0] == kAceValue) & (v[1] == 5) & (v[2] == 4) & (v[3] == 3) & (v[4] == 2);
  return run | wheel;
}

void LogResult(const ScoringContext& context, std::string_view test, bool result) {
  std::string line(test);
  line += result ? "True" : "False";
  context.log(line);
}

}  // namespace

HandEvaluator::HandEvaluator(const HandMultipliers& multiplierResult) : multiplierResult(multiplierResult) {
  for (int kind = 0; kind < kDeckResultCount; ++kind) {
    const int index = MultiplierIndexOf(static_cast<DeckResult>(kind));
    multiplierOfKind[kind] = index < 0 ? 1.0f : multiplierResult[index];
  }
}

// Bit i is set when sorted positions i and i + 1 hold the same value, among the counted cards.
unsigned HandEvaluator::EqualNeighbours(const SortedHand& hand) {
  const auto& v = hand.values;
  unsigned equal = 0;
  for (int i = 0; i + 1 < kHandSize; ++i) equal |= (v[i] == v[i + 1] ? 1u : 0u) << i;
  return equal & (hand.n > 1 ? (1u << (hand.n - 1)) - 1 : 0u);
}

bool HandResult::ScoresOnBoard(int boardIndex) const {
  for (int i = 0; i < sortedCount; ++i) {
    if (useCards[i] && deckCardsSort[i] == boardIndex) return true;
  }
  return false;
}

void HandEvaluator::Score(Board& cards, bool isStartRound, const ScoringContext& context) {
  SortHand(cards);
  ClearMarks(cards, context);
  std::array<int, kHandSize> valuesBefore{};
  for (int i = 0; i < kHandSize; ++i) valuesBefore[i] = cards[i].value;
  ApplyRelics(cards, isStartRound, context);
  // The order depends on the values alone: when no relic changed one, the second sort would repeat the first.
  bool valuesChanged = false;
  for (int i = 0; i < kHandSize; ++i) valuesChanged |= cards[i].value != valuesBefore[i];
  if (valuesChanged) SortHand(cards);
  EvaluateHand(cards, context);
}

void HandEvaluator::SortHand(const Board& cards) {
  // Highest value first; among equal values the earlier board position first (a stable sort). The
  // position is folded into the key so a branch-free sorting network keeps that order.
  const auto key = [&cards](int i) {
    return static_cast<std::int64_t>(cards[i].value) * 8 + (kHandSize - i);
  };
  std::int64_t k0 = key(0), k1 = key(1), k2 = key(2), k3 = key(3), k4 = key(4);
  const auto exchange = [](std::int64_t& high, std::int64_t& low) {
    const std::int64_t a = high, b = low;
    const bool swap = a < b;
    high = swap ? b : a;
    low = swap ? a : b;
  };
  // The optimal network for five: nine exchanges.
  exchange(k0, k1);
  exchange(k3, k4);
  exchange(k2, k4);
  exchange(k2, k3);
  exchange(k0, k3);
  exchange(k0, k2);
  exchange(k1, k4);
  exchange(k1, k3);
  exchange(k1, k2);
  // Which board positions count, read before any byte of the result is written (a byte store may alias
  // the cards and would force them to be read again).
  unsigned counting = 0;
  for (int i = 0; i < kHandSize; ++i) counting |= (cards[i].isCanUseInResult ? 1u : 0u) << i;
  const std::array<std::int64_t, kHandSize> sortedKeys = {k0, k1, k2, k3, k4};
  const auto boardIndex = [&sortedKeys](int position) {
    return static_cast<std::uint8_t>(kHandSize - static_cast<int>(sortedKeys[position] & 7));
  };
  if (counting == (1u << kHandSize) - 1) {
    // Every card counts, as almost always.
    for (int position = 0; position < kHandSize; ++position)
      result.deckCardsSort[position] = boardIndex(position);
    result.sortedCount = kHandSize;
    return;
  }
  // The counted cards are packed to the front: a card that does not count is overwritten by the next.
  result.deckCardsSort = {};
  int counted = 0;
  for (int position = 0; position < kHandSize; ++position) {
    const std::uint8_t index = boardIndex(position);
    result.deckCardsSort[counted] = index;
    counted += static_cast<int>((counting >> index) & 1u);
  }
  result.sortedCount = counted;
}

void HandEvaluator::ClearMarks(const Board& cards, const ScoringContext& context) {
  if (context.log) context.log("SetupRelics");
  SetUsedCards(cards, {}, context);
}

void HandEvaluator::ApplyRelics(Board& cards, bool isStartRound, const ScoringContext& context) {
  for (int i = 0; i < static_cast<int>(context.ownedRelics.size()); ++i) {
    ApplyRelic(cards, i, isStartRound, context);
  }
}

void HandEvaluator::ApplyRelic(Board& cards, int ownedIndex, bool isStartRound,
                               const ScoringContext& context) {
  if (ownedIndex < 0 || ownedIndex >= static_cast<int>(context.ownedRelics.size())) return;
  switch (GroupOf(context.ownedRelics[ownedIndex])) {
    case RelicGroup::StartOfRound:
      if (isStartRound) ApplyStartOfRoundRelic(cards, ownedIndex, context);
      break;
    case RelicGroup::EveryEvaluation:
      ApplyEveryEvaluationRelic(cards, ownedIndex, context);
      break;
    case RelicGroup::Elsewhere:
      break;
  }
}

void HandEvaluator::EvaluateHand(const Board& cards, const ScoringContext& context) {
  if (result.sortedCount == 0) {
    result.roundAttack = result.roundArmor = result.roundHeal = result.roundMagic = 0;
    result.resultLabelKey = {};
    ComputeRoundValues(cards, context);
    return;
  }
  const SortedHand hand = Snapshot(cards);
  if (!context.log) {
    // With nobody reading the diagnostic lines, the tests that fail leave no trace (their marks are
    // replaced by the winner's before any number is computed), so only the winner is worked out.
    const Verdict verdict = Classify(hand);
    Win(verdict.kind);
    result.deckResult = verdict.kind;
    result.useCards = verdict.used;
    ComputeRoundValues(cards, context);
    return;
  }
  // Nothing changes the cards while the hand is evaluated, so the many marks the tests set on the way
  // are computed into round numbers once, for the final marks.
  struct DeferRoundValues {
    HandEvaluator& evaluator;
    explicit DeferRoundValues(HandEvaluator& owner) : evaluator(owner) { evaluator.deferRoundValues = true; }
    ~DeferRoundValues() { evaluator.deferRoundValues = false; }
  };
  {
    DeferRoundValues defer(*this);
    EvaluateSorted(hand, cards, context);
  }
  ComputeRoundValues(cards, context);
}

HandEvaluator::Verdict HandEvaluator::Classify(const SortedHand& hand) {
  // Which neighbours are equal names every hand made of equal values, and its scoring positions. The
  // table gives the row the tests reach first (a full house before a three, the lowest three first, two
  // pairs in the order of the two-pair test, the highest pair first).
  static constexpr std::array<Verdict, 16> kByEqualNeighbours = {{
      {DeckResult::None, Positions(0, 0)},             // a b c d e
      {DeckResult::Pair, Positions(0, 1)},             // a a c d e
      {DeckResult::Pair, Positions(1, 2)},             // a b b d e
      {DeckResult::ThreeOfKind, Positions(0, 2)},      // a a a d e
      {DeckResult::Pair, Positions(2, 3)},             // a b c c e
      {DeckResult::TwoPair, Positions(0, 3)},          // a a c c e
      {DeckResult::ThreeOfKind, Positions(1, 3)},      // a b b b e
      {DeckResult::FourOfKind, Positions(0, 3)},       // a a a a e
      {DeckResult::Pair, Positions(3, 4)},             // a b c d d
      {DeckResult::TwoPair, Positions({0, 1, 3, 4})},  // a a c d d
      {DeckResult::TwoPair, Positions(1, 4)},          // a b b d d
      {DeckResult::FullHouse, kAllFive},               // a a a d d
      {DeckResult::ThreeOfKind, Positions(2, 4)},      // a b c c c
      {DeckResult::FullHouse, kAllFive},               // a a c c c
      {DeckResult::FourOfKind, Positions(1, 4)},       // a b b b b
      {DeckResult::FiveOfKind, kAllFive},              // a a a a a
  }};
  const Verdict byValues = kByEqualNeighbours[EqualNeighbours(hand)];
  const auto& v = hand.values;
  // Flushes and straights take all five cards.
  if (hand.n != kHandSize) return byValues;
  const bool flush = AllOneSuit(hand.suits);
  if (RunsOn(v)) {
    if (!flush) return {DeckResult::Straight, kAllFive};
    // An ace on top makes it royal, the suited wheel included.
    return {v[0] == kAceValue ? DeckResult::RoyalFlush : DeckResult::StraightFlush, kAllFive};
  }
  if (!flush) return byValues;
  switch (byValues.kind) {
    case DeckResult::FiveOfKind:
      return {DeckResult::FiveFlush, kAllFive};
    case DeckResult::FullHouse:
      return {DeckResult::HouseFlush, kAllFive};
    case DeckResult::FourOfKind:
      return byValues;
    default:
      return {DeckResult::Flush, kAllFive};
  }
}

void HandEvaluator::EvaluateSorted(const SortedHand& hand, const Board& cards,
                                   const ScoringContext& context) {
  if (TestFiveFlush(hand, cards, context)) {
    Win(DeckResult::FiveFlush);
  } else if (TestRoyalFlush(hand, cards, context)) {
    Win(DeckResult::RoyalFlush);
  } else if (TestFiveOfKind(hand, cards, context)) {
    Win(DeckResult::FiveOfKind);
  } else if (TestHouseFlush(hand, cards, context)) {
    Win(DeckResult::HouseFlush);
  } else if (TestStraightFlush(hand, cards, context)) {
    Win(DeckResult::StraightFlush);
  } else if (TestFourOfKind(hand, cards, context)) {
    // The four rows that choose their own scoring cards are tested once more to set them.
    Win(DeckResult::FourOfKind);
    TestFourOfKind(hand, cards, context);
    return;
  } else if (TestFullHouse(hand, cards, context)) {
    Win(DeckResult::FullHouse);
  } else if (TestFlush(hand, cards, context)) {
    Win(DeckResult::Flush);
  } else if (TestStraight(hand, cards, context)) {
    Win(DeckResult::Straight);
  } else if (TestThreeOfKind(hand, cards, context)) {
    Win(DeckResult::ThreeOfKind);
    TestThreeOfKind(hand, cards, context);
    return;
  } else if (TestTwoPair(hand, cards, context)) {
    Win(DeckResult::TwoPair);
    TestTwoPair(hand, cards, context);
    return;
  } else if (TestPair(hand, cards, context)) {
    Win(DeckResult::Pair);
    TestPair(hand, cards, context);
    return;
  } else {
    result.currentMultiplier = 1.0f;
    result.resultLabelKey = ResultLabelKey(DeckResult::None);
    SetUsedCards(cards, Positions(0, 0), context);
    result.deckResult = DeckResult::None;
    return;
  }
  SetUsedCards(cards, kAllFive, context);
}

void HandEvaluator::Win(DeckResult kind) {
  result.currentMultiplier = multiplierOfKind[static_cast<int>(kind)];
  result.resultLabelKey = ResultLabelKey(kind);
}

bool HandEvaluator::Succeed(const Board& cards, DeckResult kind, std::array<bool, kHandSize> used,
                            const ScoringContext& context) {
  result.deckResult = kind;
  SetUsedCards(cards, used, context);
  return true;
}

int HandEvaluator::SortedValue(const Board& cards, int position) const {
  return cards[result.deckCardsSort[position]].value;
}

bool HandEvaluator::IsFiveFlush(const Board& cards, const ScoringContext& context) {
  return TestFiveFlush(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsRoyalFlush(const Board& cards, const ScoringContext& context) {
  return TestRoyalFlush(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsFiveOfKind(const Board& cards, const ScoringContext& context) {
  return TestFiveOfKind(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsHouseFlush(const Board& cards, const ScoringContext& context) {
  return TestHouseFlush(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsStraightFlush(const Board& cards, const ScoringContext& context) {
  return TestStraightFlush(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsFourOfKind(const Board& cards, const ScoringContext& context) {
  return TestFourOfKind(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsFullHouse(const Board& cards, const ScoringContext& context) {
  return TestFullHouse(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsFlush(const Board& cards, const ScoringContext& context) {
  return TestFlush(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsStraight(const Board& cards, const ScoringContext& context) {
  return TestStraight(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsThreeOfKind(const Board& cards, const ScoringContext& context) {
  return TestThreeOfKind(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsTwoPair(const Board& cards, const ScoringContext& context) {
  return TestTwoPair(Snapshot(cards), cards, context);
}
bool HandEvaluator::IsPair(const Board& cards, const ScoringContext& context) {
  return TestPair(Snapshot(cards), cards, context);
}

bool HandEvaluator::TestFiveFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  if (!TestFlush(hand, cards, context)) return false;
  const auto& v = hand.values;
  if (v[1] != v[0] || v[2] != v[0] || v[3] != v[0] || v[4] != v[0]) return false;
  return Succeed(cards, DeckResult::FiveFlush, kAllFive, context);
}

bool HandEvaluator::TestRoyalFlush(const SortedHand& hand, const Board& cards,
                                   const ScoringContext& context) {
  if (hand.n == 0 || hand.values[0] != kAceValue) return false;
  if (!TestFlush(hand, cards, context) || !TestStraight(hand, cards, context)) return false;
  return Succeed(cards, DeckResult::RoyalFlush, kAllFive, context);
}

bool HandEvaluator::TestFiveOfKind(const SortedHand& hand, const Board& cards,
                                   const ScoringContext& context) {
  const auto& v = hand.values;
  const bool found = hand.n == kHandSize && v[1] == v[0] && v[2] == v[0] && v[3] == v[0] && v[4] == v[0];
  if (context.log) LogResult(context, "IsFiveKinds ", found);
  return found && Succeed(cards, DeckResult::FiveOfKind, kAllFive, context);
}

bool HandEvaluator::TestHouseFlush(const SortedHand& hand, const Board& cards,
                                   const ScoringContext& context) {
  if (!TestFullHouse(hand, cards, context) || !TestFlush(hand, cards, context)) return false;
  return Succeed(cards, DeckResult::HouseFlush, kAllFive, context);
}

bool HandEvaluator::TestStraightFlush(const SortedHand& hand, const Board& cards,
                                      const ScoringContext& context) {
  if (!TestStraight(hand, cards, context) || !TestFlush(hand, cards, context)) return false;
  return Succeed(cards, DeckResult::StraightFlush, kAllFive, context);
}

bool HandEvaluator::TestFourOfKind(const SortedHand& hand, const Board& cards,
                                   const ScoringContext& context) {
  const auto& v = hand.values;
  std::array<bool, kHandSize> used{};
  bool found = false;
  if (hand.n >= 4 && v[0] == v[1] && v[0] == v[2] && v[0] == v[3]) {
    found = true;
    used = Positions(0, 3);
  } else if (hand.n == kHandSize && v[1] == v[2] && v[1] == v[3] && v[1] == v[4]) {
    found = true;
    used = Positions(1, 4);
  }
  if (context.log) LogResult(context, "IsFourKinds ", found);
  return found && Succeed(cards, DeckResult::FourOfKind, used, context);
}

bool HandEvaluator::TestFullHouse(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  const auto& v = hand.values;
  const bool found = hand.n == kHandSize && ((v[0] == v[1] && v[1] == v[2] && v[3] == v[4]) ||
                                             (v[0] == v[1] && v[2] == v[3] && v[3] == v[4]));
  if (context.log) LogResult(context, "IsFullHouse ", found);
  return found && Succeed(cards, DeckResult::FullHouse, kAllFive, context);
}

bool HandEvaluator::TestFlush(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  if (hand.n != kHandSize || !AllOneSuit(hand.suits)) return false;
  return Succeed(cards, DeckResult::Flush, kAllFive, context);
}

bool HandEvaluator::TestStraight(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  if (hand.n != kHandSize || !RunsOn(hand.values)) return false;
  return Succeed(cards, DeckResult::Straight, kAllFive, context);
}

bool HandEvaluator::TestThreeOfKind(const SortedHand& hand, const Board& cards,
                                    const ScoringContext& context) {
  const auto& v = hand.values;
  // Looked for from the lowest possible three upwards.
  for (int first = hand.n - 3; first >= 0; --first) {
    if (v[first] == v[first + 1] && v[first] == v[first + 2]) {
      return Succeed(cards, DeckResult::ThreeOfKind, Positions(first, first + 2), context);
    }
  }
  return false;
}

bool HandEvaluator::TestTwoPair(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  const int n = hand.n;
  if ((n == 4 || n == 5) && context.log) context.log("Sort card " + std::to_string(n));
  // Each type is a pair of equal neighbours (see EqualNeighbours).
  const unsigned equal = EqualNeighbours(hand);
  const auto both = [equal](unsigned pairs) { return (equal & pairs) == pairs; };
  std::array<bool, kHandSize> used{};
  bool found = false;
  if (n == kHandSize) {
    int type = 0;
    if (both(0b1010u)) {  // v1 = v2, v3 = v4
      type = 1;
      used = Positions(1, 4);
    } else if (both(0b1001u)) {  // v0 = v1, v3 = v4
      type = 2;
      used = Positions({0, 1, 3, 4});
    } else if (both(0b0101u)) {  // v0 = v1, v2 = v3
      type = 3;
      used = Positions(0, 3);
    }
    found = type != 0;
    if (found && context.log) context.log("Type " + std::to_string(type));
  } else if (n == 4) {
    found = both(0b0101u);  // v0 = v1, v2 = v3
    used = Positions(0, 3);
  }
  if (context.log) LogResult(context, "TwoPair ", found);
  return found && Succeed(cards, DeckResult::TwoPair, used, context);
}

bool HandEvaluator::TestPair(const SortedHand& hand, const Board& cards, const ScoringContext& context) {
  const auto& v = hand.values;
  if (hand.n == 3) {
    // Three cards look at positions 1-2 first, then 0-1.
    for (int first : {1, 0}) {
      if (v[first] == v[first + 1])
        return Succeed(cards, DeckResult::Pair, Positions(first, first + 1), context);
    }
    return false;
  }
  for (int first = 0; first + 1 < hand.n; ++first) {
    if (v[first] == v[first + 1])
      return Succeed(cards, DeckResult::Pair, Positions(first, first + 1), context);
  }
  return false;
}

void HandEvaluator::SetUsedCards(const Board& cards, std::array<bool, kHandSize> used,
                                 const ScoringContext& context) {
  result.useCards = used;
  if (!deferRoundValues) ComputeRoundValues(cards, context);
}

void HandEvaluator::ComputeRoundValues(const Board& cards, const ScoringContext& context) {
  ++result.roundValuesComputations;
  // The board positions that score: the marked ones among the counted sorted positions.
  const auto& used = result.useCards;
  unsigned scoring = 0;
  if (used[0] | used[1] | used[2] | used[3] | used[4]) {
    for (int i = 0; i < kHandSize; ++i) {
      const bool scores = i < result.sortedCount && used[i];
      scoring |= (scores ? 1u : 0u) << result.deckCardsSort[i];
    }
  }
  if (scoring == 0) {
    result.roundHeal = result.roundArmor = result.roundMagic = result.roundAttack = 0;
    return;
  }
  // Sums by suit in the order Hearts, Diamonds, Spades, Clubs; Any and None add to nothing. Summed in
  // board order, which gives the same sums and reads the cards without going through the sort.
  std::array<std::int64_t, kDealtSuitCount> sums{};
  for (int i = 0; i < kHandSize; ++i) {
    const HandCard& card = cards[i];
    const unsigned suit = static_cast<unsigned>(card.cardSuit);
    if (suit >= kDealtSuitCount) continue;
    const std::int64_t points = static_cast<std::int64_t>(card.value) + card.bonus.ExtraValue();
    // Multiplied by the mark rather than branched on: which cards score is as random as the hands.
    sums[suit] += points * static_cast<std::int64_t>((scoring >> i) & 1u);
  }
  // Single precision throughout: 1.15 x 10 is 11.5 here and rounds to 12.
  const float multiplier = result.currentMultiplier + extraMultipliers.ExtraMultiplicator();
  const auto scaled = [multiplier](std::int64_t sum) {
    const float product = multiplier * static_cast<float>(sum);
    return RoundHalfAwayFromZero(product);
  };
  result.roundHeal = scaled(sums[static_cast<int>(CardSuit::Hearts)]);
  result.roundArmor = scaled(sums[static_cast<int>(CardSuit::Diamonds)]);
  result.roundMagic = scaled(sums[static_cast<int>(CardSuit::Spades)]);
  result.roundAttack = scaled(sums[static_cast<int>(CardSuit::Clubs)]);
  if (context.heroWeak) result.roundAttack /= 2;
}

int HandEvaluator::CountUsedCardsOfSuit(const Board& cards, CardSuit suit) const {
  int count = 0;
  for (int i = 0; i < result.sortedCount; ++i) {
    if (result.useCards[i] && cards[result.deckCardsSort[i]].cardSuit == suit) ++count;
  }
  return count;
}
