/*
 * Checks how owned relics change a dealt poker hand: card values and suits, the dealt values a
 * reset returns to, per-card bonuses, the extra multiplier, the relics reported as fired and the
 * final hand type. Case tables feed the parameterised tests, while single tests cover scored
 * totals, scripted random draws, unknown relic numbers and log text. A test parses a board from
 * text, puts the owned relics in a ScoringContext and lets a HandEvaluator change the board in
 * place, then compares board, evaluator and firings with the expectation. Where one board is
 * evaluated several times the order of calls matters, because each start-of-round evaluation,
 * ApplyDice reset or later evaluation builds on what the previous one left on the cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "PokerTestSupport.h"
#include "Scripts/Poker/CardValueRules.h"

using namespace poker_test;
using R = TypeRelic;

namespace {

// One row holds the input of a single evaluation and everything observable after it. Rows are
// initialised by position, so a new field has to be added to every row in the same place.
struct RelicCase {
  const char* name;
  // Order is part of the input, because a relic reads the values that the ones listed before it
  // have already changed.
  std::vector<TypeRelic> owned;  // list order
  // True runs the start-of-round relics together with the every-evaluation ones, as the last row
  // shows; false leaves the start-of-round ones out.
  bool startRound;
  const char* hand;          // board order, as dealt
  // Compared as text, so it must be spelled exactly as BoardText prints it: J, Q, K, A for 11 to
  // 14, plain numbers otherwise, and single spaces.
  const char* after;         // values and suits after the evaluation
  // Tells the two kinds of change apart. A start-of-round relic also rewrites the dealt values, so
  // its rows repeat the text of the field above; an every-evaluation relic such as
  // add_2_if_3_oneSuite changes only the current values and leaves the dealt ones alone.
  const char* dealtAfter;    // dealt values and suits after it ("" = as dealt)
  // One entry for each board position, not for each sorted position: KH 9C KD 3S 2H with the king
  // relic gives 13, 0, 13, 0, 0.
  std::vector<int> bonuses;  // empty = none
  // Added to the multiplier of the hand type rather than multiplied with it; 0 means that no relic
  // gave one.
  float extraMultiplier;
  // Firing is not the same as changing a card: the highest-card relic fires on an ace that cannot
  // rise, and setup_suite_if_need_1 fires on five clubs that are already a flush. A relic whose
  // condition fails is absent.
  std::vector<TypeRelic> fired;  // hand effects in order
  // The type of the hand as the relics left it, so 2H 3H 4H 5H 6H made from a plain flush counts
  // as a straight flush.
  DeckResult result;
};

// The first two rows show why order counts. With 4H and 3H on the board, raising even values first
// gives 5 and 3, and raising those below 6 then gives 6 and 4, which match nothing. The other way
// round gives 5 and 4 first, then only the 4 is even and becomes 5, so the hand ends as a pair.
const RelicCase kRelicCases[] = {
    // Start-of-round relics, in list order, each on the cards as the one before left them.
    {"246810 then less6",
     {R::add_1_To_246810, R::add_1_toLess6},
     true,
     "4H 9C KD 7S 3H",
     "6H 9C KD 7S 4H",
     "6H 9C KD 7S 4H",
     {},
     0,
     {R::add_1_To_246810, R::add_1_toLess6},
     DeckResult::None},
    {"less6 then 246810",
     {R::add_1_toLess6, R::add_1_To_246810},
     true,
     "4H 9C KD 7S 3H",
     "5H 9C KD 7S 5H",
     "5H 9C KD 7S 5H",
     {},
     0,
     {R::add_1_toLess6, R::add_1_To_246810},
     DeckResult::Pair},
    {"start relics wait for a new hand",
     {R::add_1_To_246810, R::add_1_toLess6},
     false,
     "4H 9C KD 7S 3H",
     "4H 9C KD 7S 3H",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"highest of two kings is the later",
     {R::add_1_toHighest},
     true,
     "KH 5C KD 7S 3H",
     "KH 5C AD 7S 3H",
     "KH 5C AD 7S 3H",
     {},
     0,
     {R::add_1_toHighest},
     DeckResult::None},
    {"highest ace stays without ace relics",
     {R::add_1_toHighest},
     true,
     "AH 5C KD 7S 3H",
     "AH 5C KD 7S 3H",
     "",
     {},
     0,
     {R::add_1_toHighest},
     DeckResult::None},
    {"highest ace runs on",
     {R::mayBeMoreAceAndLessTwo, R::add_1_toHighest},
     true,
     "AH 5C KD 7S 3H",
     "2H 5C KD 7S 3H",
     "2H 5C KD 7S 3H",
     {},
     0,
     {R::add_1_toHighest},
     DeckResult::None},
    {"lowest of two twos becomes the ace",
     {R::less_become_highest},
     true,
     "2H 9C 2D AS 5H",
     "2H 9C AD AS 5H",
     "2H 9C AD AS 5H",
     {},
     0,
     {R::less_become_highest},
     DeckResult::Pair},
    {"three suits take the later king's suit",
     {R::oneSuite_if_3_suites},
     true,
     "KH 5C KD 7S 3H",
     "KD 5D KD 7D 3D",
     "KD 5D KD 7D 3D",
     {},
     0,
     {R::oneSuite_if_3_suites},
     DeckResult::Flush},
    {"two suits stay",
     {R::oneSuite_if_3_suites},
     true,
     "3H 9H 5C KC 7H",
     "3H 9H 5C KC 7H",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"black up red down within the ends",
     {R::black_more_red_less},
     true,
     "AS 2H 7C 9D 5S",
     "AS 2H 8C 8D 6S",
     "AS 2H 8C 8D 6S",
     {},
     0,
     {R::black_more_red_less},
     DeckResult::Pair},
    {"clubs gain one",
     {R::add_1_if_clubs},
     true,
     "5C 9H KC 3D 7S",
     "6C 9H AC 3D 7S",
     "6C 9H AC 3D 7S",
     {},
     0,
     {R::add_1_if_clubs},
     DeckResult::None},
    {"no clubs no fire",
     {R::add_1_if_clubs},
     true,
     "5H 9H KD 3D 7S",
     "5H 9H KD 3D 7S",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"all ten or less get their value",
     {R::add_x_if_less_10},
     true,
     "10H 9C 5D 3S 2H",
     "10H 9C 5D 3S 2H",
     "",
     {10, 9, 5, 3, 2},
     0,
     {R::add_x_if_less_10},
     DeckResult::None},
    {"a jack prevents it",
     {R::add_x_if_less_10},
     true,
     "JH 9C 5D 3S 2H",
     "JH 9C 5D 3S 2H",
     "",
     {},
     0,
     {},
     DeckResult::None},
    // Every-evaluation relics.
    {"flush becomes two to six",
     {R::no_flash_becomes_streetFlash},
     false,
     "KH 9H 7H 4H 2H",
     "2H 3H 4H 5H 6H",
     "",
     {},
     0,
     {R::no_flash_becomes_streetFlash},
     DeckResult::StraightFlush},
    {"a straight flush stays",
     {R::no_flash_becomes_streetFlash},
     false,
     "KH QH JH 10H 9H",
     "KH QH JH 10H 9H",
     "",
     {},
     0,
     {},
     DeckResult::StraightFlush},
    {"hearts get five",
     {R::add_5_if_hearts},
     false,
     "5H 9C KH 3D 7S",
     "5H 9C KH 3D 7S",
     "",
     {5, 0, 5, 0, 0},
     0,
     {R::add_5_if_hearts},
     DeckResult::None},
    {"kings get their value",
     {R::add_x_if_king},
     false,
     "KH 9C KD 3S 2H",
     "KH 9C KD 3S 2H",
     "",
     {13, 0, 13, 0, 0},
     0,
     {R::add_x_if_king},
     DeckResult::Pair},
    {"ace in a straight",
     {R::add_x_if_ace_in_straight},
     false,
     "AH KC QD JS 10H",
     "AH KC QD JS 10H",
     "",
     {14, 0, 0, 0, 0},
     0,
     {R::add_x_if_ace_in_straight},
     DeckResult::Straight},
    {"ace in the wheel",
     {R::add_x_if_ace_in_straight},
     false,
     "2H 5C 4D 3S AH",
     "2H 5C 4D 3S AH",
     "",
     {0, 0, 0, 0, 14},
     0,
     {R::add_x_if_ace_in_straight},
     DeckResult::Straight},
    {"ace without straight",
     {R::add_x_if_ace_in_straight},
     false,
     "AH KC QD JS 9H",
     "AH KC QD JS 9H",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"plain two pair doubles its multiplier",
     {R::add_x_if_two_pair},
     false,
     "10C 10D 6S 6H 2C",
     "10C 10D 6S 6H 2C",
     "",
     {},
     2.0f,
     {R::add_x_if_two_pair},
     DeckResult::TwoPair},
    {"full house is no plain two pair",
     {R::add_x_if_two_pair},
     false,
     "10C 10D 10S 6H 6C",
     "10C 10D 10S 6H 6C",
     "",
     {},
     0,
     {},
     DeckResult::FullHouse},
    {"four of a kind is no plain two pair",
     {R::add_x_if_two_pair},
     false,
     "8C 8D 8S 8H 3C",
     "8C 8D 8S 8H 3C",
     "",
     {},
     0,
     {},
     DeckResult::FourOfKind},
    {"diamond flush",
     {R::add_multiplicator_if_diamond_flash},
     false,
     "KD 9D 7D 4D 2D",
     "KD 9D 7D 4D 2D",
     "",
     {},
     1.5f,
     {R::add_multiplicator_if_diamond_flash},
     DeckResult::Flush},
    {"heart flush is no diamond flush",
     {R::add_multiplicator_if_diamond_flash},
     false,
     "KH 9H 7H 4H 2H",
     "KH 9H 7H 4H 2H",
     "",
     {},
     0,
     {},
     DeckResult::Flush},
    {"three spades gain two",
     {R::add_2_if_3_oneSuite},
     false,
     "4S 9S 6H 2S 8H",
     "6S JS 6H 4S 8H",
     "",
     {},
     0,
     {R::add_2_if_3_oneSuite},
     DeckResult::Pair},
    {"two two one gains nothing",
     {R::add_2_if_3_oneSuite},
     false,
     "4S 9S 6H 2H 8C",
     "4S 9S 6H 2H 8C",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"three hearts gain two",
     {R::add_2_if_3_oneSuite},
     false,
     "4C 9H 6H 2H 8C",
     "4C JH 8H 4H 8C",
     "",
     {},
     0,
     {R::add_2_if_3_oneSuite},
     DeckResult::TwoPair},
    {"four clubs make a flush",
     {R::setup_suite_if_need_1},
     false,
     "4C 9C 6H 2C KC",
     "4C 9C 6C 2C KC",
     "",
     {},
     0,
     {R::setup_suite_if_need_1},
     DeckResult::Flush},
    {"five clubs stay and it still fires",
     {R::setup_suite_if_need_1},
     false,
     "4C 9C 6C 2C KC",
     "4C 9C 6C 2C KC",
     "",
     {},
     0,
     {R::setup_suite_if_need_1},
     DeckResult::Flush},
    {"four suits add two",
     {R::add_2_if_4_suits},
     false,
     "4H 9C 6D 2S KS",
     "4H 9C 6D 2S KS",
     "",
     {},
     2.0f,
     {R::add_2_if_4_suits},
     DeckResult::None},
    {"straight cards get their value",
     {R::add_1_if_straight},
     false,
     "10H 9C 8D 7S 6H",
     "10H 9C 8D 7S 6H",
     "",
     {10, 9, 8, 7, 6},
     0,
     {R::add_1_if_straight},
     DeckResult::Straight},
    {"full house with the lower three",
     {R::replace_if_fullHouse},
     false,
     "9C 9D 5S 5H 5C",
     "9C 9D 5S 5H 5C",
     "",
     {},
     0,
     {R::replace_if_fullHouse},
     DeckResult::FullHouse},
    {"full house with the higher three",
     {R::replace_if_fullHouse},
     false,
     "9C 9D 9S 5H 5C",
     "9C 9D 9S 5H 5C",
     "",
     {},
     0,
     {},
     DeckResult::FullHouse},
    {"no effect relic",
     {R::become_spades_if_diffent_value},
     false,
     "4H 9C 6D 2S KS",
     "4H 9C 6D 2S KS",
     "",
     {},
     0,
     {},
     DeckResult::None},
    {"relics acting elsewhere do nothing here",
     {R::maxCountMana, R::canReloadCards, R::same_cards_on_field},
     true,
     "4H 9C 6D 2S KS",
     "4H 9C 6D 2S KS",
     "",
     {},
     0,
     {},
     DeckResult::None},
    // The tests inside relics read the sort made before the relics, with the values as relics left them:
    // the new 2 3 4 5 6 are read in the old order (6 5 4 3 2 reversed) and make no straight.
    {"street flash is no straight to a later relic",
     {R::no_flash_becomes_streetFlash, R::add_1_if_straight},
     false,
     "KH 9H 7H 4H 2H",
     "2H 3H 4H 5H 6H",
     "",
     {},
     0,
     {R::no_flash_becomes_streetFlash},
     DeckResult::StraightFlush},
    // Likewise 9 9 5 5 2 with its two raised to 9 still reads as a two pair (9 9 5 5 9) and keeps the bonus.
    {"tests see the values earlier relics left",
     {R::less_become_highest, R::add_x_if_two_pair},
     true,
     "9C 5D 5S 9H 2C",
     "9C 5D 5S 9H 9C",
     "9C 5D 5S 9H 9C",
     {},
     2.0f,
     {R::less_become_highest, R::add_x_if_two_pair},
     DeckResult::FullHouse},
    {"a start relic mixed with every-evaluation relics",
     {R::add_5_if_hearts, R::black_more_red_less},
     true,
     "5H 9C KH 3D 7S",
     "4H 10C QH 2D 8S",
     "4H 10C QH 2D 8S",
     {5, 0, 5, 0, 0},
     0,
     {R::add_5_if_hearts, R::black_more_red_less},
     DeckResult::None},
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RelicCase. Without it a failure would show the raw bytes of the row instead of its name.
void PrintTo(const RelicCase& c, std::ostream* os) {
  *os << c.name;
}

// Needs no members: each row gets its own board, evaluator and context inside the test body, so no
// row can affect another.
class RelicTable : public testing::TestWithParam<RelicCase> {};

// Evaluates the hand once and compares each result separately. The checks are EXPECT rather than
// ASSERT, so one run of a broken row shows all the values that differ.
TEST_P(RelicTable, AppliesOwnedRelicsInListOrder) {
  const RelicCase& expected = GetParam();
  Board board = ParseBoard(expected.hand);
  HandEvaluator evaluator(kDistinctMultipliers);
  RelicFirings firings;
  ScoringContext context;
  context.ownedRelics = expected.owned;
  context.firings = &firings;
  evaluator.Score(board, expected.startRound, context);
  EXPECT_EQ(BoardText(board), expected.after);
  // The dealt values are checked even when the row expects no change, which catches an
  // every-evaluation relic that writes its effect into them by mistake.
  EXPECT_EQ(StartText(board), *expected.dealtAfter ? expected.dealtAfter : expected.hand);
  // An empty list stands for zeros at all kHandSize positions, since Bonuses returns an entry for
  // every card whether or not it has a bonus.
  EXPECT_EQ(Bonuses(board), expected.bonuses.empty() ? std::vector<int>(kHandSize, 0) : expected.bonuses);
  EXPECT_FLOAT_EQ(evaluator.ExtraMultipliers().ExtraMultiplicator(), expected.extraMultiplier);
  // HandEffectsFired drops firings of other kinds, such as ValueOverflow, so the rows list hand
  // effects only and an ace relic that merely lets a value run on is not expected here.
  EXPECT_EQ(HandEffectsFired(firings), expected.fired);
  EXPECT_EQ(evaluator.Result().deckResult, expected.result);
}

INSTANTIATE_TEST_SUITE_P(Relics, RelicTable, testing::ValuesIn(kRelicCases),
                         [](const testing::TestParamInfo<RelicCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name and requires the names to be unique. Each other character
                           // becomes an underscore, so "246810 then less6" runs as
                           // 246810_then_less6; two rows must therefore differ in more than
                           // punctuation.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

// Follows a relic bonus through to the scored totals, which the table above does not check.
TEST(HandRelics, ScoresWithTheMultiplierBonus) {
  // The two pair seen before the re-sort keeps its bonus; the full house scores at 4 + 2.
  const std::vector<TypeRelic> owned = {R::less_become_highest, R::add_x_if_two_pair};
  Board board = ParseBoard("9C 5D 5S 9H 2C");
  HandEvaluator evaluator(kDistinctMultipliers);
  ScoringContext context;
  context.ownedRelics = owned;
  evaluator.Score(board, true, context);
  // The 2C becomes 9C, so the board scores as 9C 5D 5S 9H 9C with a multiplier of 6. The clubs
  // give (9 + 9) * 6 = 108 attack, the heart 9 * 6 = 54 heal, and the single diamond and single
  // spade 5 * 6 = 30 each.
  EXPECT_EQ(evaluator.Result().roundAttack, 108);
  EXPECT_EQ(evaluator.Result().roundArmor, 30);
  EXPECT_EQ(evaluator.Result().roundMagic, 30);
  EXPECT_EQ(evaluator.Result().roundHeal, 54);
}

// Only cards below 7 are drawn anew, in board order: 3H takes the first draw and becomes a queen,
// 6D takes the second and becomes an 8, and 7H on the boundary keeps its value.
TEST(HandRelics, RandomValuesForLowCards) {
  const std::vector<TypeRelic> owned = {R::from_7_to_ace_if_less_7};
  // Exactly two draws are scripted, so a relic that also drew for the 7 would fail the test at
  // that draw. The second member starts empty and records the requested ranges.
  ScriptedRandom random{{12, 8}, {}};
  ScoringContext context;
  context.ownedRelics = owned;
  context.random = random.Source();
  Board board = ParseBoard("3H 9C 6D KS 7H");
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, true, context);
  EXPECT_EQ(BoardText(board), "QH 9C 8D KS 7H");
  EXPECT_EQ(StartText(board), "QH 9C 8D KS 7H");
  // The upper bound is exclusive, so 7 to 15 allows every value from 7 up to the ace at 14.
  EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{7, 15}, {7, 15}}));
}

// The bonus equals storedSkillCount at the time it is first given, and every card receives it.
TEST(HandRelics, RelicBonusPerOwnedRelic) {
  const std::vector<TypeRelic> owned = {R::add_1_per_relics};
  ScoringContext context;
  context.ownedRelics = owned;
  RelicFirings firings;
  context.firings = &firings;
  HandEvaluator evaluator(kDistinctMultipliers);
  Board board = ParseBoard("4H 9C 6D 2S KS");
  context.storedSkillCount = 3;
  evaluator.Score(board, false, context);
  EXPECT_EQ(Bonuses(board), std::vector<int>(kHandSize, 3));
  // A later count does not change the bonus given in this deal.
  context.storedSkillCount = 5;
  evaluator.Score(board, false, context);
  EXPECT_EQ(Bonuses(board), std::vector<int>(kHandSize, 3));
  // The relic is reported at both evaluations, although the second one left the bonus at 3.
  EXPECT_EQ(firings.size(), 2u);
  // A fresh board is needed because the first one still carries its bonus of 3. The firings are
  // cleared too, since evaluations append to the same list.
  Board none = ParseBoard("4H 9C 6D 2S KS");
  firings.clear();
  // With a count of zero the relic gives nothing and must not be reported as fired.
  context.storedSkillCount = 0;
  evaluator.Score(none, false, context);
  EXPECT_EQ(Bonuses(none), std::vector<int>(kHandSize, 0));
  EXPECT_TRUE(firings.empty());
}

// Every-evaluation bonuses follow the board: a change that breaks the condition withdraws them at the
// next evaluation, while a start-of-round bonus stays for the deal.
struct WithdrawalCase {
  TypeRelic relic;
  const char* hand;
  // Each die breaks the condition of its relic, except in the last row. There the relic is a
  // start-of-round one, so the bonus of 10 has to survive although the die changes the card.
  DieOnCard die;                // put on card 0 between the evaluations
  // Only card 0 is compared, so the hand of each row must put the card that earns the bonus first.
  int bonusBefore, bonusAfter;  // card 0
  // Used by the rows whose relic pays through the multiplier instead of the card; in the other
  // rows both stay 0.
  float multiplierBefore, multiplierAfter;
};

// In the four-suits row, for example, 4H 9C 6D 2S KS holds all four suits; turning the only heart
// into a club leaves three, so the extra multiplier goes from 2 back to 0.
const WithdrawalCase kWithdrawals[] = {
    {R::add_5_if_hearts, "5H 9C KH 3D 7S", {DiceType::heartsToClubs, 0}, 5, 0, 0, 0},
    {R::add_x_if_king, "KH 9C KD 3S 2H", {DiceType::minus, 1}, 13, 0, 0, 0},
    {R::add_1_if_straight, "10H 9C 8D 7S 6H", {DiceType::plus, 2}, 10, 0, 0, 0},
    {R::add_x_if_ace_in_straight, "AH KC QD JS 10H", {DiceType::minus, 1}, 14, 0, 0, 0},
    {R::add_2_if_4_suits, "4H 9C 6D 2S KS", {DiceType::heartsToClubs, 0}, 0, 0, 2.0f, 0},
    {R::add_x_if_two_pair, "10C 10D 6S 6H 2C", {DiceType::minus, 1}, 0, 0, 2.0f, 0},
    {R::add_multiplicator_if_diamond_flash, "KD 9D 7D 4D 2D", {DiceType::diamondsToSpades, 0}, 0, 0, 1.5f, 0},
    {R::add_x_if_less_10, "10H 9C 5D 3S 2H", {DiceType::plus, 3}, 10, 10, 0, 0},
};

// This table is instantiated without a name generator, so its tests are only numbered; the printed
// relic name is what tells the rows apart in a failure.
void PrintTo(const WithdrawalCase& c, std::ostream* os) {
  *os << TypeRelicName(c.relic);
}

class WithdrawalTable : public testing::TestWithParam<WithdrawalCase> {};

TEST_P(WithdrawalTable, BonusFollowsTheBoard) {
  const WithdrawalCase& expected = GetParam();
  const std::vector<TypeRelic> owned = {expected.relic};
  ScoringContext context;
  context.ownedRelics = owned;
  Board board = ParseBoard(expected.hand);
  HandEvaluator evaluator(kDistinctMultipliers);
  // Evaluated as a round start so that the start-of-round row gives its bonus as well; the
  // every-evaluation relics act in either case.
  evaluator.Score(board, true, context);
  EXPECT_EQ(board[0].bonus.ExtraValue(), expected.bonusBefore);
  EXPECT_FLOAT_EQ(evaluator.ExtraMultipliers().ExtraMultiplicator(), expected.multiplierBefore);
  const std::vector<DieOnCard> dice = {expected.die};
  // ApplyDice runs for every card, not just the one with the die, because a board refresh resets
  // the whole hand. Cards without a die get an empty list.
  for (int i = 0; i < kHandSize; ++i)
    ApplyDice(board[i], i == 0 ? dice : std::vector<DieOnCard>{}, owned, nullptr);
  // Must not be a round start: that would run the start-of-round relic again and hide whether its
  // bonus really lasted.
  evaluator.Score(board, false, context);
  EXPECT_EQ(board[0].bonus.ExtraValue(), expected.bonusAfter);
  EXPECT_FLOAT_EQ(evaluator.ExtraMultipliers().ExtraMultiplicator(), expected.multiplierAfter);
}

INSTANTIATE_TEST_SUITE_P(Relics, WithdrawalTable, testing::ValuesIn(kWithdrawals));

// The three spades 4, 9 and 2 rise to 6, J and 4 at the first evaluation and then stay there,
// since a card remembers that it has been raised until it is reset.
TEST(HandRelics, ThreeOfOneSuitRaisesOnceUntilTheCardIsReset) {
  const std::vector<TypeRelic> owned = {R::add_2_if_3_oneSuite};
  ScoringContext context;
  context.ownedRelics = owned;
  RelicFirings firings;
  context.firings = &firings;
  Board board = ParseBoard("4S 9S 6H 2S 8H");
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, false, context);
  // Evaluated again without a board change (a new hand laid out, the settings closed): no compounding.
  evaluator.Score(board, true, context);
  evaluator.Score(board, false, context);
  EXPECT_EQ(BoardText(board), "6S JS 6H 4S 8H");
  // The raise stays out of the dealt values. This is what lets a later reset start again from 4, 9
  // and 2.
  EXPECT_EQ(StartText(board), "4S 9S 6H 2S 8H");
  // One firing for each of the three evaluations, although only the first one moved the cards.
  EXPECT_EQ(firings.size(), 3u);
  // A board refresh resets the cards; the raise is made once more from the dealt values.
  for (HandCard& card : board) ApplyDice(card, {}, owned, nullptr);
  evaluator.Score(board, false, context);
  EXPECT_EQ(BoardText(board), "6S JS 6H 4S 8H");
}

// Follows a hand through its round start and two later resets. In the first row 5C is raised to 7
// and the clubs relic makes it 8, but the dealt value becomes 6, which is 5 plus the lasting 1. A
// reset returns the card to 6 and the raise brings it to 8 again. Had 8 been kept as dealt, each
// reset would end at 10.
struct RaisedDealtCase {
  const char* name;
  std::vector<TypeRelic> owned;  // list order
  // Decides whether the raise is already on the cards when the start-of-round relics run, even if
  // add_2_if_3_oneSuite stands later in the list. Both ways have to end with the same values.
  bool refreshedFirst;           // the board refresh evaluated the new hand before the round's start
  const char* hand;              // as dealt
  const char* atRoundStart;      // after the start-of-round evaluation
  const char* dealt;             // the dealt values it leaves
  // Usually equal to atRoundStart. It differs in the last row: the lowest card is given J
  // outright, so J becomes its dealt value and the raise after a reset takes it to K.
  const char* afterADrop;        // every card reset and the hand evaluated again
};

void PrintTo(const RaisedDealtCase& c, std::ostream* os) {
  *os << c.name;
}

// add_2_if_3_oneSuite raises a card once for what the card is now; a start-of-round relic that changes a
// raised card keeps its own change as the dealt value, not the raise, so no reset raises the card twice.
const RaisedDealtCase kRaisedDealt[] = {
    {"clubs relic after the raise, hand refreshed first",
     {R::add_2_if_3_oneSuite, R::add_1_if_clubs},
     true,
     "5C 7C 9C 3H QD",
     "8C 10C QC 3H QD",
     "6C 8C 10C 3H QD",
     "8C 10C QC 3H QD"},
    {"clubs relic after the raise in one evaluation",
     {R::add_2_if_3_oneSuite, R::add_1_if_clubs},
     false,
     "5C 7C 9C 3H QD",
     "8C 10C QC 3H QD",
     "6C 8C 10C 3H QD",
     "8C 10C QC 3H QD"},
    {"clubs relic first, hand refreshed first",
     {R::add_1_if_clubs, R::add_2_if_3_oneSuite},
     true,
     "5C 7C 9C 3H QD",
     "8C 10C QC 3H QD",
     "6C 8C 10C 3H QD",
     "8C 10C QC 3H QD"},
    {"clubs relic first in one evaluation",
     {R::add_1_if_clubs, R::add_2_if_3_oneSuite},
     false,
     "5C 7C 9C 3H QD",
     "8C 10C QC 3H QD",
     "6C 8C 10C 3H QD",
     "8C 10C QC 3H QD"},
    {"even values seen raised, kept unraised",
     {R::add_1_To_246810, R::add_2_if_3_oneSuite},
     true,
     "4S 6S 3H 8S KH",
     "7S 9S 3H JS KH",
     "5S 7S 3H 9S KH",
     "7S 9S 3H JS KH"},
    {"stopped at the ace",
     {R::mayBeAceAndTwo, R::add_2_if_3_oneSuite, R::add_1_if_clubs},
     true,
     "QC 7C 9C 3H 4D",
     "AC 10C QC 3H 4D",
     "KC 8C 10C 3H 4D",
     "AC 10C QC 3H 4D"},
    {"run on past the ace",
     {R::mayBeMoreAceAndLessTwo, R::add_2_if_3_oneSuite, R::add_1_if_clubs},
     true,
     "KC 7C 9C 3H 4D",
     "3C 10C QC 3H 4D",
     "AC 8C 10C 3H 4D",
     "3C 10C QC 3H 4D"},
    // A new value given outright replaces the raise; the card is raised from it like any other.
    {"lowest takes the highest raised value",
     {R::add_2_if_3_oneSuite, R::less_become_highest},
     true,
     "2S 9S 6S 8H 10H",
     "JS JS 8S 8H 10H",
     "JS 9S 6S 8H 10H",
     "KS JS 8S 8H 10H"},
};

class RaisedDealtTable : public testing::TestWithParam<RaisedDealtCase> {};

// Compares the current and the dealt values after the round start, then repeats a reset and an
// evaluation to show that the hand has settled.
TEST_P(RaisedDealtTable, AResetDoesNotRaiseTheCardsAgain) {
  const RaisedDealtCase& expected = GetParam();
  ScoringContext context;
  context.ownedRelics = expected.owned;
  Board board = ParseBoard(expected.hand);
  HandEvaluator evaluator(kDistinctMultipliers);
  // The raise alone is applied here, since a start-of-round relic does nothing when the flag is
  // false.
  if (expected.refreshedFirst) evaluator.Score(board, false, context);
  evaluator.Score(board, true, context);
  EXPECT_EQ(BoardText(board), expected.atRoundStart);
  EXPECT_EQ(StartText(board), expected.dealt);
  // The second pass catches a raise that leaks into the dealt values during the first: the board
  // would then climb by 2 with each drop.
  for (int drop = 0; drop < 2; ++drop) {
    // An empty dice list still resets the card to its dealt value and suit and clears the mark
    // that it was raised, so the next evaluation may raise it again.
    for (HandCard& card : board) ApplyDice(card, {}, expected.owned, nullptr);
    evaluator.Score(board, false, context);
    EXPECT_EQ(BoardText(board), expected.afterADrop) << "drop " << drop;
  }
}

INSTANTIATE_TEST_SUITE_P(Relics, RaisedDealtTable, testing::ValuesIn(kRaisedDealt),
                         [](const testing::TestParamInfo<RaisedDealtCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast matters because std::isalnum is undefined for a negative
                             // char other than EOF, which a plain char can be on platforms where
                             // it is signed.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(HandRelics, UnknownRelicNumbersAreIgnored) {
  // A damaged relic record can hold any number: such a relic changes no card, gives no bonus and never
  // fires, at the start of a round or later, and the known relics beside it act as usual.
  const TypeRelic unknown[] = {static_cast<TypeRelic>(-1), static_cast<TypeRelic>(kTypeRelicCount),
                               static_cast<TypeRelic>(200)};
  // The known relic stands between unknown ones, so the test also shows that an unknown entry
  // neither ends the walk through the list nor shifts the position of those after it.
  const std::vector<TypeRelic> owned = {unknown[0], unknown[1], R::add_5_if_hearts, unknown[2]};
  LogLines log;
  RelicFirings firings;
  ScoringContext context;
  context.ownedRelics = owned;
  context.log = log.Sink();
  context.firings = &firings;
  Board board = ParseBoard("4H 9C KD 7S 3H");
  HandEvaluator evaluator(kDistinctMultipliers);
  // The round start comes first, then a later evaluation of the same board; the hearts bonus must
  // still be 5 on the second pass and not add up to 10.
  for (const bool startRound : {true, false}) {
    evaluator.Score(board, startRound, context);
    EXPECT_EQ(BoardText(board), "4H 9C KD 7S 3H");
    EXPECT_EQ(StartText(board), "4H 9C KD 7S 3H");
    EXPECT_EQ(Bonuses(board), (std::vector<int>{5, 0, 0, 0, 5}));
    EXPECT_FLOAT_EQ(evaluator.ExtraMultipliers().ExtraMultiplicator(), 0.0f);
  }
  // A firing carries the relic's position in the owned list, here 2, and there is one for each
  // evaluation rather than one for each heart.
  EXPECT_EQ(firings, (RelicFirings{{2, R::add_5_if_hearts, RelicFiring::Kind::HandEffect},
                                   {2, R::add_5_if_hearts, RelicFiring::Kind::HandEffect}}));
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "unknown"), 0);

  // A card's bonus never lists them, so a later withdrawal finds nothing either.
  CardBonus bonus;
  for (TypeRelic relic : unknown) bonus.SetExtraValue(5, relic);
  EXPECT_EQ(bonus.ExtraValue(), 0);
  EXPECT_EQ(bonus.Count(), 0);
  EXPECT_EQ(bonus.AmountOf(unknown[1]), 0);
  // Nor does a value running past the ace stop or wrap for them.
  HandCard ace = ParseCard("AS");
  RelicFirings overflow;
  // No owned relic handles values past the ace, so raising 14 by 3 leaves the card at the ace and
  // records no overflow.
  IncreaseValue(ace, 3, owned, &overflow);
  EXPECT_EQ(ace.value, kAceValue);
  EXPECT_TRUE(overflow.empty());
}

// KS raised by 2 would reach 15, and mayBeAceAndTwo stops it at the ace. The overflow is recorded
// while the card is being raised, so it comes before the hand effect of the relic that caused the
// raise, even though that effect is the reason for it.
TEST(HandRelics, ThreeOfOneSuitUnderTheAceRelic) {
  const std::vector<TypeRelic> owned = {R::mayBeAceAndTwo, R::add_2_if_3_oneSuite};
  ScoringContext context;
  context.ownedRelics = owned;
  RelicFirings firings;
  context.firings = &firings;
  Board board = ParseBoard("KS 9S 6H 2S 8H");
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, false, context);
  EXPECT_EQ(BoardText(board), "AS JS 6H 4S 8H");
  EXPECT_EQ(firings, (RelicFirings{{0, R::mayBeAceAndTwo, RelicFiring::Kind::ValueOverflow},
                                   {1, R::add_2_if_3_oneSuite, RelicFiring::Kind::HandEffect}}));
}

TEST(HandRelics, FourOfOneSuitComparesTheDealtSuit) {
  // The fourth card was dealt Clubs and a die made it Hearts: it is not turned back, so no flush.
  const std::vector<TypeRelic> owned = {R::setup_suite_if_need_1};
  ScoringContext context;
  context.ownedRelics = owned;
  Board board = ParseBoard("4C 9C 6C 2C KH");
  // Only the current suit changes, so startSuit stays Clubs as ParseCard set it. The fifth card is
  // then turned to Clubs to keep four clubs on the board with one heart left over, which is the
  // situation the relic looks for.
  board[2].cardSuit = CardSuit::Hearts;
  board[4].startSuit = CardSuit::Hearts;
  board[4].cardSuit = CardSuit::Clubs;
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, false, context);
  EXPECT_EQ(BoardText(board), "4C 9C 6H 2C KC");
  EXPECT_EQ(evaluator.Result().deckResult, DeckResult::None);
}

// The cards are logged after the relic has acted, so 9C already appears as 10_Clubs. The log uses
// plain numbers and full suit names, with the ace as 14.
TEST(HandRelics, FiringLogsTheRelicAndTheCards) {
  const std::vector<TypeRelic> owned = {R::add_1_if_clubs};
  LogLines log;
  ScoringContext context;
  context.ownedRelics = owned;
  context.log = log.Sink();
  Board board = ParseBoard("AH 2S 9C 3D 7H");
  HandEvaluator evaluator(kDistinctMultipliers);
  evaluator.Score(board, true, context);
  // ASSERT stops the test here when too few lines were logged, as indexing the vector past its end
  // below would be undefined.
  ASSERT_GE(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0], "SetupRelics");
  EXPECT_EQ(log.lines[1], "add_1_if_clubs");
  EXPECT_EQ(log.lines[2], "14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts");
}

TEST(HandRelics, TwoPairRelicLogsTheValuesFirst) {
  const std::vector<TypeRelic> owned = {R::add_x_if_two_pair};
  LogLines log;
  ScoringContext context;
  context.ownedRelics = owned;
  context.log = log.Sink();
  Board board = ParseBoard("10C 10D 6S 6H 2C");
  HandEvaluator evaluator(kDistinctMultipliers);
  // Calls the two steps directly instead of Score, so the log can be compared as a whole with only
  // the relic's own lines in it. The sort has to come first because the tests inside relics read
  // the sorted hand.
  evaluator.SortHand(board);
  evaluator.ApplyRelics(board, false, context);
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "VALUE 10", "VALUE 10", "VALUE 6", "VALUE 6", "VALUE 2", "Sort card 5", "Type 3",
                           "TwoPair True", "IsFullHouse False", "IsFourKinds False", "IsFiveKinds False",
                           "add_x_if_two_pair", "10_Clubs 10_Diamonds 6_Spades 6_Hearts 2_Clubs"}));
}

}  // namespace
