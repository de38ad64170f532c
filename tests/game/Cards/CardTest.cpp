/*
 * Checks the single card: how it is dealt, how dice change it, how relic bonuses add up, and how
 * its face dissolves from one picture to the next. A card keeps a dealt value and suit beside the
 * current ones; ApplyDice rebuilds the current pair from the dealt pair and the dice in its cells,
 * then starts a flip if the face to show has changed. Random draws are scripted where a test needs
 * a known deal. Flips run on simulated time, so the tests step through them in fractions of a
 * second and look at the sprite and the dissolve amount.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "Scripts/Help/StoredKeys.h"

using namespace engine;
using cards_test::FaceOf;
using cards_test::HandScene;
using cards_test::Options;

namespace {

// Read from the card's own copy of the material: 0 is fully dissolved, and kDissolveShown is where
// a finished flip ends.
float Dissolve(const Card& card) {
  return card.dissapearMaterialTemp->GetFloat(MaterialProperties::kDissolve);
}

Color BackTint(const Card& card) {
  return card.backMaterialTemp->GetColor(MaterialProperties::kTint);
}

TEST(CardSetUp, EachCardDissolvesItsOwnCopiesOfTheMaterialsAndDealsItselfAtCreation) {
  HandScene scene(Options().BeforeBuild([] {
    // Draws come in pairs, value then suit, with 0 to 3 for hearts, diamonds, spades and clubs.
    // These are seven pairs for five cards, as two are refused. They must be queued before the
    // build because the cards deal themselves when they are created.
    Random::ScriptInts({7, 0, 9, 2, 7, 2, 9, 0, 5, 1, 3, 3, 13, 1});
  }));
  Card& first = scene.CardAt(0);
  ASSERT_TRUE(first.dissapearMaterialTemp);
  EXPECT_NE(first.dissapearMaterialTemp, first.dissapearMaterial);
  // With a shared material, dissolving one card would dissolve its neighbours too.
  EXPECT_NE(first.dissapearMaterialTemp, scene.CardAt(1).dissapearMaterialTemp);
  EXPECT_EQ(first.dissapearMaterialTemp->name, "dissapear");
  EXPECT_EQ(scene.cards[0].face->material, first.dissapearMaterialTemp);
  EXPECT_EQ(scene.cards[0].back->material, first.backMaterialTemp);
  EXPECT_FLOAT_EQ(Dissolve(first), 0);
  EXPECT_EQ(BackTint(first), (Color{0.75f, 0.75f, 0.75f, 1}));

  // 7 of Hearts and 9 of Spades; then 7 of Spades and 9 of Hearts count as dealt (value and suit each seen,
  // with other partners) and are drawn again.
  struct Dealt {
    int value;
    CardSuit suit;
  };
  const Dealt expected[] = {{7, CardSuit::Hearts},
                            {9, CardSuit::Spades},
                            {5, CardSuit::Diamonds},
                            {3, CardSuit::Clubs},
                            {13, CardSuit::Diamonds}};
  // The last card shows that one repeat is allowed: diamonds were already dealt with the 5, but 13
  // is new, so the 13 of Diamonds stands.
  for (int i = 0; i < kHandSize; ++i) {
    EXPECT_EQ(scene.CardAt(i).value, expected[i].value) << i;
    EXPECT_EQ(scene.CardAt(i).cardSuit, expected[i].suit) << i;
    EXPECT_EQ(scene.CardAt(i).startValue, expected[i].value) << i;
    EXPECT_EQ(scene.CardAt(i).startSuit, expected[i].suit) << i;
  }
  // Refused draws leave no trace in the record.
  EXPECT_EQ(scene.evaluator->creatingCardsValue(), (std::vector<int>{7, 9, 5, 3, 13}));
  // All fourteen numbers were taken, so the two refused pairs really were drawn and replaced.
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST(CardDeal, ANewDealStartsFromAnEmptyRecordAndClearsTheBonus) {
  HandScene scene;
  Card& card = scene.CardAt(2);
  card.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  ASSERT_TRUE(scene.cards[2].badge->activeSelf());
  // Removes the five cards dealt during the build; left in the record they could cause either
  // scripted draw to be refused.
  scene.evaluator->ClearDealtCards();
  scene.evaluator->RecordDealtCard(7, CardSuit::Hearts);
  Random::ScriptInts({7, 1, 8, 1});  // 7 of Diamonds: 7 was dealt, Diamonds was not
  card.DealRandom();
  EXPECT_EQ(card.value, 7);
  EXPECT_EQ(card.cardSuit, CardSuit::Diamonds);
  card.DealRandom();  // 8 of Diamonds: 8 was not dealt yet
  EXPECT_EQ(card.value, 8);
  // The bonus of 5 set above belonged to the old card and goes with it, badge included.
  EXPECT_EQ(card.ExtraValue(), 0);
  EXPECT_FALSE(scene.cards[2].badge->activeSelf());
  EXPECT_EQ(scene.cards[2].badgeText->text, "+0");
  EXPECT_EQ(scene.evaluator->creatingCardsValue(), (std::vector<int>{7, 7, 8}));
  EXPECT_EQ(scene.evaluator->creatingCardsSuite(),
            (std::vector<CardSuit>{CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Diamonds}));
}

// Normally the second 10 of Clubs would be refused, as both value and suit were dealt. The relic
// lifts that rule, so two pairs are enough for two cards. It is second in the list, so finding it
// cannot depend on being the first relic.
TEST(CardDeal, WithSameCardsOnFieldTheFirstDrawStands) {
  HandScene scene(Options().Relics({TypeRelic::add_1_if_clubs, TypeRelic::same_cards_on_field}));
  scene.evaluator->ClearDealtCards();
  Random::ScriptInts({10, 3, 10, 3});
  scene.CardAt(0).DealRandom();
  scene.CardAt(1).DealRandom();
  EXPECT_EQ(scene.CardAt(1).value, 10);
  EXPECT_EQ(scene.CardAt(1).cardSuit, CardSuit::Clubs);
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST(CardDice, DiceApplyInCellOrderOnTheDealtCard) {
  struct Case {
    int value;
    CardSuit suit;
    DiceType first;
    int firstValue;
    DiceType second;
    int secondValue;
    std::vector<TypeRelic> relics;
    int valueAfter;
    CardSuit suitAfter;
  };
  // The highest card is 14. From 13, a plus 2 would reach 15: with no relic the die has no effect,
  // one ace relic goes round to 2, the other stops at 14. Downwards, 3 - 2 = 1 goes round to 14.
  // The suit pairs show the order of cells: diamonds to clubs to hearts ends on hearts, while in
  // reverse the first die finds no club to change and the card ends on clubs. Last, 5 + 3 - 1 = 7.
  const std::vector<Case> cases = {
      {13, CardSuit::Hearts, DiceType::plus, 2, DiceType::none, 0, {}, 13, CardSuit::Hearts},
      {13,
       CardSuit::Hearts,
       DiceType::plus,
       2,
       DiceType::none,
       0,
       {TypeRelic::mayBeMoreAceAndLessTwo},
       2,
       CardSuit::Hearts},
      {13,
       CardSuit::Hearts,
       DiceType::plus,
       2,
       DiceType::none,
       0,
       {TypeRelic::mayBeAceAndTwo},
       14,
       CardSuit::Hearts},
      {3,
       CardSuit::Hearts,
       DiceType::minus,
       2,
       DiceType::none,
       0,
       {TypeRelic::mayBeMoreAceAndLessTwo},
       14,
       CardSuit::Hearts},
      {12, CardSuit::Hearts, DiceType::plus, 2, DiceType::none, 0, {}, 14, CardSuit::Hearts},
      {5,
       CardSuit::Diamonds,
       DiceType::diamondsToClubs,
       0,
       DiceType::clubsToHearts,
       0,
       {},
       5,
       CardSuit::Hearts},
      {5,
       CardSuit::Diamonds,
       DiceType::clubsToHearts,
       0,
       DiceType::diamondsToClubs,
       0,
       {},
       5,
       CardSuit::Clubs},
      {5, CardSuit::Diamonds, DiceType::plus3, 3, DiceType::minus, 1, {}, 7, CardSuit::Diamonds},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    HandScene scene(Options().Relics(c.relics));
    Card& card = scene.CardAt(0);
    // The dealt fields are set and not the current ones, because ApplyDice starts from them.
    card.startValue = c.value;
    card.startSuit = c.suit;
    scene.PutDie(0, 0, c.first, c.firstValue);
    scene.PutDie(0, 1, c.second, c.secondValue);
    card.ApplyDice();
    EXPECT_EQ(card.value, c.valueAfter) << "case " << i;
    EXPECT_EQ(card.cardSuit, c.suitAfter) << "case " << i;
    // Dice must leave the dealt value alone, or applying them again would add up.
    EXPECT_EQ(card.startValue, c.value) << "case " << i;
  }
}

// First the lock: both dice lie in the cells, yet the card stays the 6 of Hearts. Then the card is
// unlocked and the second die destroyed: the suit die in cell 0 still works, and the missing plus
// 3 leaves the value at 6 instead of 9.
TEST(CardDice, ALockedCardKeepsItsDealtCardAndAnEmptiedCellIsSkipped) {
  HandScene scene;
  Card& card = scene.CardAt(1);
  card.startValue = 6;
  card.startSuit = CardSuit::Hearts;
  scene.PutDie(1, 0, DiceType::suitClubs, 0);
  Dice& lifted = scene.PutDie(1, 1, DiceType::plus, 3);
  card.isCanChange = false;
  card.ApplyDice();
  EXPECT_EQ(card.value, 6);
  EXPECT_EQ(card.cardSuit, CardSuit::Hearts);
  card.isCanChange = true;
  Destroy(lifted.gameObject());
  card.ApplyDice();
  EXPECT_EQ(card.value, 6);
  EXPECT_EQ(card.cardSuit, CardSuit::Clubs);
}

// 13 + 2 passes the ace, which the relic at index 1 catches; its icon is punched, while the hearts
// relic beside it has no part in this and stays still.
TEST(CardDice, AnAceRelicThatCatchesAnOverflowPunchesItsIconFromRest) {
  HandScene scene(Options().Relics({TypeRelic::add_5_if_hearts, TypeRelic::mayBeMoreAceAndLessTwo}));
  Transform& icon = scene.icons[1]->transform();
  Card& card = scene.CardAt(0);
  card.startValue = 13;
  scene.PutDie(0, 0, DiceType::plus, 2);
  card.ApplyDice();
  scene.game.test.Frames(3);
  EXPECT_NE(icon.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(icon.localScale.z, 1.0f);  // the punch leaves depth alone
  // A second overflow in the middle of the punch starts the new punch from the rest scale.
  card.ApplyDice();
  // Had the second punch taken the half-punched scale as its rest, the icon would end at a size
  // other than 1.
  scene.game.test.Seconds(0.55);
  EXPECT_FLOAT_EQ(icon.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(icon.localScale.y, 1.0f);
  EXPECT_FLOAT_EQ(scene.icons[0]->transform().localScale.x, 1.0f);
}

// Bonuses are kept per relic. Setting 5 twice for the same relic still counts 5, and the king
// relic's 13 brings the sum to 18. A zero takes back that relic's share alone, and the badge goes
// once nothing is left.
TEST(CardBonusBadge, ARelicBonusCountsOnceAndIsWithdrawnByZero) {
  HandScene scene;
  Card& card = scene.CardAt(3);
  card.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  card.SetExtraValue(5, TypeRelic::add_5_if_hearts);
  card.SetExtraValue(13, TypeRelic::add_x_if_king);
  EXPECT_EQ(card.ExtraValue(), 18);
  EXPECT_EQ(scene.cards[3].badgeText->text, "+18");
  EXPECT_TRUE(scene.cards[3].badge->activeSelf());
  card.SetExtraValue(0, TypeRelic::add_5_if_hearts);
  card.SetExtraValue(0, TypeRelic::add_x_if_king);
  EXPECT_EQ(card.ExtraValue(), 0);
  EXPECT_FALSE(scene.cards[3].badge->activeSelf());
}

// The face: 0.4 s (2 x timeScale) dissolving away, the new face, 0.4 s dissolving in.
struct CardFace : ::testing::Test {
  // A fresh scene for each test, since the test framework makes a new fixture object every time.
  HandScene scene;
  Card* card = nullptr;

  // Sets the dealt card without applying it, so no face is showing when a test begins and its
  // first ApplyDice starts a flip.
  void SetUp() override {
    card = &scene.CardAt(0);
    card->startValue = 5;
    card->startSuit = CardSuit::Hearts;
  }
};

// The return value of ApplyDice tells whether a flip was started. The times checked are 0.2 s,
// still in the first half with the old empty face; 0.42 s, just past the change of sprite; and
// 0.87 s, past the end at 0.8 s.
TEST_F(CardFace, AChangedFaceDissolvesOutTurnsAndDissolvesIn) {
  EXPECT_TRUE(card->ApplyDice());
  scene.game.test.Seconds(0.2);
  EXPECT_GT(Dissolve(*card), -0.001f);
  EXPECT_EQ(scene.cards[0].face->sprite, "");
  scene.game.test.Seconds(0.22);
  EXPECT_EQ(scene.cards[0].face->sprite, FaceOf(5));
  EXPECT_EQ(scene.cards[0].face->color, cards_test::kHeartsTint);
  scene.game.test.Seconds(0.45);
  EXPECT_FLOAT_EQ(Dissolve(*card), MaterialProperties::kDissolveShown);
  // The same face again does not flip.
  EXPECT_FALSE(card->ApplyDice());
}

// The fixture gives all suits the same sprite for a value, so the tint is the one thing that
// changes here. Comparing sprites alone would miss the flip.
TEST_F(CardFace, ATintOfAnotherSuitIsAnotherFace) {
  card->ApplyDice();
  scene.game.test.Seconds(1);
  card->startSuit = CardSuit::Clubs;
  EXPECT_TRUE(card->ApplyDice());
  scene.game.test.Seconds(1);
  EXPECT_EQ(scene.cards[0].face->sprite, FaceOf(5));
  EXPECT_EQ(scene.cards[0].face->color, cards_test::kClubsTint);
}

TEST_F(CardFace, AChangeUndoneWithinAFlipEndsOnTheRightFace) {
  card->ApplyDice();
  scene.game.test.Seconds(1);
  Dice& die = scene.PutDie(0, 0, DiceType::plus, 2);
  EXPECT_TRUE(card->ApplyDice());  // towards the 7
  // Still within the first 0.4 s, so the sprite has not been changed to the 7 yet.
  scene.game.test.Seconds(0.15);
  Destroy(die.gameObject());
  // The 5 is still on screen, but the 7 is on its way: back to the 5 is a flip of its own.
  EXPECT_TRUE(card->ApplyDice());
  EXPECT_EQ(card->TargetFaceSprite(), FaceOf(5));
  scene.game.test.Seconds(1.2);
  EXPECT_EQ(scene.cards[0].face->sprite, FaceOf(5));
  EXPECT_FLOAT_EQ(Dissolve(*card), MaterialProperties::kDissolveShown);
}

// Three flips start 0.1 s apart, towards 5, 9 and 11. The earlier ones must neither set their
// sprite late nor leave the dissolve at a halfway amount.
TEST_F(CardFace, OverlappingFlipsEndOnTheLastOneStarted) {
  card->ApplyDice();
  scene.game.test.Seconds(0.1);
  card->startValue = 9;
  card->ApplyDice();
  scene.game.test.Seconds(0.1);
  card->startValue = 11;
  card->ApplyDice();
  scene.game.test.Seconds(1.2);
  EXPECT_EQ(scene.cards[0].face->sprite, FaceOf(11));
  EXPECT_FLOAT_EQ(Dissolve(*card), MaterialProperties::kDissolveShown);
}

TEST_F(CardFace, HideFaceClearsTheFaceAtOnceAndAFlipUnderWayDoesNotBringItBack) {
  card->ApplyDice();
  scene.game.test.Seconds(0.2);
  card->HideFace();
  EXPECT_EQ(scene.cards[0].face->sprite, "");
  EXPECT_FLOAT_EQ(Dissolve(*card), 0);
  // Longer than the whole flip, so a flip that had kept running would have put the 5 back by now.
  scene.game.test.Seconds(1);
  EXPECT_EQ(scene.cards[0].face->sprite, "");
  EXPECT_FLOAT_EQ(Dissolve(*card), 0);
  // Shown again by the next change.
  EXPECT_TRUE(card->ApplyDice());
}

// In the shop, chest and question levels a card takes its value but starts no flip. In a boss
// fight faces are allowed, and then the card itself decides: 15 lies above the ace, and the suit
// Any is refused as well.
TEST(CardFaceDeclines, NoFaceOutsideAFightOrForAValueOrSuitItCannotShow) {
  for (auto level :
       {MovingDice::TypeLevel::shop, MovingDice::TypeLevel::chest, MovingDice::TypeLevel::question}) {
    HandScene scene(Options().Level(level));
    scene.CardAt(0).startValue = 5;
    EXPECT_FALSE(scene.CardAt(0).ApplyDice());
    scene.game.test.Seconds(1);
    EXPECT_EQ(scene.cards[0].face->sprite, "");
  }
  HandScene scene(Options().Level(MovingDice::TypeLevel::boss));
  Card& card = scene.CardAt(0);
  // Current fields are written and RefreshFace is called directly, because ApplyDice would first
  // overwrite them from the dealt card.
  card.value = 15;
  EXPECT_FALSE(card.RefreshFace());
  card.value = 10;
  card.cardSuit = CardSuit::Any;
  EXPECT_FALSE(card.RefreshFace());
  card.cardSuit = CardSuit::Spades;
  EXPECT_TRUE(card.RefreshFace());
}

// No frame passes between the calls and the checks, so a gradual change of tint would fail here.
TEST(CardHighlight, TheBackBrightensAndDimsAtOnce) {
  HandScene scene;
  Card& card = scene.CardAt(4);
  card.SetHighlight(true);
  EXPECT_EQ(BackTint(card), (Color{1.3f, 1.3f, 1.3f, 1}));
  card.SetHighlight(false);
  EXPECT_EQ(BackTint(card), (Color{0.75f, 0.75f, 0.75f, 1}));
}

TEST(CardSounds, TheRedrawSoundPlaysThroughTheControllersSoundManager) {
  HandScene scene(Options().Sounds());
  scene.CardAt(0).PlayRedrawSound();
  // This is the card's own clip, "cardRedraw"; the evaluator has a different one named
  // "cardsRedraw".
  EXPECT_NE(scene.mixer().FindVoice("cardRedraw"), nullptr);
}

}  // namespace
