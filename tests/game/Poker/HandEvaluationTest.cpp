/*
 * Checks how HandEvaluator turns five cards into a kind of hand, marks on the cards that score,
 * and the four round numbers. Most tests parse a board from text, call Score and read Result. An
 * evaluator keeps its result and its extra multipliers from one Score to the next, and several
 * tests depend on that. Later tests run the steps of Score one by one, use values at the ends of
 * int, and compare evaluation with and without a log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "PokerTestSupport.h"
#include "Scripts/Poker/ScoreMath.h"

using namespace poker_test;

namespace {

struct HandCase {
  const char* hand;  // board order
  DeckResult expected;
  // One character for each card, 1 where the card scores. Evaluation works on a sorted hand, but
  // the marks refer to the places on the board.
  const char* marks;  // board order
  int attack, armor, magic, heal;
  const char* labelKey;
  float multiplier;
};

// Clubs attack, diamonds armour, spades magic, hearts heal; multipliers from kDistinctMultipliers, so
// each kind of hand shows its own.
const HandCase kHands[] = {
    {"9C 9D 9S 5H 5C", DeckResult::FullHouse, "11111", 56, 36, 36, 20, "Localization.resultFullHouse", 4.0f},
    {"AC 5D 4S 3H 2C", DeckResult::Straight, "11111", 48, 15, 12, 9, "Localization.resultStraight", 3.0f},
    {"10H 9C 8D 7S 6H", DeckResult::Straight, "11111", 27, 24, 21, 48, "Localization.resultStraight", 3.0f},
    // A suited wheel counts as a royal flush.
    {"2H 3H 4H 5H AH", DeckResult::RoyalFlush, "11111", 0, 0, 0, 252, "Localization.resultRoyalFlush", 9.0f},
    {"AC KC QC JC 10C", DeckResult::RoyalFlush, "11111", 540, 0, 0, 0, "Localization.resultRoyalFlush", 9.0f},
    // 59 x 3.5 = 206.5, rounded away from zero.
    {"AS KS QS JS 9S", DeckResult::Flush, "11111", 0, 0, 207, 0, "Localization.resultFlush", 3.5f},
    {"KD QD JD 10D 9D", DeckResult::StraightFlush, "11111", 0, 330, 0, 0, "Localization.resultStraightFlush",
     6.0f},
    {"8C 3H 8D 8S 8H", DeckResult::FourOfKind, "10111", 40, 40, 40, 40, "Localization.resultFourOfKind",
     5.0f},
    {"9C 3D 3S 3H 3C", DeckResult::FourOfKind, "01111", 15, 15, 15, 15, "Localization.resultFourOfKind",
     5.0f},
    {"6C 6D 6S KH 2C", DeckResult::ThreeOfKind, "11100", 15, 15, 15, 0, "Localization.resultThreeOfKind",
     2.5f},
    {"10C 10D 6S 6H 2C", DeckResult::TwoPair, "11110", 20, 20, 12, 12, "Localization.resultTwoPair", 2.0f},
    {"10C 6D 6S 2H 2C", DeckResult::TwoPair, "01111", 4, 12, 12, 4, "Localization.resultTwoPair", 2.0f},
    {"10C 10D 7S 2H 2C", DeckResult::TwoPair, "11011", 24, 20, 0, 4, "Localization.resultTwoPair", 2.0f},
    {"QC 7D 7S 4H 3C", DeckResult::Pair, "01100", 0, 11, 11, 0, "Localization.resultPair", 1.5f},
    {"KC 9D 7S 4H 2C", DeckResult::None, "10000", 13, 0, 0, 0, "Localization.resultHighCard", 1.0f},
    {"7C 7D 7S 7H 7C", DeckResult::FiveOfKind, "11111", 112, 56, 56, 56, "Localization.resultFiveOfKind",
     8.0f},
    {"7H 7H 7H 7H 7H", DeckResult::FiveFlush, "11111", 0, 0, 0, 350, "Localization.resultFlushFive", 10.0f},
    {"9C 9C 9C 5C 5C", DeckResult::HouseFlush, "11111", 259, 0, 0, 0, "Localization.resultFlushHouse", 7.0f},
    // Five cards of suit Any are a flush and add to no number.
    {"KX 9X 7X 4X 2X", DeckResult::Flush, "11111", 0, 0, 0, 0, "Localization.resultFlush", 3.5f},
};

void PrintTo(const HandCase& c, std::ostream* os) {
  *os << c.hand;
}

class HandTable : public testing::TestWithParam<HandCase> {};

// Each number is the sum of the scoring cards of its suit times the multiplier: the clubs of the
// first full house give (9 + 5) x 4 = 56. An ace adds 14 even at the low end of a straight, so AC
// and 2C give (14 + 2) x 3 = 48. With no combination only the highest card scores. Five equal
// cards or a full house in a single suit rank as their own kinds, not as the plain ones.
TEST_P(HandTable, ScoresHandInBoardOrder) {
  const HandCase& expected = GetParam();
  Board board = ParseBoard(expected.hand);
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, false, {});
  const HandResult& result = evaluator.Result();
  EXPECT_EQ(result.deckResult, expected.expected);
  EXPECT_EQ(Marks(result), expected.marks);
  EXPECT_EQ(result.roundAttack, expected.attack);
  EXPECT_EQ(result.roundArmor, expected.armor);
  EXPECT_EQ(result.roundMagic, expected.magic);
  EXPECT_EQ(result.roundHeal, expected.heal);
  EXPECT_EQ(result.resultLabelKey, expected.labelKey);
  EXPECT_FLOAT_EQ(result.currentMultiplier, expected.multiplier);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandTable, testing::ValuesIn(kHands));

struct PartialCase {
  const char* hand;
  const char* counted;  // "1" where the card counts in the hand
  DeckResult expected;
  const char* marks;
};

// Cards that do not count are left out of the sorted hand; the tests look at the cards that remain.
const PartialCase kPartialHands[] = {
    {"9C 9D 4S 4H KC", "11110", DeckResult::TwoPair, "11110"},
    {"9C 9D 9S 9H KC", "11110", DeckResult::FourOfKind, "11110"},
    {"5C KD 5S 5H 2C", "10110", DeckResult::ThreeOfKind, "10110"},
    {"9C 4D 4S 9H 2C", "11100", DeckResult::Pair, "01100"},
    // Three cards look at positions 1-2 first, then 0-1.
    {"9C 9D 4S 9H 2C", "11100", DeckResult::Pair, "11000"},
    {"9C 9D 4S 9H 2C", "11000", DeckResult::Pair, "11000"},
    {"9C 7D 4S 9H 2C", "00100", DeckResult::None, "00100"},
    // Five of the same kind need five counted cards: four nines are four of a kind.
    {"9C 9D 9S 9H 9C", "11011", DeckResult::FourOfKind, "11011"},
};

void PrintTo(const PartialCase& c, std::ostream* os) {
  *os << c.hand << " counted " << c.counted;
}

class PartialTable : public testing::TestWithParam<PartialCase> {};

TEST_P(PartialTable, ScoresOnlyCountedCards) {
  const PartialCase& expected = GetParam();
  Board board = ParseBoard(expected.hand);
  // A card left out stays in its place on the board and its mark stays 0. In 9C 4D 4S 9H 2C with
  // the first three counted, the second nine is not seen, so the hand is a pair of fours and not
  // two pair.
  for (int i = 0; i < kHandSize; ++i) board[i].isCanUseInResult = expected.counted[i] == '1';
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, false, {});
  EXPECT_EQ(evaluator.Result().deckResult, expected.expected);
  EXPECT_EQ(Marks(evaluator.Result()), expected.marks);
}

INSTANTIATE_TEST_SUITE_P(Hands, PartialTable, testing::ValuesIn(kPartialHands));

TEST(HandEvaluation, NoCountedCardKeepsTheLastKindAndEmptiesTheLabel) {
  HandEvaluator evaluator(kDistinctMultipliers);
  Board board = ParseBoard("QC 7D 7S 4H 3C");
  evaluator.Score(board, false, {});
  // The first Score left a pair behind. With no card counted the second one clears label, numbers
  // and marks but does not touch kind and multiplier, so an empty label is the sign that those two
  // belong to an earlier hand.
  for (HandCard& card : board) card.isCanUseInResult = false;
  evaluator.Score(board, false, {});
  const HandResult& result = evaluator.Result();
  EXPECT_EQ(result.deckResult, DeckResult::Pair);
  EXPECT_FLOAT_EQ(result.currentMultiplier, 1.5f);
  EXPECT_TRUE(result.resultLabelKey.empty());
  EXPECT_EQ(result.roundAttack + result.roundArmor + result.roundMagic + result.roundHeal, 0);
  EXPECT_EQ(Marks(result), "00000");
}

struct RoundingCase {
  // Replaces the first entry of the multipliers, the one for a pair, as all hands in this table
  // are pairs.
  float pairMultiplier;
  const char* hand;
  bool weak;
  int attack;
};

// The numbers are single precision and round halves away from zero; a weak hero's attack is halved
// after rounding.
const RoundingCase kRounding[] = {
    // 1.15f x 10 is 11.5 in single precision (11.4999... in double).
    {1.15f, "5C 5C 9D 3S 2H", false, 12}, {1.25f, "5C 5C 9D 3S 2H", false, 13},
    {1.5f, "10C 8D 8C 3S 2H", false, 12}, {1.5f, "10C 10C 8D 3S 2H", false, 30},
    {1.15f, "5C 5C 9D 3S 2H", true, 6},   {1.5f, "9C 9C 8D 3S 2H", true, 13},
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
  *os << c.pairMultiplier << " on " << c.hand;
}

class RoundingTable : public testing::TestWithParam<RoundingCase> {};

// Worked through: 10 x 1.25 = 12.5 becomes 13. For the weak hero 18 x 1.5 = 27, and half of that
// is cut to 13, as the halving works on whole numbers.
TEST_P(RoundingTable, RoundsInSinglePrecision) {
  const RoundingCase& expected = GetParam();
  HandMultipliers multipliers = kDistinctMultipliers;
  multipliers[0] = expected.pairMultiplier;
  HandEvaluator evaluator(multipliers);
  Board board = ParseBoard(expected.hand);
  ScoringContext context;
  context.heroWeak = expected.weak;
  evaluator.Score(board, false, context);
  EXPECT_EQ(evaluator.Result().deckResult, DeckResult::Pair);
  EXPECT_EQ(evaluator.Result().roundAttack, expected.attack);
}

INSTANTIATE_TEST_SUITE_P(Hands, RoundingTable, testing::ValuesIn(kRounding));

TEST(HandEvaluation, TwoScoringClubsUnderOneAndAHalf) {
  // Clubs 10 and 8 scoring: 18 x 1.5.
  HandMultipliers multipliers = kDistinctMultipliers;
  // The second entry belongs to two pair. With the usual 2.0 the clubs would give 36.
  multipliers[1] = 1.5f;
  HandEvaluator evaluator(multipliers);
  Board board = ParseBoard("10C 10D 8C 8H 2S");
  evaluator.Score(board, false, {});
  EXPECT_EQ(evaluator.Result().roundAttack, 27);
}

TEST(HandEvaluation, WeakHeroHalvesTheRoundedAttackOnly) {
  // High king: 13 rounds to 13, then halves to 6 (halving first would give 6.5, shown 7).
  HandEvaluator evaluator(kDistinctMultipliers);
  Board board = ParseBoard("KC 9D 7S 4H 2C");
  ScoringContext weak;
  weak.heroWeak = true;
  evaluator.Score(board, false, weak);
  EXPECT_EQ(evaluator.Result().roundAttack, 6);
  // The same weak hero, now with a diamond as the high card: armour keeps its full 13.
  board = ParseBoard("KD 9C 7S 4H 2C");
  evaluator.Score(board, false, weak);
  EXPECT_EQ(evaluator.Result().roundArmor, 13);
}

TEST(HandEvaluation, TutorialHandIsTwoPair) {
  // Five equal aces, so that any card the layout failed to replace would show in the text.
  Board board = ParseBoard("AH AH AH AH AH");
  LayOutTutorialHand(board);
  EXPECT_EQ(BoardText(board), "4D 2C 5C 5S 4H");
  // The layout also rewrites the dealt cards. If only the current ones were set, a later step that
  // returns to the dealt card would bring the aces back.
  EXPECT_EQ(StartText(board), "4D 2C 5C 5S 4H");
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, true, {});
  const HandResult& result = evaluator.Result();
  EXPECT_EQ(result.deckResult, DeckResult::TwoPair);
  // Fours and fives score and the 2 of Clubs does not, so attack is 5 x 2 = 10 and armour 4 x 2 =
  // 8.
  EXPECT_EQ(Marks(result), "10111");
  EXPECT_EQ(result.roundAttack, 10);
  EXPECT_EQ(result.roundMagic, 10);
  EXPECT_EQ(result.roundArmor, 8);
  EXPECT_EQ(result.roundHeal, 8);
}

TEST(HandEvaluation, BonusCountsOnlyOnScoringCards) {
  HandEvaluator evaluator(kDistinctMultipliers);
  Board board = ParseBoard("QC 7D 7S 4H 3C");
  // The suit of the card decides which number grows, not the relic that gave the bonus: a hearts
  // relic on a diamond adds to armour.
  board[1].bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  board[0].bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  evaluator.Score(board, false, {});
  EXPECT_EQ(evaluator.Result().roundArmor, 18);  // (7 + 5) x 1.5
  EXPECT_EQ(evaluator.Result().roundAttack, 0);  // the queen does not score
}

TEST(HandEvaluation, MultiplierBonusAddsToTheHandMultiplier) {
  HandEvaluator evaluator(kDistinctMultipliers);
  // Held by the evaluator and not by the board, so it applies to each later Score until it is
  // cleared.
  evaluator.ExtraMultipliers().SetExtraMultiplier(1.5f, TypeRelic::add_multiplicator_if_diamond_flash);
  Board board = ParseBoard("QC 7D 7S 4H 3C");
  evaluator.Score(board, false, {});
  EXPECT_EQ(evaluator.Result().roundArmor, 21);  // 7 x (1.5 + 1.5)
  // The result shows only the hand's own multiplier; the extra 1.5 is used in the sums but not
  // included here.
  EXPECT_FLOAT_EQ(evaluator.Result().currentMultiplier, 1.5f);
  evaluator.ClearExtraMultipliers();
  evaluator.Score(board, false, {});
  // Back to 7 x 1.5 = 10.5, rounded to 11.
  EXPECT_EQ(evaluator.Result().roundArmor, 11);
}

TEST(HandEvaluation, CountsScoringCardsOfASuit) {
  HandEvaluator evaluator(kDistinctMultipliers);
  Board board = ParseBoard("10H 10D 6H 6H 2H");
  // Has to run before the counting, which goes by the cards that score. The 2 of Hearts is not
  // part of the two pair, so there are three hearts and not four.
  evaluator.Score(board, false, {});
  EXPECT_EQ(evaluator.CountUsedCardsOfSuit(board, CardSuit::Hearts), 3);
  EXPECT_EQ(evaluator.CountUsedCardsOfSuit(board, CardSuit::Diamonds), 1);
}

TEST(HandEvaluation, DiagnosticLinesFollowTheOrderOfTheTests) {
  HandEvaluator evaluator(kDistinctMultipliers);
  LogLines log;
  ScoringContext context;
  context.log = log.Sink();
  Board pair = ParseBoard("QC 7D 7S 4H 3C");
  evaluator.Score(pair, false, context);
  // The lines are compared word for word and in order, the repeated IsFullHouse included. Moving
  // or leaving out a test inside the evaluator shows up here even if the result stays right.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"SetupRelics", "IsFiveKinds False", "IsFullHouse False",
                                                 "IsFourKinds False", "IsFullHouse False", "Sort card 5",
                                                 "TwoPair False"}));
  // The winning two pair is tested again to set its cards.
  log.lines.clear();
  Board twoPair = ParseBoard("10C 10D 6S 6H 2C");
  evaluator.Score(twoPair, false, context);
  // Only the last six lines are compared: two identical runs of three, one for finding the two
  // pair and one for setting its cards.
  const std::vector<std::string> tail(log.lines.end() - 6, log.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Sort card 5", "Type 3", "TwoPair True", "Sort card 5", "Type 3",
                                            "TwoPair True"}));
  log.lines.clear();
  Board lowPairs = ParseBoard("10C 6D 6S 2H 2C");
  evaluator.Score(lowPairs, false, context);
  // The type follows the place of the odd card in the sorted hand: 3 when it comes last, as the 2
  // above, and 1 when it comes first, as the 10 here. The line after it is the outcome of the
  // test.
  EXPECT_EQ(log.lines[log.lines.size() - 2], "Type 1");
}

TEST(HandEvaluation, StepsOneAtATimeMatchTheWholeEvaluation) {
  const std::vector<TypeRelic> owned = {TypeRelic::add_1_toLess6, TypeRelic::add_5_if_hearts};
  ScoringContext context;
  context.ownedRelics = owned;
  Board whole = ParseBoard("4H 4C 9D 5S KH");
  // Copied before anything is scored, because Score works on the board itself and relics may
  // change its cards.
  Board stepped = whole;
  HandEvaluator once(kDistinctMultipliers);
  once.Score(whole, true, context);
  HandEvaluator steps(kDistinctMultipliers);
  // The order is part of the check: sort, clear the marks, apply the relics, sort again, evaluate.
  // The second sort is needed because relics can change values, which leaves the first order out
  // of date.
  steps.SortHand(stepped);
  steps.ClearMarks(stepped, context);
  EXPECT_EQ(Marks(steps.Result()), "00000");
  steps.ApplyRelics(stepped, true, context);
  steps.SortHand(stepped);
  steps.EvaluateHand(stepped, context);
  // The boards must agree as well as the results, since the relics act on the cards.
  EXPECT_EQ(BoardText(stepped), BoardText(whole));
  EXPECT_EQ(steps.Result().deckResult, once.Result().deckResult);
  EXPECT_EQ(Marks(steps.Result()), Marks(once.Result()));
  EXPECT_EQ(steps.Result().roundHeal, once.Result().roundHeal);
  EXPECT_GT(steps.Result().roundValuesComputations, 0u);
}

TEST(HandEvaluation, ValuesAtTheEndsOfIntAreComparedWithoutOverflow) {
  // Only a damaged die record gives such values; the run test adds up to 4 to a value.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    std::array<int, kHandSize> values;  // board order, suits mixed
    DeckResult expected;
  };
  // The fourth hand is the telling one: if adding 1 to the largest int wrapped round to the
  // smallest, these five values would pass for a straight. The last hand is a real run at the low
  // end and must still be found.
  const Case cases[] = {
      {{kMax, kMax - 1, kMax - 2, kMax - 3, kMax - 4}, DeckResult::Straight},
      {{kMax, kMax, kMax, kMax, kMax}, DeckResult::FiveOfKind},
      {{kMax, kMax, kMax, kMax - 1, kMax - 1}, DeckResult::FullHouse},
      {{kMax, kMax - 1, kMax - 2, kMax - 3, kMin}, DeckResult::None},
      {{kMin + 4, kMin + 3, kMin + 2, kMin + 1, kMin}, DeckResult::Straight},
  };
  // Mixed suits keep a flush out, so the values alone decide the kind.
  constexpr CardSuit kSuits[] = {CardSuit::Clubs, CardSuit::Hearts, CardSuit::Spades, CardSuit::Diamonds,
                                 CardSuit::Clubs};
  // A log sends the evaluator through different code, so each hand is tried both ways.
  for (const bool logged : {false, true}) {
    for (const Case& c : cases) {
      Board board{};
      for (int i = 0; i < kHandSize; ++i) {
        // The dealt value is set along with the current one, so each card looks unchanged since
        // the deal.
        board[i].value = board[i].startValue = c.values[i];
        board[i].cardSuit = board[i].startSuit = kSuits[i];
      }
      LogLines log;
      ScoringContext context;
      if (logged) context.log = log.Sink();
      HandEvaluator evaluator(kDistinctMultipliers);
      evaluator.Score(board, false, context);
      EXPECT_EQ(evaluator.Result().deckResult, c.expected)
          << c.values[0] << " .. " << c.values[4] << (logged ? " logged" : " quiet");
    }
  }
}

TEST(ScoreMath, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(RoundHalfAwayFromZero(10.5f), 11);
  EXPECT_EQ(RoundHalfAwayFromZero(-10.5f), -11);
  EXPECT_EQ(RoundHalfAwayFromZero(12.4999f), 12);
  // The product has to stay in single precision, where it is exactly 11.5.
  EXPECT_EQ(RoundHalfAwayFromZero(1.15f * 10.0f), 12);
  // Neither of the last two inputs fits an int, and converting such a float directly is undefined
  // in C++. Not-a-number gives 0 and a value that is too large gives the largest int.
  EXPECT_EQ(RoundHalfAwayFromZero(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(RoundHalfAwayFromZero(1e30f), std::numeric_limits<int>::max());
}

TEST(ScoreMath, WritesMultipliersInShortestForm) {
  EXPECT_EQ(FormatMultiplier(2.0f), "2");
  EXPECT_EQ(FormatMultiplier(1.5f), "1.5");
  // The float nearest to 1.15 is slightly below it, about 1.14999998. The shortest text that reads
  // back as the same float is wanted, not all its digits.
  EXPECT_EQ(FormatMultiplier(1.15f), "1.15");
  EXPECT_EQ(ResultLabel("Pair", 1.5f), "Pair: x1.5");
  EXPECT_EQ(ResultLabel("High card", 1.0f), "High card: x1");
}

}  // namespace

namespace {

// Without a log the evaluation works out only the winning row; with one it runs every test for its
// diagnostic lines. Both must leave the same result, for every kind of hand.
TEST(HandEvaluation, QuietEvaluationMatchesTheLoggedOne) {
  // A fixed seed repeats the same hands on each run. The distributions may differ between standard
  // libraries, so the hands can differ from one toolchain to another.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> lowValue(2, 6);  // small range: many pairs, threes and straights
  std::uniform_int_distribution<int> anyValue(2, 14);
  // Goes past the four dealt suits, numbered 0 to 3, to cover the special ones too.
  std::uniform_int_distribution<int> suit(0, 5);
  // With two suits one hand in sixteen is of a single suit, so flushes and their combinations come
  // up often.
  std::uniform_int_distribution<int> fewSuits(0, 1);
  std::bernoulli_distribution counts(0.85);
  LogLines log;
  ScoringContext logged;
  logged.log = log.Sink();
  // Both evaluators live through all rounds, so whatever one hand leaves behind for the next must
  // agree as well.
  HandEvaluator quiet(kDistinctMultipliers);
  HandEvaluator loud(kDistinctMultipliers);
  for (int round = 0; round < 20000; ++round) {
    Board board;
    for (HandCard& card : board) {
      card.value = round % 3 == 0 ? anyValue(random) : lowValue(random);
      card.cardSuit = static_cast<CardSuit>(round % 2 == 0 ? fewSuits(random) : suit(random));
      // Cards are left out only in every fourth round, each with a chance of 15 percent. Those
      // rounds are even, so such hands always come from the two-suit draw.
      card.isCanUseInResult = round % 4 != 0 || counts(random);
    }
    // Each evaluator needs its own copy, since Score may change the board it is given.
    Board loudBoard = board;
    quiet.Score(board, false, {});
    loud.Score(loudBoard, false, logged);
    // The text itself is not checked here; clearing it keeps the list from growing over 20000
    // rounds.
    log.lines.clear();
    const HandResult& a = quiet.Result();
    const HandResult& b = loud.Result();
    // ASSERT stops at the first difference and prints the hand, so one fault does not fill the
    // output with thousands of failures.
    ASSERT_EQ(a.deckResult, b.deckResult) << BoardText(board);
    ASSERT_EQ(Marks(a), Marks(b)) << BoardText(board);
    // Compared exactly and not within a tolerance: both evaluators start from the same
    // multipliers, so even the last bit has to match.
    ASSERT_EQ(a.currentMultiplier, b.currentMultiplier) << BoardText(board);
    ASSERT_EQ(a.resultLabelKey, b.resultLabelKey) << BoardText(board);
    ASSERT_EQ((std::array{a.roundAttack, a.roundArmor, a.roundMagic, a.roundHeal}),
              (std::array{b.roundAttack, b.roundArmor, b.roundMagic, b.roundHeal}))
        << BoardText(board);
  }
}

}  // namespace
