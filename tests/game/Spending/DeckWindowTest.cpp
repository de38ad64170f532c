/*
 * Drives the deck window and its upgrade windows the way a player would, with presses on a scene
 * built from a list of stored dice and an amount of gold. Opening the deck outside an event needs
 * the heal's price. Pressing a die makes it the pending one and opens the upgrade that fits the
 * place: the paid one, or the forge's. Confirming writes the result to StoredKeys, so tests
 * compare the stored die and the gold as well as what is shown. Settle lets the windows come to
 * rest before the next press.
 */
#include "Scripts/MovingDice/SpendingViews.h"
#include "SpendingFixture.h"
#include "engine/ui/ScrollRect.h"

using namespace spending_test;

namespace {

// Alternates plus and minus and runs the values from 1 to 11 before starting over, so die 10 has
// 11 and die 11 has 1 again. The value 12 never occurs, because such a die is covered and could
// not be pressed for an upgrade.
std::vector<StoredDie> ManyDice(int count) {
  std::vector<StoredDie> dice;
  for (int n = 0; n < count; ++n) dice.push_back({n % 2 ? DiceType::minus : DiceType::plus, 1 + n % 11});
  return dice;
}

}  // namespace

TEST(DeckWindowTest, EveryStoredDieIsShownAndTheGridScrollsToTheLast) {
  for (int count : {1, 24, 25, 61}) {
    SCOPED_TRACE(count);
    SpendingScene scene(ManyDice(count), 100);
    scene.controller->OpenAllDice();
    scene.Settle();
    ASSERT_TRUE(scene.Shown(scene.controller->windowAllDice));
    const std::vector<SceneObject*> shown = scene.ShownDeckViews();
    ASSERT_EQ(static_cast<int>(shown.size()), count);
    for (int n = 0; n < count; ++n) {
      // The views keep the order of the stored dice, so the index, numberDice and the value must
      // all agree.
      const Dice& view = *scene.controller->allHeroDice[n];
      EXPECT_EQ(view.numberDice, n);
      EXPECT_EQ(view.value, 1 + n % 11);
    }
    // The last die can be reached and pressed with the pointer, after scrolling down to it.
    const std::string viewport = SpendingScene::Panel("Deck") + "/Viewport";
    // The same twenty notches are sent for every count, so a single die also shows that scrolling
    // a short grid does not push it out of reach.
    for (int notch = 0; notch < 20; ++notch) scene.player.Scroll(viewport, {0, -5});
    // A real pointer press, which works only if the last die lies inside the viewport after the
    // scrolling.
    scene.player.Click(*shown.back());
    scene.Settle();
    EXPECT_TRUE(scene.Shown(scene.controller->windowIsRealyUpgrade));
    // Compares the object itself, since several dice share the same type and value.
    EXPECT_EQ(scene.controller->pendingDice.get(), scene.controller->allHeroDice[count - 1].get());
  }
}

TEST(DeckWindowTest, OutsideTheShopAndTheForgeTheDeckOpensOnlyWithTheHealsPrice) {
  struct Case {
    const char* where;
    int gold;
    bool opens;
  };
  // The heal costs 25, so 24 and 25 sit on either side of the limit. The shop and both forge
  // events open the deck with no gold at all.
  for (Case c : {Case{"reward", 24, false}, Case{"reward", 25, true}, Case{"shop", 0, true},
                 Case{"smith", 0, true}, Case{"witch", 0, true}}) {
    SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.gold));
    SpendingScene scene(ManyDice(3), c.gold);
    const std::string where = c.where;
    if (where == "shop") scene.OpenEvent(scene.controller->windowShop);
    if (where == "smith") scene.OpenEvent(scene.controller->windowSmith);
    if (where == "witch") scene.OpenEvent(scene.controller->windowWitch);
    scene.controller->OpenAllDice();
    EXPECT_EQ(scene.Shown(scene.controller->windowAllDice), c.opens);
  }
}

