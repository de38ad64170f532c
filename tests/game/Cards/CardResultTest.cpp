/*
 * Runs whole hand evaluations against the fixture's scene and checks what reaches the evaluator,
 * the controller, the labels and the log. A test lays out five cards, starts an evaluation, lets
 * frames pass, and then reads kind, multiplier and the four round totals; further simulated
 * seconds are needed before label text and icon scale can be read, because those are animated. In
 * these hands clubs feed attack, spades magic, diamonds armour and hearts heal, and the totals are
 * the scoring cards' sums times the multiplier. The later tests cover relics that alter values
 * between evaluations, the tutorial hand, the level resets, sounds and the logged hand. The log is
 * static state, so tests that search it clear it first when an older line could match.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CardsFixture.h"
#include "Scripts/Help/StoredKeys.h"

using namespace engine;
using cards_test::HandScene;
using cards_test::Options;

namespace {

constexpr auto H = CardSuit::Hearts;
constexpr auto D = CardSuit::Diamonds;
constexpr auto S = CardSuit::Spades;
constexpr auto C = CardSuit::Clubs;

// The back's tint is 1.3 per channel when lit and 0.75 when dimmed, so 1.0 on the red channel
// tells the two apart without tying these tests to exact colours.
bool Highlighted(const Card& card) {
  return card.backMaterialTemp->GetColor(MaterialProperties::kTint).r > 1.0f;
}

// A total of starts, not of clips still sounding: the full house test reads 1 again well after its
// 0.6 s clip has had time to end. The scene needs Options().Sounds() for the evaluator's clips to
// reach the mixer.
int VoicesOf(HandScene& scene, std::string_view clip) {
  return scene.mixer().StartCount(clip);
}

// 9, 9, 9, 5, 5 of mixed suits: a full house (x3.5 in the fixture), every card scoring.
void LayOutFullHouse(HandScene& scene) {
  scene.SetHand({{{9, C}, {9, S}, {9, D}, {5, H}, {5, C}}});
}

// StartEvaluation does its first step inside the call and one more on each of the next four
// frames. The checks sit between single frames, so moving work to another step of the routine
// breaks this test even when the final numbers stay right.
TEST(Evaluation, TakesFiveFramesAndAppliesTheRelicsOnTheThird) {
  // Icons follow the order of this list: icons[0] is the reroll relic and icons[1] the hearts
  // relic whose punch is watched below.
  HandScene scene(Options().Relics({TypeRelic::canReloadCards, TypeRelic::add_5_if_hearts}));
  scene.SetHand({{{7, H}, {9, S}, {3, D}, {12, C}, {4, S}}});
  // Lit by hand beforehand; a card that was already dim could not show that the evaluation dims
  // it.
  scene.CardAt(2).SetHighlight(true);
  scene.controller->SetFightPhase(MovingDice::FightPhase::evaluating);
  Log::Clear();
  Transform& icon = scene.icons[1]->transform();

  scene.evaluator->StartEvaluation(false);
  // The sort has run at once; the cards are dimmed.
  EXPECT_FALSE(Highlighted(scene.CardAt(2)));
  ASSERT_EQ(scene.evaluator->deckCardsSort.size(), 5u);
  // Sorted from high to low, so the queen of clubs, fourth on the board, comes first.
  EXPECT_EQ(scene.evaluator->deckCardsSort[0].get(), &scene.CardAt(3));
  EXPECT_FALSE(Log::Contains("SetupRelics"));

  scene.game.test.Frame();
  EXPECT_TRUE(Log::Contains("SetupRelics"));
  // The relics are set up on this frame, but their bonuses wait for the next one.
  EXPECT_EQ(scene.CardAt(0).ExtraValue(), 0);

  scene.game.test.Frame();
  // The 7 of Hearts is the one heart in the hand. Its 5 is held as a separate bonus: the card is
  // still logged as 7 and the badge shows the rest.
  EXPECT_EQ(scene.CardAt(0).ExtraValue(), 5);
  EXPECT_TRUE(Log::Contains("add_5_if_hearts"));
  EXPECT_TRUE(Log::Contains("7_Hearts 9_Spades 3_Diamonds 12_Clubs 4_Spades"));
  EXPECT_TRUE(scene.cards[0].badge->activeSelf());

  scene.game.test.Frame();
  // Caught in the middle of the punch, so the scale has to differ from rest; the exact size is
  // left open.
  EXPECT_NE(icon.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(scene.icons[0]->transform().localScale.x, 1.0f);  // the reroll relic does not act here
  EXPECT_FALSE(scene.controller->canPlay());

  scene.game.test.Frame();
  EXPECT_TRUE(scene.controller->canPlay());
  // High card: the queen of clubs alone scores.
  EXPECT_EQ(scene.controller->roundAttack, 12);
  // Hearts feed the heal, yet the 7 with its bonus of 5 gives nothing here because it is not among
  // the scoring cards.
  EXPECT_EQ(scene.controller->roundHeal, 0);

  // Long enough for the punch to end; the icon has to come back to exactly its rest scale.
  scene.game.test.Seconds(0.5);
  EXPECT_FLOAT_EQ(icon.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(icon.localScale.y, 1.0f);
}

// Follows one result the whole way: evaluator fields, controller totals, sound, the hand's labels,
// then the previews on enemy and hero. The numbers are there right after the frames of Evaluate,
// while the texts need the label animation to pass.
TEST(Evaluation, UpdateResultHandsTheNumbersToTheControllerAndShowsThem) {
  HandScene scene(Options().Sounds());
  LayOutFullHouse(scene);
  scene.controller->SetFightPhase(MovingDice::FightPhase::evaluating);
  scene.Evaluate();

  EXPECT_TRUE(scene.controller->canPlay());
  EXPECT_EQ(scene.evaluator->deckResult, DeckResult::FullHouse);
  EXPECT_FLOAT_EQ(scene.evaluator->currentMultiplier, 3.5f);
  // Attack 9 + 5 = 14 x 3.5; armour and magic 9 x 3.5 = 31.5; heal 5 x 3.5 = 17.5: halves round up.
  EXPECT_EQ(scene.controller->roundAttack, 49);
  EXPECT_EQ(scene.controller->roundShield, 32);
  EXPECT_EQ(scene.controller->roundMoral, 32);
  EXPECT_EQ(scene.controller->roundHeal, 18);
  EXPECT_EQ(scene.evaluator->resultLabel, "Full House: x3.5");
  // The 9 and the 5 of clubs; all five cards of a full house count as used.
  EXPECT_EQ(scene.evaluator->CountUsedCardsOfSuit(C), 2);
  EXPECT_TRUE(scene.heroArmorIcon->activeSelf());
  EXPECT_EQ(VoicesOf(scene, "handResult"), 1);
  // The labels that change shrink first; the new texts come after one time step.
  EXPECT_LT(scene.attackText->transform().localScale.x, 1.0f);
  EXPECT_EQ(scene.attackText->text, "");

  // Covers the shrinking, the change of text and the growing back, so the scales below are at rest
  // again.
  scene.game.test.Seconds(0.65);
  EXPECT_EQ(scene.resultText->text, "Full House: x3.5");
  EXPECT_EQ(scene.attackText->text, "49");
  EXPECT_EQ(scene.armorText->text, "32");
  EXPECT_EQ(scene.magicText->text, "32");
  EXPECT_EQ(scene.healText->text, "18");
  EXPECT_FLOAT_EQ(scene.attackText->transform().localScale.x, 1.0f);
  for (int i = 0; i < kHandSize; ++i) EXPECT_TRUE(Highlighted(scene.CardAt(i))) << i;
  // The preview on the target and on the hero.
  EXPECT_EQ(scene.enemy->roundAttackTxt->text, "-49");
  EXPECT_EQ(scene.enemy->roundMoralTxt->text, "-32");
  EXPECT_EQ(scene.hero->roundShieldTxt->text, "+32");
  EXPECT_EQ(scene.hero->roundHealTxt->text, "+18");

  // The same hand again changes no label and plays no sound.
  scene.Evaluate();
  EXPECT_EQ(VoicesOf(scene, "handResult"), 1);
  EXPECT_FLOAT_EQ(scene.attackText->transform().localScale.x, 1.0f);
}

// The pair of sevens scores through hearts and spades. The queen and the 3 of clubs stay out, so
// attack is 0: the hand's own label writes "0" while the enemy's preview stays blank. With no
// scoring diamond the armour icon stays hidden too.
TEST(Evaluation, OnlyTheScoringCardsBrightenAndAZeroLeavesItsPreviewEmpty) {
  HandScene scene;
  scene.SetHand({{{12, C}, {7, H}, {7, S}, {4, D}, {3, C}}});
  scene.Evaluate();
  scene.game.test.Seconds(0.65);
  EXPECT_EQ(scene.evaluator->deckResult, DeckResult::Pair);
  EXPECT_EQ(scene.resultText->text, "Pair: x1.3");
  EXPECT_EQ(scene.attackText->text, "0");
  EXPECT_FALSE(Highlighted(scene.CardAt(0)));
  EXPECT_TRUE(Highlighted(scene.CardAt(1)));
  EXPECT_TRUE(Highlighted(scene.CardAt(2)));
  EXPECT_EQ(scene.enemy->roundAttackTxt->text, "");
  EXPECT_FALSE(scene.heroArmorIcon->activeSelf());
}

// The label is looked up before the totals are handed over. A missing key therefore ends the
// evaluation with the controller still unable to play and both attack totals at 0, rather than
// with half of a result.
TEST(Evaluation, AMissingLabelKeyStopsBeforeTheNumbersAreHandedOver) {
  HandScene scene;
  const auto folder = scene.game.test.dataFolder() / "sheets";
  std::filesystem::create_directories(folder);
  // A sheet with the high card's label and no other, so the full house lookup fails and the later
  // high card lookup succeeds.
  std::ofstream(folder / "Hands.csv")
      << "Key;English;Russian;Chinese;Spanish;Portuguese;French;German;Turkish;Japanese;Korean;Polish;"
         "Italian\n"
         "Localization.resultHighCard;High;High;High;High;High;High;High;High;High;High;High;High\n";
  // Drops the sheets the fixture loaded; otherwise the full house label would still be found. It
  // has to come after the scene is built, since building loads them again.
  Localization::Reset();
  Localization::LoadFolder(folder);
  Localization::SetLanguage("English");

  LayOutFullHouse(scene);
  scene.controller->SetFightPhase(MovingDice::FightPhase::evaluating);
  scene.Evaluate();
  EXPECT_TRUE(Log::Contains("Translation not found: Localization.resultFullHouse"));
  EXPECT_FALSE(scene.controller->canPlay());
  EXPECT_EQ(scene.controller->roundAttack, 0);
  EXPECT_EQ(scene.evaluator->roundAttack, 0);
  // No preview was started either: its labels would be shrinking by now.
  scene.game.test.Seconds(0.1);
  EXPECT_FLOAT_EQ(scene.hero->roundShieldTxt->transform().localScale.x, 1.0f);

  // A hand whose label exists goes through.
  scene.SetHand({{{13, C}, {9, S}, {7, D}, {4, H}, {2, C}}});
  scene.Evaluate();
  EXPECT_TRUE(scene.controller->canPlay());
  // King of clubs alone: 13 x 1 = 13, with the label read from the small sheet.
  EXPECT_EQ(scene.controller->roundAttack, 13);
  EXPECT_EQ(scene.evaluator->resultLabel, "High: x1");
  scene.game.test.Seconds(0.1);
  // The preview runs its animation even for a shield of 0, which makes this scale usable as a sign
  // that previews were started.
  EXPECT_LT(scene.hero->roundShieldTxt->transform().localScale.x, 1.0f);
}

// The order of the two steps shows in the result. Rounding first gives 13, and half of that is 6
// with the fraction dropped; halving first would give 6.5, which rounds up to 7. A count of 3
// gives the same 6 as a count of 1, so the count does not stack.
TEST(Evaluation, AWeakHerosAttackIsHalvedAfterRounding) {
  struct Case {
    int countWeak;
    int attack;
  };
  for (Case c : {Case{0, 13}, Case{1, 6}, Case{3, 6}}) {
    HandScene scene;
    scene.hero->countWeak = c.countWeak;
    // A pair of clubs fives: 10 x 1.3 = 13.
    scene.SetHand({{{5, C}, {5, C}, {9, H}, {3, D}, {2, S}}});
    scene.Evaluate();
    EXPECT_EQ(scene.controller->roundAttack, c.attack) << c.countWeak;
    EXPECT_EQ(scene.controller->roundHeal, 0) << c.countWeak;
  }
}

// Starts from a scored full house on purpose: results left over from it would show up in the
// checks if the empty hand did not replace them. The sorted list, the label and the totals are
// replaced.
TEST(Evaluation, NoCountedCardScoresNothingAndEmptiesTheHandLabel) {
  HandScene scene;
  LayOutFullHouse(scene);
  scene.Evaluate();
  // Takes the card out of the evaluation without touching its value or suit.
  for (int i = 0; i < kHandSize; ++i) scene.CardAt(i).isCanUseInResult = false;
  scene.Evaluate();
  EXPECT_TRUE(scene.evaluator->deckCardsSort.empty());
  EXPECT_EQ(scene.evaluator->resultLabel, "");
  EXPECT_EQ(scene.resultText->text, "");
  EXPECT_EQ(scene.attackText->text, "0");
  EXPECT_EQ(scene.controller->roundAttack, 0);
  // The kind and the multiplier stay as they were.
  EXPECT_EQ(scene.evaluator->deckResult, DeckResult::FullHouse);
}

TEST(Evaluation, NothingHappensOnceTheFightIsOver) {
  HandScene scene;
  // A lit card is the witness: the first step of a running evaluation would dim it at once.
  scene.CardAt(1).SetHighlight(true);
  scene.controller->roundEnd = true;
  scene.controller->SetFightPhase(MovingDice::FightPhase::fightOver);
  Log::Clear();
  scene.Evaluate();
  EXPECT_TRUE(Highlighted(scene.CardAt(1)));
  EXPECT_FALSE(Log::Contains("SetupRelics"));
  EXPECT_FALSE(scene.controller->canPlay());
}

// A start-of-round relic writes into the dealt value as well as the current one. ApplyDice
// rebuilds the card from the dealt value, so the 8 survives it; had only the current value been
// raised, the card would fall back to 7.
TEST(Evaluation, StartOfRoundRelicsActOnlyOnANewHandAndTheirChangesLastTheRound) {
  HandScene scene(Options().Relics({TypeRelic::add_1_if_clubs}));
  scene.SetHand({{{7, C}, {9, S}, {3, D}, {12, H}, {4, S}}});
  // An evaluation without the start-of-round flag leaves the 7 of clubs alone, although the relic
  // is owned.
  scene.Evaluate(false);
  EXPECT_EQ(scene.CardAt(0).value, 7);
  scene.Evaluate(true);
  EXPECT_EQ(scene.CardAt(0).value, 8);
  EXPECT_EQ(scene.CardAt(0).startValue, 8);
  scene.CardAt(0).ApplyDice();
  EXPECT_EQ(scene.CardAt(0).value, 8);
}

// This relic raises the current value and leaves the dealt one. Evaluating twice gives 3 + 2 = 5
// and not 7, so a raised card is remembered; ApplyDice brings back the dealt 3 and also lets the
// relic act again. The 10 and the 2 of hearts are only two of a suit and stay as they are.
TEST(Evaluation, ThreeOfOneSuitRaisesEachOfThemOnceUntilTheirDiceAreApplied) {
  HandScene scene(Options().Relics({TypeRelic::add_2_if_3_oneSuite}));
  scene.SetHand({{{3, S}, {5, S}, {9, S}, {10, H}, {2, H}}});
  scene.Evaluate();
  scene.Evaluate();
  EXPECT_EQ(scene.CardAt(0).value, 5);
  EXPECT_EQ(scene.CardAt(1).value, 7);
  EXPECT_EQ(scene.CardAt(2).value, 11);
  EXPECT_EQ(scene.CardAt(3).value, 10);
  EXPECT_EQ(scene.CardAt(0).startValue, 3);
  for (int i = 0; i < kHandSize; ++i) scene.CardAt(i).ApplyDice();
  EXPECT_EQ(scene.CardAt(0).value, 3);
  scene.Evaluate();
  EXPECT_EQ(scene.CardAt(0).value, 5);
}

// Multipliers are looked up by position: the pair is the first entry and the full house the sixth.
// A list of three has a pair but no full house, which then scores 14 x 1 = 14. Surplus entries
// change nothing: with 14 entries the full house is still 14 x 3.5 = 49.
TEST(Evaluation, AMultiplierListOfAnotherLengthIsLoggedAndMissingEntriesMultiplyByOne) {
  struct Case {
    std::vector<float> multipliers;
    const char* logged;
    const char* fullHouseLabel;
    int fullHouseAttack;
    const char* pairLabel;
  };
  std::vector<float> longer = cards_test::DistinctMultipliers();
  longer.insert(longer.end(), {7.0f, 7.5f});
  const Case cases[] = {
      {{1.3f, 1.5f, 2.0f}, "has 3 hand multipliers instead of 12", "Full House: x1", 14, "Pair: x1.3"},
      {{}, "has 0 hand multipliers instead of 12", "Full House: x1", 14, "Pair: x1"},
      {longer, "has 14 hand multipliers instead of 12", "Full House: x3.5", 49, "Pair: x1.3"},
  };
  for (const Case& c : cases) {
    // Cleared before the scene exists, because the message is expected from building it; clearing
    // later would erase the line being looked for.
    Log::Clear();
    HandScene scene(Options().Multipliers(c.multipliers));
    EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    scene.controller->SetFightPhase(MovingDice::FightPhase::evaluating);
    LayOutFullHouse(scene);
    scene.Evaluate();
    EXPECT_EQ(scene.evaluator->resultLabel, c.fullHouseLabel);
    EXPECT_EQ(scene.controller->roundAttack, c.fullHouseAttack);  // clubs 9 + 5
    scene.SetHand({{{7, C}, {7, S}, {3, D}, {12, H}, {4, S}}});
    scene.Evaluate();
    EXPECT_EQ(scene.evaluator->resultLabel, c.pairLabel);
  }
}

// Two relics meet on the same cards. The suit relic first raises 5 to 7 for the moment; the
// start-of-round relic then adds 1, giving 8, but the dealt value must go from 5 to 6 and not to
// 8. Were the passing 2 written into it, each new round of dice would add 2 more.
TEST(Evaluation, AStartOfRoundRelicOnRaisedCardsKeepsTheirDealtValuesUnraised) {
  HandScene scene(Options().Relics({TypeRelic::add_2_if_3_oneSuite, TypeRelic::add_1_if_clubs}));
  scene.SetHand({{{5, C}, {7, C}, {9, C}, {3, H}, {12, D}}});
  auto clubs = [&scene] {
    return std::vector<int>{scene.CardAt(0).value, scene.CardAt(1).value, scene.CardAt(2).value};
  };
  scene.Evaluate(false);  // the board refresh of the new hand
  scene.Evaluate(true);   // the round's start
  EXPECT_EQ(clubs(), (std::vector<int>{8, 10, 12}));
  EXPECT_EQ(scene.CardAt(0).startValue, 6);
  EXPECT_EQ(scene.CardAt(2).startValue, 10);
  // A die dropped on another card: the board re-applies every card's dice and evaluates again.
  scene.PutDie(3, 0, DiceType::plus, 2);
  // Done twice to show that the values settle: ApplyDice goes back to 6, 8 and 10, and the suit
  // relic lifts them to 8, 10 and 12 again.
  for (int drop = 0; drop < 2; ++drop) {
    for (int i = 0; i < kHandSize; ++i) scene.CardAt(i).ApplyDice();
    scene.Evaluate();
    EXPECT_EQ(clubs(), (std::vector<int>{8, 10, 12})) << "drop " << drop;
  }
  // Dealt 3 plus the die's 2; hearts get nothing from either relic here.
  EXPECT_EQ(scene.CardAt(3).value, 5);
}

TEST(Evaluation, TheMultiplierBadgeShowsTheRelicBonusAndOutlivesItsClearing) {
  HandScene scene(Options().Relics({TypeRelic::add_multiplicator_if_diamond_flash}));
  scene.SetHand({{{13, D}, {9, D}, {7, D}, {4, D}, {2, D}}});
  scene.Evaluate();
  EXPECT_EQ(scene.evaluator->deckResult, DeckResult::Flush);
  EXPECT_FLOAT_EQ(scene.evaluator->extraMultiplicator, 1.5f);
  EXPECT_TRUE(scene.multiplierBadge->activeSelf());
  EXPECT_EQ(scene.multiplierText->text, "+1.5");
  EXPECT_EQ(scene.evaluator->resultLabel, "Flush: x3");
  EXPECT_EQ(scene.controller->roundShield, 158);  // 35 x 4.5 = 157.5
  // Zeroes the number and leaves the badge alone; the badge is brought up to date by the next
  // evaluation.
  scene.evaluator->ClearExtraMultipliers();
  EXPECT_FLOAT_EQ(scene.evaluator->extraMultiplicator, 0);
  EXPECT_TRUE(scene.multiplierBadge->activeSelf());
  // The next evaluation of a hand that is no flush withdraws nothing (the bonus is gone) and hides it.
  scene.CardAt(0).startSuit = S;
  scene.CardAt(0).ApplyDice();
  scene.Evaluate();
  EXPECT_FALSE(scene.multiplierBadge->activeSelf());
  EXPECT_EQ(scene.multiplierText->text, "+0");
}

TEST(TutorialHand, ATutorialRunLaysOutItsHandBeforeTheFirstFrameAndScoresTwoPair) {
  // The flag has to be stored before the scene is built, which is why it goes through BeforeBuild
  // and not through a line after the scene.
  HandScene scene(Options().BeforeBuild([] { StoredKeys::Set(StoredKeys::IsTutor, true); }));
  scene.game.test.Frame();
  const std::pair<int, CardSuit> expected[] = {{4, D}, {2, C}, {5, C}, {5, S}, {4, H}};
  for (int i = 0; i < kHandSize; ++i) {
    EXPECT_EQ(scene.CardAt(i).value, expected[i].first) << i;
    EXPECT_EQ(scene.CardAt(i).cardSuit, expected[i].second) << i;
    // The dealt fields must match as well, or the first ApplyDice would turn the tutorial hand
    // back into the random deal.
    EXPECT_EQ(scene.CardAt(i).startValue, expected[i].first) << i;
    EXPECT_EQ(scene.CardAt(i).startSuit, expected[i].second) << i;
  }
  // The cards' own first deal stays in the record.
  EXPECT_EQ(scene.evaluator->creatingCardsValue().size(), 5u);
  // Fives and fours pair up as two pair at x1.5. The 2 of clubs must not count: with it attack
  // would be 7 x 1.5 = 10.5, shown as 11, and not 5 x 1.5 = 7.5, shown as 8.
  scene.Evaluate(true);
  EXPECT_EQ(scene.evaluator->deckResult, DeckResult::TwoPair);
  EXPECT_FALSE(scene.evaluator->useCards[4]);  // the 2 of clubs, last in sorted order
  // 5 x 1.5 for attack and magic, 4 x 1.5 for armour and heal.
  EXPECT_EQ(scene.controller->roundAttack, 8);
  EXPECT_EQ(scene.controller->roundMoral, 8);
  EXPECT_EQ(scene.controller->roundShield, 6);
  EXPECT_EQ(scene.controller->roundHeal, 6);
}

TEST(TutorialHand, AnOrdinaryRunKeepsItsDeal) {
  HandScene scene;
  // Read before the first frame, since that is when a tutorial run would replace the card.
  const int dealt = scene.CardAt(0).value;
  const CardSuit suit = scene.CardAt(0).cardSuit;
  scene.game.test.Frame();
  EXPECT_EQ(scene.CardAt(0).value, dealt);
  EXPECT_EQ(scene.CardAt(0).cardSuit, suit);
}

TEST(LevelChanges, ResetsDimTheCardsHideTheFacesAndEmptyTheHandLabel) {
  HandScene scene;
  LayOutFullHouse(scene);
  scene.Evaluate();
  scene.game.test.Seconds(1);
  // Guards the last check: without a face on screen first, an empty sprite would prove nothing.
  // SetHand shows no faces, so this one comes from the evaluation.
  ASSERT_NE(scene.cards[0].face->sprite, "");
  scene.evaluator->ResetCardHighlights();
  EXPECT_FALSE(Highlighted(scene.CardAt(0)));
  EXPECT_EQ(scene.resultText->text, "");
  scene.evaluator->ResetDeckCards();
  for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(scene.cards[i].face->sprite, "") << i;
}

// Both calls are made outside an evaluation; the controller's sound manager is enough for them to
// be heard.
TEST(Sounds, TheEvaluatorsClipsPlayThroughTheControllersSoundManager) {
  HandScene scene(Options().Sounds());
  scene.evaluator->PlayDrawSound();
  scene.evaluator->PlayRedrawSound();
  EXPECT_EQ(VoicesOf(scene, "cardsDraw"), 1);
  EXPECT_EQ(VoicesOf(scene, "cardsRedraw"), 1);
}

// The hand is deliberately unsorted, so a log written in sorted order would fail. Values are
// written as numbers, the ace as 14.
TEST(LogCards, WritesTheFiveCardsInBoardOrder) {
  HandScene scene;
  scene.SetHand({{{14, H}, {2, S}, {10, C}, {3, D}, {7, H}}});
  Log::Clear();
  scene.controller->LogCards();
  ASSERT_FALSE(Log::Lines().empty());
  EXPECT_EQ(Log::Lines().back().text, "14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts");
}

}  // namespace
