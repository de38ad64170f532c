/*
 * Covers the two ways to change the collection through events: the witch deletes one die, the
 * gypsy fuses three into one. Both go through the deck window, where the die pressed is handed to
 * whichever event is open, so tests open the event first, then the deck, then pick. Fusion slots
 * live in stored keys as record numbers, with -1 for empty, and the final checks compare the whole
 * stored collection. The fusion rules themselves are also tested directly through FuseDice.
 */
#include <algorithm>
#include <array>

#include "SpendingFixture.h"

using namespace spending_test;

namespace {

// No two records are equal, so deleting the wrong one or shifting the rest wrongly always changes
// the list.
const std::vector<StoredDie> kFive = {{DiceType::plus, 1},
                                      {DiceType::minus, 2},
                                      {DiceType::suitHearts, 0},
                                      {DiceType::plus, 4},
                                      {DiceType::minus, 5}};

// Opens the deck from the given slot and presses the die of the given record; allHeroDice is
// indexed by record number. The first Settle lets the deck finish opening before the die is
// pressed.
void ChooseForSlot(SpendingScene& scene, int slot, int record) {
  scene.Click(SpendingScene::Panel("Fusion") + "/Slot " + std::to_string(slot));
  scene.Settle();
  scene.player.Click(scene.controller->allHeroDice[record]->gameObject());
  scene.Settle();
}

}  // namespace

TEST(WitchAndGypsyTest, TheWitchDeletesFirstMiddleOrLastAndLaterRecordsMoveUp) {
  // First, middle and last of the five records. Deleting record 2, for example, must leave plus 1,
  // minus 2, plus 4, minus 5, with the old records 3 and 4 now at 2 and 3.
  for (int deleted : {0, 2, 4}) {
    SCOPED_TRACE(deleted);
    SpendingScene scene(kFive, 0);
    scene.OpenEvent(scene.controller->windowWitch);
    scene.Click(SpendingScene::Panel("WitchEvent") + "/OpenDeck");
    scene.Settle();
    scene.player.Click(scene.controller->allHeroDice[deleted]->gameObject());
    scene.Settle();
    ASSERT_TRUE(scene.Shown(scene.controller->windowWitchUpgrade));
    scene.Click(SpendingScene::Panel("WitchDelete") + "/Yes");
    scene.Settle();
    std::vector<StoredDie> expected = kFive;
    expected.erase(expected.begin() + deleted);
    EXPECT_EQ(StoredDice(), expected);
    EXPECT_FALSE(scene.Shown(scene.controller->windowAllDice));
    EXPECT_FALSE(scene.Shown(scene.controller->windowWitch));
  }
}