TEST(DeckWindowTest, DiceThatCannotBeUpgradedAreCoveredFromTheFirstOpening) {
  // Dice at 12 are covered whatever the gold; with too little gold every die is covered; in the shop the
  // covers are clear; the forge events show no covers.
  SpendingScene scene({{DiceType::plus, 12}, {DiceType::plus, 11}, {DiceType::suitHearts, 0}}, 40);
  scene.controller->OpenAllDice();
  // A die may have no cover object at all, which counts as not covered.
  auto covered = [&](int n) {
    SceneObject* cover = SpendingViews::CoverOf(*scene.controller->allHeroDice[n]);
    return cover && cover->activeSelf();
  };
  EXPECT_TRUE(covered(0));
  EXPECT_FALSE(covered(1));
  EXPECT_FALSE(covered(2));
  EXPECT_FLOAT_EQ(
      SpendingViews::CoverOf(*scene.controller->allHeroDice[0])->GetComponent<engine::ui::Image>()->color.a,
      0.5f);
  // An upgrade costs 15, so 14 is just too little and the dice that were free get covers as well.
  // Setting the gold does not repaint them; UpdatePriceColors does.
  scene.SetGold(14);
  scene.controller->UpdatePriceColors();
  EXPECT_TRUE(covered(1));
  EXPECT_TRUE(covered(2));
  scene.controller->windowShop->SetActive(true);
  scene.controller->UpdatePriceColors();
  // In the shop the cover is judged by its alpha, which drops from 0.5 to 0, and not by whether
  // the object is active.
  EXPECT_FLOAT_EQ(
      SpendingViews::CoverOf(*scene.controller->allHeroDice[0])->GetComponent<engine::ui::Image>()->color.a,
      0.0f);
  // The shop is switched off first, so that the forge rules are tested with only one event open.
  scene.controller->windowShop->SetActive(false);
  scene.controller->windowSmith->SetActive(true);
  scene.controller->UpdatePriceColors();
  EXPECT_FALSE(covered(0));
}

TEST(DeckWindowTest, PlusAndMinusPressesKeepTheValueWithinOneStepAndOneToTwelve) {
  struct Case {
    int start;
    std::string presses;  // + and -, in order
    int shown;
    bool plusEnabled;
    bool minusEnabled;
  };
  // The shown value stays within one step of the start and within 1 to 12. Take 5 with "--+": the
  // first minus gives 4, the second is ignored because 4 is already one step away, and the plus
  // returns to 5, where both buttons work again. At 12 a plus changes nothing, and the plus button
  // ends up disabled.
  const Case cases[] = {
      {1, "-", 1, true, false},   {1, "+", 2, false, true},    {1, "++", 2, false, true},
      {1, "+-", 1, true, false},  {5, "+", 6, false, true},    {5, "-", 4, true, false},
      {5, "--+", 5, true, true},  {5, "+-+-", 5, true, true},  {12, "+", 12, false, true},
      {12, "-", 11, true, false}, {12, "-+", 12, false, true}, {12, "---", 11, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + c.presses);
    SpendingScene scene({{DiceType::plus, c.start}}, 100);
    scene.OpenEvent(scene.controller->windowSmith);
    scene.controller->OpenAllDice();
    scene.Settle();
    scene.player.Click(scene.controller->allHeroDice[0]->gameObject());
    scene.Settle();
    ASSERT_TRUE(scene.Shown(scene.controller->windowSmithUpgrade));
    for (char press : c.presses) {
      auto& button = press == '+' ? scene.controller->updatePlusSmith : scene.controller->updateMinusSmith;
      if (button->interactable()) {
        scene.player.Click(button->gameObject());
      } else {
        // A disabled button takes no click, so the handler is called directly. It has to keep the
        // limits on its own and not lean on the button's state.
        press == '+' ? scene.controller->LevelUpPlus() : scene.controller->LevelUpMinus();
      }
    }
    EXPECT_EQ(scene.controller->updateValueSmith->text, std::to_string(c.shown));
    EXPECT_EQ(scene.controller->updatePlusSmith->interactable(), c.plusEnabled);
    EXPECT_EQ(scene.controller->updateMinusSmith->interactable(), c.minusEnabled);
    scene.Click(SpendingScene::Panel("SmithUpgrade") + "/Yes");
    // What was shown is what gets stored, including the cases that end at the start value.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(0)), c.shown);
  }
}

