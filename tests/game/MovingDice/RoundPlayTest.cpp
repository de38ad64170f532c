// The play button and the round's steps: what has happened at each fixed time, the blows by sub-class and
// the heal bonus.
#include <functional>

#include "RoundFixture.h"

namespace round_test {
namespace {

// One checkpoint on the round's timeline. The checks share a single rig that only moves forward in
// time, so a new entry belongs in order of `at` and sees whatever the earlier steps left behind.
struct Moment {
  const char* what;
  double at;  // seconds after the play button
  std::function<void(RoundRig&)> check;
};

// Armour 4, heal 7, magic 3 and attack 5 from two dice on the board, against one enemy of 20 life and 10
// morale that plans nothing: every step lands at its fixed time after the press.
TEST(RoundPlay, EveryStepLandsAtItsFixedTime) {
  RoundRig rig;
  // Below the maximum life of 100, so the heal has room to show in full: 50 + 7 = 57.
  rig.hero->curLife = 50;
  rig.Place(0, 0);
  rig.Place(1, 2);
  // The order is attack, armour, heal, magic. Four different values, so a step that used another's
  // number would fail its check.
  rig.Numbers(5, 4, 7, 3);
  // The labels are filled by hand, since a check for an empty label proves nothing if it was empty
  // from the start.
  rig.hero->roundShieldTxt->text = "+4";
  rig.enemies[0]->roundAttackTxt->text = "-5";
  rig.evaluator->textResultAttack->text = "5";
  RoundRig::Plan(*rig.enemies[0], {});

  // A step is pinned by a check just before it and one just after: life is still 50 at 1.95 s and
  // 57 at 2.05 s, so the heal must land within that tenth of a second. Changing a wait in the
  // round shifts the steps behind it, and their times here have to move along.
  const std::vector<Moment> moments = {
      {"the press blocks play and starts the round", 0,
       [](RoundRig& r) {
         EXPECT_EQ(r.controller->fightPhase, Phase::round);
         EXPECT_EQ(r.State(), "StartPlayRound");
         EXPECT_EQ(r.Played("startBattle"), 1);
         EXPECT_EQ(r.hero->roundShieldTxt->text, "");
         EXPECT_EQ(r.enemies[0]->roundAttackTxt->text, "");
         EXPECT_FALSE(r.Shown(r.controller->shadow.get()));
       }},
      {"nothing more before 0.5 s", 0.45,
       [](RoundRig& r) {
         EXPECT_FALSE(r.Shown(r.controller->shadow.get()));
         EXPECT_EQ(r.evaluator->textResultAttack->text, "5");
       }},
      {"at 0.5 s the shade, the mask and the emptied labels", 0.55,
       [](RoundRig& r) {
         EXPECT_TRUE(r.Shown(r.controller->shadow.get()));
         EXPECT_TRUE(r.controller->maskField->enabled());
         EXPECT_EQ(r.evaluator->textResultAttack->text, "");
         // The armour step has begun by now, but its value is added only once the cast offset has
         // passed.
         EXPECT_EQ(r.hero->allArmor, 0);
       }},
      {"the armour lands after the hero's cast offset", 1.05,
       [](RoundRig& r) { EXPECT_EQ(r.hero->allArmor, 4); }},
      {"the heal waits the armour's second", 1.95, [](RoundRig& r) { EXPECT_EQ(r.hero->curLife, 50); }},
      {"the heal lands", 2.05, [](RoundRig& r) { EXPECT_EQ(r.hero->curLife, 57); }},
      {"the magic waits the heal's second and the cast offset", 2.95,
       [](RoundRig& r) { EXPECT_EQ(r.enemies[0]->allMoral, 10); }},
      {"the magic lands one frame after the cast offset", 3.1,
       [](RoundRig& r) { EXPECT_EQ(r.enemies[0]->allMoral, 7); }},
      {"the step in and the strike offset come before the blow", 3.65,
       [](RoundRig& r) { EXPECT_EQ(r.enemies[0]->allLife, 20); }},
      {"the blow lands", 3.75,
       [](RoundRig& r) {
         EXPECT_EQ(r.enemies[0]->allLife, 15);
         EXPECT_EQ(r.Played("heroStrike"), 1);
       }},
      {"the board keeps its dice through the step back", 5.05,
       [](RoundRig& r) { EXPECT_EQ(r.controller->CountFilledCells(), 2); }},
      {"then the board is emptied and a new hand drawn", 5.15,
       [](RoundRig& r) {
         EXPECT_EQ(r.controller->CountFilledCells(), 0);
         EXPECT_EQ(r.controller->diceHand.size(), 5u);
         // Drawing the new hand does not end the round phase; the enemies' turn follows a second
         // later.
         EXPECT_EQ(r.controller->fightPhase, Phase::round);
       }},
      {"the enemies wait one more second", 6.1,
       [](RoundRig& r) { EXPECT_EQ(r.controller->fightPhase, Phase::round); }},
      {"the enemies' turn", 6.2,
       [](RoundRig& r) { EXPECT_EQ(r.controller->fightPhase, Phase::enemiesTurn); }},
  };

  rig.Play();
  // Every moment is measured from the press, not from the moment before it, so small overshoots of
  // a frame do not add up.
  const double start = rig.Now();
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    rig.Until(start, moment.at);
    moment.check(rig);
  }
}

// The free first die (relic firstChipZeroMana) locks its cell against lifting until the round is played.
TEST(RoundPlay, ThePressFreesTheCellTheFreeFirstDieLocked) {
  RoundRig rig({.relics = {TypeRelic::firstChipZeroMana}});
  auto* image = rig.cells[3]->GetComponent<ui::Image>();
  // The lock is set by hand with no die placed, so this covers the release alone. It is checked
  // without letting time pass: the press itself frees the cell.
  image->raycastTarget = false;
  rig.Play();
  EXPECT_TRUE(image->raycastTarget);
}

// Steps with a zero value take no time. What remains is 0.5 s, the emptied board and 1 s more, so
// the enemies' turn comes at about 1.5 s instead of just after 6.1 s as in the full round.
TEST(RoundPlay, AHandWithNothingToSpendStillPlaysTheRound) {
  RoundRig rig;
  rig.Numbers(0, 0, 0, 0);
  RoundRig::Plan(*rig.enemies[0], {});
  // Without a die on the board, the emptying at 0.5 s could not be seen.
  rig.Place(0, 0);
  rig.Play();
  const double start = rig.Now();
  EXPECT_EQ(rig.State(), "StartPlayRound");
  rig.Until(start, 0.45);
  EXPECT_EQ(rig.controller->CountFilledCells(), 1);
  rig.Until(start, 0.55);
  EXPECT_EQ(rig.controller->CountFilledCells(), 0);
  rig.Until(start, 1.45);
  EXPECT_EQ(rig.controller->fightPhase, Phase::round);
  rig.Until(start, 1.6);
  EXPECT_EQ(rig.controller->fightPhase, Phase::enemiesTurn);
  EXPECT_EQ(rig.enemies[0]->allLife, 20);
  EXPECT_EQ(rig.hero->allArmor, 0);
}

// One sub-class with its attack and magic, and what they leave of each enemy. For the rookie,
// attack 10 takes the target from 20 life to 10 and magic 4 takes its morale from 50 to 46; the
// other two stay untouched.
struct BlowCase {
  const char* name;
  Hero::HeroType type;
  Hero::WarriorType warrior;
  int attack;
  int magic;
  // Life and morale of the three enemies after the round (each starts at 20 life and 50 morale).
  std::vector<int> life;
  std::vector<int> morale;
};

class RoundBlow : public ::testing::TestWithParam<BlowCase> {};

TEST_P(RoundBlow, StrikesAsTheSubClassStrikes) {
  const BlowCase& c = GetParam();
  RoundRig rig({.heroType = c.type, .warrior = c.warrior, .enemies = 3});
  for (Enemy* enemy : rig.enemies) {
    // The dark knight takes 4 + 14 = 18 morale in one round, more than the 10 an enemy has in the
    // timeline test. With 50 the full loss can be read off.
    enemy->allMoral = enemy->curMoral = enemy->startMoral = 50;
    RoundRig::Plan(*enemy, {});
  }
  rig.Numbers(c.attack, 0, 0, c.magic);
  rig.Play();
  // With no armour and no heal the round is two seconds shorter than the timeline above: the blow
  // lands at about 1.7 s and the enemies' turn starts at about 4.15 s.
  rig.Seconds(4);  // past the blow, before the enemies' turn
  for (size_t i = 0; i < rig.enemies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.enemies[i]->allLife, c.life[i]);
    EXPECT_EQ(rig.enemies[i]->allMoral, c.morale[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SubClasses, RoundBlow,
    ::testing::Values(
        BlowCase{
            "Rookie", Hero::HeroType::warrior, Hero::WarriorType::rookie, 10, 4, {10, 20, 20}, {46, 50, 50}},
        BlowCase{"Mage", Hero::HeroType::mage, Hero::WarriorType::rookie, 10, 4, {10, 20, 20}, {46, 50, 50}},
        // Magic 4 at the magic step, then the blow of 10 and a morale hit of 4 + 10.
        BlowCase{"DarkKnight",
                 Hero::HeroType::warrior,
                 Hero::WarriorType::dark_knight,
                 10,
                 4,
                 {10, 20, 20},
                 {32, 50, 50}},
        // The full attack on every enemy; the magic only on the target.
        BlowCase{"Inquisitor",
                 Hero::HeroType::warrior,
                 Hero::WarriorType::inquisitor,
                 10,
                 4,
                 {10, 10, 10},
                 {46, 50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hearts and diamonds are numbers of used cards. The bonus is whole hundreds of the heal x
// cards x 5: 250 with two hearts gives 2 x 2 x 5 = 20, so 270, while 80 holds no whole hundred and
// stays 80.
struct HealCase {
  const char* name;
  Hero::HeroType type;
  Hero::WarriorType warrior;
  int heal;
  int hearts;
  int diamonds;
  int healed;
};

class RoundHealBonus : public ::testing::TestWithParam<HealCase> {};

TEST_P(RoundHealBonus, AddsFivePerUsedCardOfTheSuitForEveryWholeHundred) {
  const HealCase& c = GetParam();
  // The bonus depends only on the figure's two types and the numbers passed in, so a bare hero is
  // enough and no rig is built.
  Hero figure;
  figure.heroType = c.type;
  figure.warriorType = c.warrior;
  EXPECT_EQ(MovingDice::HealWithSubClassBonus(figure, c.heal, c.hearts, c.diamonds), c.healed);
}

// The last row gives a mage the paladin's warrior type and expects no bonus: the warrior type
// counts only when the hero is a warrior.
INSTANTIATE_TEST_SUITE_P(
    SubClasses, RoundHealBonus,
    ::testing::Values(
        HealCase{"PaladinTwoHearts", Hero::HeroType::warrior, Hero::WarriorType::paladin, 250, 2, 0, 270},
        HealCase{"PaladinBelowAHundred", Hero::HeroType::warrior, Hero::WarriorType::paladin, 80, 2, 0, 80},
        HealCase{"PaladinIgnoresDiamonds", Hero::HeroType::warrior, Hero::WarriorType::paladin, 200, 0, 3,
                 200},
        // 200 + 1 x 2 x 5, then 210 + 2 x 2 x 5 with the raised heal.
        HealCase{"LightBringer", Hero::HeroType::warrior, Hero::WarriorType::light_bringer, 200, 1, 2, 230},
        HealCase{"Knight", Hero::HeroType::warrior, Hero::WarriorType::knight, 250, 2, 2, 250},
        HealCase{"Mage", Hero::HeroType::mage, Hero::WarriorType::paladin, 250, 2, 2, 250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundPlay, APaladinHealsWithTheHeartsCardsTheHandCounted) {
  // The life maximum is raised because 100 + 270 = 370 would not fit under the usual 100.
  RoundRig rig({.warrior = Hero::WarriorType::paladin, .heroLife = 1000});
  rig.hero->curLife = 100;
  RoundRig::Plan(*rig.enemies[0], {});
  // Two hearts cards and a spade counted by the hand, one hearts card not counted.
  const CardSuit suits[] = {CardSuit::Hearts, CardSuit::Hearts, CardSuit::Spades, CardSuit::Hearts};
  rig.evaluator->deckCardsSort.clear();
  for (int i = 0; i < 4; ++i) {
    rig.cards[i]->cardSuit = suits[i];
    rig.evaluator->deckCardsSort.emplace_back(rig.cards[i]);
  }
  // Each flag belongs to the card at the same index in deckCardsSort. The fourth card is a heart
  // but not used; counting it would give 250 + 2 x 3 x 5 = 280 instead of 270.
  rig.evaluator->useCards = {true, true, true, false, false};
  rig.Numbers(0, 0, 250, 0);
  rig.Play();
  rig.Seconds(1.6);
  // The bonus goes into roundHeal itself, and the hero's life then rises by that raised value.
  EXPECT_EQ(rig.controller->roundHeal, 270);
  EXPECT_EQ(rig.hero->curLife, 370);
}

}  // namespace
}  // namespace round_test
