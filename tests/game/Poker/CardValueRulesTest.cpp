/*
 * Checks how raising, lowering and dice change a card, and how two ace relics settle a value that
 * would leave the range from 2 to 14, the ace. One table calls IncreaseValue and DecreaseValue
 * directly and also looks at the relic firings they report. The other runs ApplyDice, which goes
 * back to the dealt card and then lets the dice act one after another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "PokerTestSupport.h"
#include "Scripts/Poker/CardValueRules.h"

using namespace poker_test;

namespace {

// Holds the value at the end it would pass: 13 + 2 gives 14, and 2 - 1 stays 2.
constexpr TypeRelic kStop = TypeRelic::mayBeAceAndTwo;
// Carries on at the other end, so 2 follows 14. For 14 + 16 = 30, taking off the lowest value
// leaves 28, the remainder by 13 is 2, and adding 2 back gives 4.
constexpr TypeRelic kRunOn = TypeRelic::mayBeMoreAceAndLessTwo;

struct OverflowCase {
  int value;
  int change;  // positive raises, negative lowers
  std::vector<TypeRelic> owned;
  int expected;
  // A relic fires only when the value would leave the range: 12 + 2 lands on the ace by itself and
  // reports nothing.
  int firings;
};

// With neither relic, a change that goes too far is dropped whole: 13 + 2 stays 13 and does not
// stop at 14.
const OverflowCase kOverflow[] = {
    {13, 2, {}, 13, 0},
    {13, 2, {kRunOn}, 2, 1},
    {13, 2, {kStop}, 14, 1},
    // With both, the later one in the list decides; both fire.
    {13, 2, {kStop, kRunOn}, 2, 2},
    {13, 2, {kRunOn, kStop}, 14, 2},
    {12, 2, {kStop}, 14, 0},
    {14, 1, {kRunOn}, 2, 1},
    {14, 13, {kRunOn}, 14, 1},
    // Far past the ace the value keeps running around the thirteen values.
    {14, 16, {kRunOn}, 4, 1},
    {3, -2, {kRunOn}, 14, 1},
    {2, -1, {kRunOn}, 14, 1},
    {2, -2, {kRunOn}, 13, 1},
    {3, -2, {kStop}, 2, 1},
    {2, -1, {kStop}, 2, 1},
    {3, -2, {}, 3, 0},
    {2, -16, {kRunOn}, 12, 1},
    {5, -3, {kRunOn}, 2, 0},
    // Relics that are not ace relics do nothing here.
    {13, 2, {TypeRelic::add_1_if_clubs}, 13, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << c.value << (c.change >= 0 ? " + " : " - ") << std::abs(c.change) << " with " << c.owned.size()
      << " relics";
}

class OverflowTable : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTable, AceRelicsDecide) {
  const OverflowCase& expected = GetParam();
  HandCard card = ParseCard(std::to_string(expected.value) + "H");
  RelicFirings firings;
  if (expected.change >= 0) {
    IncreaseValue(card, expected.change, expected.owned, &firings);
  } else {
    // DecreaseValue takes the amount as a positive number, so the sign is turned here.
    DecreaseValue(card, -expected.change, expected.owned, &firings);
  }
  EXPECT_EQ(card.value, expected.expected);
  ASSERT_EQ(static_cast<int>(firings.size()), expected.firings);
  for (const RelicFiring& firing : firings) {
    EXPECT_EQ(firing.kind, RelicFiring::Kind::ValueOverflow);
    // The reported index must point at the firing relic in the caller's own list, which matters
    // when both ace relics are owned.
    EXPECT_EQ(expected.owned[firing.ownedIndex], firing.relic);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, OverflowTable, testing::ValuesIn(kOverflow));

struct DiceCase {
  const char* card;
  std::vector<DieOnCard> dice;  // cell order
  std::vector<TypeRelic> owned;
  bool locked;
  const char* expected;
};

// The number on a die is the amount, also for plus3: 7 with a 4 gives 11, the jack. Order matters
// for suits: 5D through diamondsToClubs and then clubsToHearts ends as hearts, while in reverse
// clubsToHearts finds a diamond, does nothing, and the card ends as clubs. Kinds with no effect
// here, and unknown numbers such as 77, leave the card as dealt.
const DiceCase kDice[] = {
    {"KH", {{DiceType::plus, 2}}, {}, false, "KH"},
    {"KH", {{DiceType::plus, 2}}, {kRunOn}, false, "2H"},
    {"KH", {{DiceType::plus, 2}}, {kStop}, false, "AH"},
    {"QH", {{DiceType::plus, 2}}, {}, false, "AH"},
    {"3H", {{DiceType::minus, 2}}, {kRunOn}, false, "AH"},
    {"2H", {{DiceType::minus, 1}}, {kRunOn}, false, "AH"},
    {"3H", {{DiceType::minus, 2}}, {kStop}, false, "2H"},
    {"7H", {{DiceType::plus3, 4}}, {}, false, "JH"},
    {"7H", {{DiceType::minus3, 2}}, {}, false, "5H"},
    {"7H", {{DiceType::plus, 2}, {DiceType::minus, 5}}, {}, false, "4H"},
    {"5D", {{DiceType::diamondsToClubs, 0}, {DiceType::clubsToHearts, 0}}, {}, false, "5H"},
    {"5D", {{DiceType::clubsToHearts, 0}, {DiceType::diamondsToClubs, 0}}, {}, false, "5C"},
    {"5H", {{DiceType::suitSpades, 0}, {DiceType::spadesToHearts, 0}}, {}, false, "5H"},
    {"5D", {{DiceType::spadesToHearts, 0}, {DiceType::suitSpades, 0}}, {}, false, "5S"},
    {"5D", {{DiceType::suitClubs, 0}}, {}, true, "5D"},
    {"5D", {{DiceType::plus, 3}}, {}, true, "5D"},
    {"7H",
     {{DiceType::suitAll, 5}, {DiceType::duplicateValue, 5}, {DiceType::valuePlusMinus3, 5}},
     {},
     false,
     "7H"},
    {"7H", {{DiceType::suitDiamondsSpades, 0}, {DiceType::none, 3}}, {}, false, "7H"},
    {"7H", {{static_cast<DiceType>(77), 3}}, {}, false, "7H"},
};

void PrintTo(const DiceCase& c, std::ostream* os) {
  *os << c.card << " with " << c.dice.size() << " dice";
}

class DiceTable : public testing::TestWithParam<DiceCase> {};

TEST_P(DiceTable, DiceActInCellOrder) {
  const DiceCase& expected = GetParam();
  HandCard card = ParseCard(expected.card);
  // A locked card ignores value dice and suit dice alike.
  card.isCanChange = !expected.locked;
  ApplyDice(card, expected.dice, expected.owned, nullptr);
  EXPECT_EQ(CardText(card.value, card.cardSuit), expected.expected);
}

INSTANTIATE_TEST_SUITE_P(Dice, DiceTable, testing::ValuesIn(kDice));

TEST(ApplyDice, StartsAgainFromTheDealtCard) {
  HandCard card = ParseCard("5D");
  // Value and suit now differ from the dealt 5D, as after an earlier pass. They and the flag must
  // be reset, but the bonus stays, unlike in a new deal.
  card.value = 9;
  card.cardSuit = CardSuit::Clubs;
  card.raisedByThreeOfOneSuit = true;
  card.bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  ApplyDice(card, {}, {}, nullptr);
  EXPECT_EQ(CardText(card.value, card.cardSuit), "5D");
  EXPECT_FALSE(card.raisedByThreeOfOneSuit);
  EXPECT_EQ(card.bonus.ExtraValue(), 5);
}

TEST(ApplyDice, DamagedDieValuesStayWithinInt) {
  HandCard card = ParseCard("5D");
  const std::vector<DieOnCard> dice = {{DiceType::minus, std::numeric_limits<int>::max()},
                                       {DiceType::plus, std::numeric_limits<int>::min()},
                                       {DiceType::plus, std::numeric_limits<int>::min()}};
  // Adding the smallest int twice would fall below the int range, so the sum is held at that
  // limit. Although the relic that carries on is owned, a negative amount on a raising die is not
  // brought back into 2 to 14.
  ApplyDice(card, dice, std::vector<TypeRelic>{kRunOn}, nullptr);
  EXPECT_EQ(card.value, std::numeric_limits<int>::min());
}

}  // namespace
