/*
 * Checks the rules that follow from the kind of a die alone: its mana cost, number and name,
 * whether it changes a value, and which suit it leaves. The loops turn plain numbers into
 * DiceType, so the order of the enumerators is itself under test. The last tests step through the
 * cycle of three neighbouring values, where RecentredCycle sets the base and AdvancedCycle moves
 * one click on from it.
 */
#include <gtest/gtest.h>

#include "Scripts/DiceRules.h"

namespace {

TEST(DiceRules, ManaCostByKind) {
  // 1 for the value kinds and the suit changers, 2 from the fixed suits to valuePlusMinus3, 3 for the last
  // two.
  const int kExpected[kDiceTypeCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 7};
  // The second argument is the cost to fall back on. Kind 29, none, has no cost of its own and so
  // gives the 7 passed in.
  for (int kind = 0; kind < kDiceTypeCount; ++kind) {
    EXPECT_EQ(ManaCostOf(static_cast<DiceType>(kind), 7), kExpected[kind])
        << DiceTypeName(static_cast<DiceType>(kind));
  }
  // Numbers outside the enumeration, above or below, also take the fallback and must not be used
  // as a table index.
  EXPECT_EQ(ManaCostOf(static_cast<DiceType>(42), 5), 5);
  EXPECT_EQ(ManaCostOf(static_cast<DiceType>(-1), 5), 5);
}

// These numbers are fixed: inserting or moving a kind would shift all later ones, and the cost
// table above with them.
TEST(DiceRules, KindsInStoredOrder) {
  EXPECT_EQ(static_cast<int>(DiceType::plus3), 18);
  EXPECT_EQ(static_cast<int>(DiceType::suitClubsHearts), 25);
  EXPECT_EQ(static_cast<int>(DiceType::none), 29);
  EXPECT_EQ(DiceTypeName(DiceType::heartsToDiamonds), "heartsToDiamonds");
  // One past the last kind, so it catches a bound that is off by one.
  EXPECT_EQ(DiceTypeName(static_cast<DiceType>(30)), "unknown");
}

TEST(DiceRules, OnlyFourKindsCarryANumber) {
  int valueKinds = 0;
  // Each true adds 1, so the sum is the number of value kinds.
  for (int kind = 0; kind < kDiceTypeCount; ++kind) valueKinds += IsValueKind(static_cast<DiceType>(kind));
  EXPECT_EQ(valueKinds, 4);
  EXPECT_TRUE(IsRaisingKind(DiceType::plus3));
  EXPECT_TRUE(IsLoweringKind(DiceType::minus3));
  // Its name speaks of a value, yet it does not count as a value kind.
  EXPECT_FALSE(IsValueKind(DiceType::valuePlusMinus3));
}

struct SuitCase {
  DiceType kind;
  CardSuit from;
  CardSuit to;
};

const SuitCase kChangers[] = {
    {DiceType::diamondsToSpades, CardSuit::Diamonds, CardSuit::Spades},
    {DiceType::diamondsToHearts, CardSuit::Diamonds, CardSuit::Hearts},
    {DiceType::diamondsToClubs, CardSuit::Diamonds, CardSuit::Clubs},
    {DiceType::spadesToHearts, CardSuit::Spades, CardSuit::Hearts},
    {DiceType::spadesToDiamonds, CardSuit::Spades, CardSuit::Diamonds},
    {DiceType::spadesToClubs, CardSuit::Spades, CardSuit::Clubs},
    {DiceType::heartsToSpades, CardSuit::Hearts, CardSuit::Spades},
    {DiceType::heartsToDiamonds, CardSuit::Hearts, CardSuit::Diamonds},
    {DiceType::heartsToClubs, CardSuit::Hearts, CardSuit::Clubs},
    {DiceType::clubsToDiamonds, CardSuit::Clubs, CardSuit::Diamonds},
    {DiceType::clubsToSpades, CardSuit::Clubs, CardSuit::Spades},
    {DiceType::clubsToHearts, CardSuit::Clubs, CardSuit::Hearts},
};

TEST(DiceRules, ChangersActOnlyOnTheirSourceSuit) {
  for (const SuitCase& changer : kChangers) {
    for (int suit = 0; suit < kDealtSuitCount; ++suit) {
      const CardSuit current = static_cast<CardSuit>(suit);
      // On the other three suits a changer gives back the current suit, not an empty result.
      EXPECT_EQ(SuitAfterDie(changer.kind, current), current == changer.from ? changer.to : current)
          << DiceTypeName(changer.kind) << " on " << CardSuitName(current);
    }
  }
}

TEST(DiceRules, FixedSuitsActOnAnyCard) {
  const std::pair<DiceType, CardSuit> kFixed[] = {{DiceType::suitDiamonds, CardSuit::Diamonds},
                                                  {DiceType::suitSpades, CardSuit::Spades},
                                                  {DiceType::suitHearts, CardSuit::Hearts},
                                                  {DiceType::suitClubs, CardSuit::Clubs}};
  for (const auto& [kind, suit] : kFixed) {
    for (int current = 0; current < kDealtSuitCount; ++current) {
      EXPECT_EQ(SuitAfterDie(kind, static_cast<CardSuit>(current)), suit);
    }
  }
  // An empty result means that the die has no say over the suit. That differs from a changer that
  // did not match, which returns the suit unchanged.
  for (DiceType kind : {DiceType::plus, DiceType::suitDiamondsSpades, DiceType::suitAll, DiceType::none}) {
    EXPECT_EQ(SuitAfterDie(kind, CardSuit::Hearts), std::nullopt);
  }
}

TEST(DiceRules, ThreeValueCycle) {
  // A plus3 of value 3 shows 2, 3, 4; three clicks show centres 2, 4, 3.
  DiceValueCycle cycle = RecentredCycle({0, 3, 0, 0, 0});
  EXPECT_EQ((std::array{cycle.leftValue, cycle.value, cycle.rightValue}), (std::array{2, 3, 4}));
  // Each row holds step, centre, left, right. With base 3 the centre is 3 - 1 = 2 at step 1, 3 + 1
  // = 4 at step 2 and 3 again at step 0; the sides show the two values left over.
  const std::array<std::array<int, 4>, 3> kClicks = {{{1, 2, 3, 4}, {2, 4, 2, 3}, {0, 3, 4, 2}}};
  for (const auto& [step, value, left, right] : kClicks) {
    cycle = AdvancedCycle(cycle);
    EXPECT_EQ((std::array{cycle.cycleStep, cycle.value, cycle.leftValue, cycle.rightValue}),
              (std::array{step, value, left, right}));
  }
}

TEST(DiceRules, RefreshKeepsTheStep) {
  DiceValueCycle cycle = AdvancedCycle(RecentredCycle({0, 3, 0, 0, 0}));
  ASSERT_EQ(cycle.value, 2);
  // Recentring at step 1 makes the shown 2 the new base and keeps the step. The next click
  // therefore gives 2 + 1 = 3, where the old base would have given 4.
  cycle = RecentredCycle(cycle);
  EXPECT_EQ(cycle.cycleStep, 1);
  EXPECT_EQ(cycle.baseValue, 2);
  cycle = AdvancedCycle(cycle);
  EXPECT_EQ(cycle.cycleStep, 2);
  EXPECT_EQ(cycle.value, 3);
}

TEST(DiceRules, UnknownStepChangesNothing) {
  // Step 5 lies outside the cycle of 0, 1 and 2, so a click must leave both step and value alone.
  const DiceValueCycle odd{5, 4, 4, 3, 5};
  const DiceValueCycle after = AdvancedCycle(odd);
  EXPECT_EQ(after.cycleStep, 5);
  EXPECT_EQ(after.value, 4);
}

}  // namespace