TEST(DeckWindowTest, AnUpgradeThatChangesNothingStillPays) {
  SpendingScene scene({{DiceType::suitAll, 0}, {DiceType::plus, 4}}, 40);
  scene.controller->OpenAllDice();
  scene.Settle();
  scene.player.Click(scene.controller->allHeroDice[0]->gameObject());
  scene.Settle();
  // A suitAll die has neither a value to raise nor another suit to step to, so all four step
  // buttons are hidden and only the confirm remains.
  for (const auto* button : {&scene.controller->updatePlus, &scene.controller->updateMinus,
                             &scene.controller->updateMore, &scene.controller->updateLess})
    EXPECT_FALSE((*button)->gameObject().activeSelf());
  scene.Click(SpendingScene::Panel("Upgrade") + "/Yes");
  // 40 - 15 = 25: confirming costs the upgrade's price although the die stays the same.
  EXPECT_EQ(scene.Gold(), 25);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(0)), static_cast<int>(DiceType::suitAll));
  // The deck stays open for more upgrades; a suit changer steps to a new target and keeps it.
  EXPECT_TRUE(scene.Shown(scene.controller->windowAllDice));
}

TEST(DeckWindowTest, ASuitChangerStepsThroughItsFamilyAndKeepsTheNewTarget) {
  SpendingScene scene({{DiceType::heartsToSpades, 0}}, 100);
  scene.OpenEvent(scene.controller->windowSmith);
  scene.controller->OpenAllDice();
  scene.Settle();
  scene.player.Click(scene.controller->allHeroDice[0]->gameObject());
  scene.Settle();
  // A suit changer has no value to step, so it gets the more and less buttons in place of plus and
  // minus.
  EXPECT_FALSE(scene.controller->updatePlusSmith->gameObject().activeSelf());
  scene.player.Click(scene.controller->updateMoreSmith->gameObject());
  EXPECT_EQ(scene.controller->updateDiceSmith->diceType, DiceType::heartsToDiamonds);
  // The first press goes back to heartsToSpades, the start of the family. The second wraps round
  // to its end, heartsToClubs.
  scene.player.Click(scene.controller->updateLessSmith->gameObject());
  scene.player.Click(scene.controller->updateLessSmith->gameObject());
  EXPECT_EQ(scene.controller->updateDiceSmith->diceType, DiceType::heartsToClubs);
  scene.Click(SpendingScene::Panel("SmithUpgrade") + "/Yes");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(0)), static_cast<int>(DiceType::heartsToClubs));
  // A type that is not in the family has no place to step from: forwards gives the first entry,
  // backwards the last. The flag is true for forwards.
  EXPECT_EQ(MovingDice::StepSuitTarget({DiceType::plus}, DiceType::minus, true), DiceType::plus);
  EXPECT_EQ(MovingDice::StepSuitTarget(scene.controller->updateHearts, DiceType::minus, false),
            scene.controller->updateHearts.back());
}

TEST(DeckWindowTest, TheUpgradeConfirmTestsThePriceAgain) {
  SpendingScene scene({{DiceType::plus, 4}}, 15);
  // 15 would pay for an upgrade, but opening the deck asks for the heal's 25.
  scene.controller->OpenAllDice();
  EXPECT_FALSE(scene.Shown(scene.controller->windowAllDice)) << "below the heal's price";
  scene.SetGold(25);
  scene.controller->OpenAllDice();
  scene.Settle();
  scene.player.Click(scene.controller->allHeroDice[0]->gameObject());
  // The gold drops while the upgrade is already open, so the check made at opening no longer
  // holds. The confirm has to look again and leave both gold and die alone.
  scene.SetGold(10);
  scene.controller->RealyLevelUp();
  EXPECT_EQ(scene.Gold(), 10);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(0)), 4);
}