TEST(WitchAndGypsyTest, ThreeDiceFuseInEveryOrder) {
  using enum DiceType;
  // Three plus or three minus dice fuse into their own stronger kind. The expected 3 is both the
  // smallest of 3, 4, 4 and their mean 11 / 3 rounded down; 12, 12, 11 likewise gives 11. Suit
  // changers fuse when three different ones lead to the same suit, while three identical ones or a
  // mix of kinds give nothing.
  struct Case {
    std::array<DiceType, 3> kinds;
    std::array<int, 3> values;
    std::optional<DiceType> result;
    int value;
  };
  const Case cases[] = {
      {{plus, plus, plus}, {3, 4, 4}, plus3, 3},
      {{minus, minus, minus}, {12, 12, 11}, minus3, 11},
      {{diamondsToSpades, heartsToSpades, clubsToSpades}, {0, 0, 0}, suitSpades, 0},
      {{diamondsToHearts, spadesToHearts, clubsToHearts}, {0, 0, 0}, suitHearts, 0},
      {{spadesToDiamonds, heartsToDiamonds, clubsToDiamonds}, {0, 0, 0}, suitDiamonds, 0},
      {{diamondsToClubs, spadesToClubs, heartsToClubs}, {0, 0, 0}, suitClubs, 0},
      {{diamondsToSpades, diamondsToSpades, diamondsToSpades}, {0, 0, 0}, std::nullopt, 0},
      {{plus, plus, minus}, {1, 2, 3}, std::nullopt, 0},
      {{plus3, plus, plus}, {1, 2, 3}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // next_permutation visits all six orders only when it starts from the sorted one. Kinds and
    // values are read through the same index, so each die keeps its value as it moves.
    std::array<int, 3> order = {0, 1, 2};
    do {
      SCOPED_TRACE(std::string(DiceTypeName(c.kinds[order[0]])) + " " +
                   std::string(DiceTypeName(c.kinds[order[1]])) + " " +
                   std::string(DiceTypeName(c.kinds[order[2]])));
      const auto fusion = MovingDice::FuseDice({c.kinds[order[0]], c.kinds[order[1]], c.kinds[order[2]]},
                                               {c.values[order[0]], c.values[order[1]], c.values[order[2]]});
      // This has to be an ASSERT: past it, a fusion implies that c.result holds a value, which
      // makes reading *c.result valid.
      ASSERT_EQ(fusion.has_value(), c.result.has_value());
      if (fusion) {
        EXPECT_EQ(fusion->kind, *c.result);
        // Suit dice may come without a value, so the number is compared only when the fusion says
        // it has one.
        if (fusion->hasValue) {
          EXPECT_EQ(fusion->value, c.value);
        }
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST(WitchAndGypsyTest, AFusionWritesTheKeptDiceInOrderAndTheNewOneLast) {
  SpendingScene scene({{DiceType::plus, 3},
                       {DiceType::minus, 2},
                       {DiceType::plus, 4},
                       {DiceType::suitHearts, 0},
                       {DiceType::plus, 4}},
                      0);
  scene.OpenEvent(scene.controller->windowGypsy);
  scene.Click(SpendingScene::Panel("GypsyEvent") + "/Fusion");
  scene.Settle();
  // Slots are filled as 2, 0, 1 with records 4, 0 and 2, so neither the order of choosing nor the
  // order of records matches the slots. The button stays off while slot 1 is empty.
  ChooseForSlot(scene, 2, 4);
  ChooseForSlot(scene, 0, 0);
  EXPECT_FALSE(scene.controller->updateChipGypsyYes->interactable());
  ChooseForSlot(scene, 1, 2);
  ASSERT_TRUE(scene.Shown(scene.controller->updateChipGypsyResult));
  ASSERT_TRUE(scene.controller->updateChipGypsyYes->interactable());
  scene.Click(SpendingScene::Panel("Fusion") + "/Fuse");
  scene.Settle();
  // Records 1 and 3 are kept in their old order, and the fused die from values 3, 4, 4 is added
  // after them.
  const std::vector<StoredDie> expected = {
      {DiceType::minus, 2}, {DiceType::suitHearts, 0}, {DiceType::plus3, 3}};
  EXPECT_EQ(StoredDice(), expected);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(k)), -1);
  EXPECT_FALSE(scene.Shown(scene.controller->windowGypsyUpgrade));
}

TEST(WitchAndGypsyTest, ADieFillsOneSlotOnceAndOnlyWhileTheFusionWindowIsShown) {
  SpendingScene scene(kFive, 0);
  // Slots left stored from an earlier window never count.
  StoredKeys::Set(StoredKeys::UpgradeGypsy(0), 1);
  StoredKeys::Set(StoredKeys::UpgradeGypsy(1), 3);
  scene.OpenEvent(scene.controller->windowGypsy);
  // Before the fusion window opens, no slot can be chosen.
  scene.controller->OpenCollectionForUpgrade(0);
  EXPECT_FALSE(scene.Shown(scene.controller->windowAllDice));
  scene.Click(SpendingScene::Panel("GypsyEvent") + "/Fusion");
  scene.Settle();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(k)), -1);
  ChooseForSlot(scene, 0, 0);
  // The die chosen for slot 0 is grey and cannot be pressed for slot 1, not even by a direct call.
  scene.Click(SpendingScene::Panel("Fusion") + "/Slot 1");
  scene.Settle();
  // Clicking a die that cannot be pressed makes the test player throw, so the refusal is seen as
  // an exception. The direct OpenLevelUp call then checks that the controller refuses too, not
  // just the button.
  EXPECT_THROW(scene.player.Click(scene.controller->allHeroDice[0]->gameObject()), std::runtime_error);
  scene.controller->OpenLevelUp(scene.controller->allHeroDice[0].get());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(1)), -1);
  // A fusion whose slots name a record no longer there changes nothing.
  scene.player.Click(scene.controller->allHeroDice[3]->gameObject());
  scene.Settle();
  // Slots 0 and 1 now hold records 0 and 3, both plus dice, but the collection ends at record 4.
  // RealyGypsyLevelUp must check every slot before it changes anything, or a die would be lost.
  StoredKeys::Set(StoredKeys::UpgradeGypsy(2), 9);
  scene.controller->RealyGypsyLevelUp();
  EXPECT_EQ(StoredDice(), kFive);
  // Closing the fusion window empties the slots.
  scene.Click(SpendingScene::Panel("Fusion") + "/Leave");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(k)), -1);
}
