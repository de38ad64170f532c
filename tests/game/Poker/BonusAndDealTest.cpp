/*
 * Checks the bonuses that relics put on a card or a hand, the record of cards already dealt, and
 * the random deal that ties them together. Both bonus lists keep one amount per relic, so an
 * amount can be withdrawn later by naming the relic. DealRandom draws a value and a suit, asks the
 * record whether to draw again, then writes the accepted card to both the hand card and the
 * record.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PokerTestSupport.h"
#include "Scripts/Poker/DealtCards.h"
#include "Scripts/Poker/MultiplierBonus.h"

using namespace poker_test;

namespace {

TEST(CardBonus, EachRelicGivesOnceAndWithdraws) {
  CardBonus bonus;
  // The first amount from a relic stands: 5, 5 and 9 from the same relic still give 5.
  bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  bonus.SetExtraValue(9, TypeRelic::add_5_if_hearts);
  EXPECT_EQ(bonus.ExtraValue(), 5);
  bonus.SetExtraValue(13, TypeRelic::add_x_if_king);
  // A negative amount is not taken, so the sum is 5 + 13 = 18. An amount of 0 withdraws what the
  // relic gave, which leaves 13.
  bonus.SetExtraValue(-3, TypeRelic::add_1_per_relics);
  EXPECT_EQ(bonus.ExtraValue(), 18);
  EXPECT_TRUE(bonus.ShowsBadge());
  bonus.SetExtraValue(0, TypeRelic::add_5_if_hearts);
  EXPECT_EQ(bonus.ExtraValue(), 13);
  ASSERT_EQ(bonus.Count(), 1);
  EXPECT_EQ(bonus.RelicAt(0), TypeRelic::add_x_if_king);
  bonus.SetExtraValue(0, TypeRelic::add_x_if_king);
  // Withdrawing a relic that no longer gives anything must change nothing.
  bonus.SetExtraValue(0, TypeRelic::add_x_if_king);
  EXPECT_EQ(bonus.ExtraValue(), 0);
  EXPECT_FALSE(bonus.ShowsBadge());
}

TEST(CardBonus, HugeAmountsDoNotOverflow) {
  CardBonus bonus;
  bonus.SetExtraValue(std::numeric_limits<int>::max(), TypeRelic::add_1_per_relics);
  bonus.SetExtraValue(std::numeric_limits<int>::max(), TypeRelic::add_5_if_hearts);
  EXPECT_EQ(bonus.ExtraValue(), std::numeric_limits<int>::max());
  // The sum is held at the largest int while each amount is kept apart. Subtracting from the held
  // sum would give 0 here, but the other relic's amount is still there in full.
  bonus.SetExtraValue(0, TypeRelic::add_1_per_relics);
  EXPECT_EQ(bonus.ExtraValue(), std::numeric_limits<int>::max());
}

TEST(MultiplierBonus, SumsInSinglePrecisionAndWithdraws) {
  MultiplierBonus bonus;
  bonus.SetExtraMultiplier(1.5f, TypeRelic::add_multiplicator_if_diamond_flash);
  bonus.SetExtraMultiplier(2.0f, TypeRelic::add_2_if_4_suits);
  bonus.SetExtraMultiplier(7.0f, TypeRelic::add_2_if_4_suits);
  EXPECT_FLOAT_EQ(bonus.ExtraMultiplicator(), 3.5f);
  bonus.SetExtraMultiplier(0.0f, TypeRelic::add_multiplicator_if_diamond_flash);
  EXPECT_FLOAT_EQ(bonus.ExtraMultiplicator(), 2.0f);
  EXPECT_TRUE(bonus.ShowsBadge());
  // Four SetExtraMultiplier calls were made, the ignored 7.0 among them. Clearing empties the list
  // but leaves the revision at 4, so code that watches only the revision does not notice a clear.
  EXPECT_EQ(bonus.Revision(), 4u);
  bonus.ClearExtraMultipliers();
  EXPECT_EQ(bonus.Revision(), 4u);
  EXPECT_EQ(bonus.Count(), 0);
  EXPECT_FALSE(bonus.ShowsBadge());
}

TEST(DealtCards, ValuesAndSuitsAreSearchedApart) {
  DealtCards record;
  record.RecordDealtCard(7, CardSuit::Hearts);
  EXPECT_TRUE(record.IsDealtBefore(7, CardSuit::Hearts));
  EXPECT_FALSE(record.IsDealtBefore(7, CardSuit::Spades));
  EXPECT_FALSE(record.IsDealtBefore(9, CardSuit::Hearts));
  record.RecordDealtCard(9, CardSuit::Spades);
  // Seven and Spades were both dealt, though never together.
  EXPECT_TRUE(record.IsDealtBefore(7, CardSuit::Spades));
  record.ClearDealtCards();
  EXPECT_FALSE(record.IsDealtBefore(7, CardSuit::Hearts));
}

TEST(DealtCards, DrawsValueThenSuitAndRedrawsRepeats) {
  DealtCards record;
  record.RecordDealtCard(7, CardSuit::Hearts);
  record.RecordDealtCard(9, CardSuit::Spades);
  // 7 of Spades counts as dealt, 9 of Hearts too; 8 of Spades is new.
  ScriptedRandom random{{7, static_cast<int>(CardSuit::Spades), 9, static_cast<int>(CardSuit::Hearts), 8,
                         static_cast<int>(CardSuit::Spades)},
                        {}};
  HandCard card;
  // Leftovers from an earlier card, put here to show that a new deal removes both the bonus and
  // the flag.
  card.bonus.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  card.raisedByThreeOfOneSuit = true;
  DealRandom(card, record, {}, random.Source());
  EXPECT_EQ(CardText(card.value, card.cardSuit), "8S");
  EXPECT_EQ(StartText(Board{card, card, card, card, card}).substr(0, 2), "8S");
  EXPECT_EQ(card.bonus.ExtraValue(), 0);
  EXPECT_FALSE(card.raisedByThreeOfOneSuit);
  // The ranges fit an exclusive upper end: values 2 to 14, with the ace as 14, and suits 0 to 3.
  EXPECT_EQ(random.ranges.front(), std::make_pair(2, 15));
  EXPECT_EQ(random.ranges[1], std::make_pair(0, 4));
  // Only the accepted 8 is added; the rejected draws of 7 and 9 leave no trace.
  EXPECT_EQ(record.CreatingCardsValue(), (std::vector<int>{7, 9, 8}));
}

TEST(DealtCards, SameCardsRelicKeepsTheFirstDraw) {
  DealtCards record;
  record.RecordDealtCard(7, CardSuit::Hearts);
  ScriptedRandom random{{7, static_cast<int>(CardSuit::Hearts)}, {}};
  HandCard card;
  // The deciding relic stands second, so a check of the first owned relic alone would miss it. The
  // repeated 7 of Hearts is then accepted at once and recorded a second time.
  const std::vector<TypeRelic> owned = {TypeRelic::maxCountMana, TypeRelic::same_cards_on_field};
  DealRandom(card, record, owned, random.Source());
  EXPECT_EQ(CardText(card.value, card.cardSuit), "7H");
  EXPECT_EQ(record.CreatingCardsValue().size(), 2u);
}

TEST(DealtCards, RecordHoldingEveryCardDoesNotHang) {
  DealtCards record;
  // Thirteen records are enough: they hold every value and, through value % 4, every suit, so each
  // of the 52 cards counts as dealt. The first draw must then be accepted, or the redrawing would
  // never end.
  for (int value = 2; value <= 14; ++value) record.RecordDealtCard(value, static_cast<CardSuit>(value % 4));
  ScriptedRandom random{{5, 1}, {}};
  HandCard card;
  DealRandom(card, record, {}, random.Source());
  EXPECT_EQ(CardText(card.value, card.cardSuit), "5D");
}

TEST(HandCard, LogLineOfTheFiveCards) {
  EXPECT_EQ(FormatCards(ParseBoard("AH 2S 10C 3D 7H")), "14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts");
}

}  // namespace
