/*
 * Checks the Dice component and the CellField that holds a dropped die. A fixture builds one die
 * in a scene with its labels, colours and text lists filled in, then the tests change its fields
 * and read the labels, the log and the key store. Refresh is the hub: it reloads the value of a
 * die that has a record, then derives cost, texts, colours and the centre of the cycle from it.
 * Make therefore has to run before a test touches the die, and a stored key has to be written
 * before the Refresh that should see it. The key store, the log and the localization are global,
 * so tests clear or reset what they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "CardsFixture.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/DiceType.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

using namespace engine;

namespace {

// The four colours all differ, so comparing a label's colour tells which field of the die it was
// taken from.
constexpr Color kPlus{0, 1, 0, 1};
constexpr Color kMinus{1, 0, 0, 1};
constexpr Color kBonus{0.5f, 0.5f, 0.5f, 1};
constexpr Color kOutline{0.1f, 0.2f, 0.3f, 1};

// Gives one string per dice kind in the order of kDiceTypeNames, so index i of the list belongs to
// kind i; PerKind("name ")[0] is "name plus".
std::vector<std::string> PerKind(const std::string& prefix) {
  std::vector<std::string> list;
  for (auto name : kDiceTypeNames) list.push_back(prefix + std::string(name));
  return list;
}

// One die with every label of its view, built in a scene so that it wakes like the game's.
struct DiceTest : ::testing::Test {
  GameTestWorld game;
  // These pointers refer to components that belong to the scene. They are null until Make runs,
  // and Set and Labels follow them unchecked.
  Dice* die = nullptr;
  ui::Text* valueTxt = nullptr;
  ui::Text* left = nullptr;
  ui::Text* right = nullptr;
  ui::Text* tipName = nullptr;
  ui::Text* tipDics = nullptr;
  ui::Text* nameType = nullptr;
  ui::Image* icon = nullptr;

  // The lists are assigned inside the build because the die converts its names when it is created;
  // a name set after Make stays as written. A numberDice of -1 stands for a die without a stored
  // record. Some tests pass an empty name list, so Refresh has to cope with a kind that has no
  // name.
  void Make(std::vector<std::string> names = PerKind("name "), int numberDice = -1) {
    game.Build([&, names, numberDice](Scene&) {
      auto& canvas = ui::NewUiObject("Canvas");
      canvas.AddComponent<ui::Canvas>();
      auto& object = ui::NewUiObject("Die", &canvas.transform());
      die = &object.AddComponent<Dice>();
      auto label = [&](const char* name) {
        return &ui::NewUiObject(name, &object.transform()).AddComponent<ui::Text>();
      };
      die->valueTxt = valueTxt = label("Value");
      die->valueTxtLeft = left = label("Left");
      die->valueTxtRight = right = label("Right");
      die->tipName = tipName = label("TipName");
      die->tipDics = tipDics = label("TipDescription");
      die->curNameType = nameType = label("NameType");
      die->iconImage = icon = &ui::NewUiObject("Icon", &object.transform()).AddComponent<ui::Image>();
      die->nameDices = names;
      die->discDices = PerKind("description ");
      die->nameDicesWithoutColor = PerKind("plain ");
      for (auto name : kDiceTypeNames) die->images.push_back("Dice/" + std::string(name));
      die->colorPlus = kPlus;
      die->colorMinus = kMinus;
      die->colorBonus = kBonus;
      die->colorOutline = kOutline;
      die->numberDice = numberDice;
    });
  }
  // Writes the fields directly and lets Refresh derive the rest. For a die with a record the value
  // given here is replaced by the stored one.
  void Set(DiceType type, int value) {
    die->diceType = type;
    die->value = value;
    die->Refresh();
  }
  std::vector<std::string> Labels() const { return {left->text, valueTxt->text, right->text}; }
};

// The stored 4 and the assigned 1 differ, so the label shows which of them Refresh used.
TEST_F(DiceTest, AStoredPlusDieReloadsItsValueAndShowsItInThePlusColour) {
  StoredKeys::Set(StoredKeys::DiceValue(2), 4);
  Make({}, 2);
  die->nameDices = PerKind("name ");
  die->manaCost = 9;  // the table wins over whatever cost the die held
  Set(DiceType::plus, 1);
  EXPECT_EQ(die->value, 4);
  EXPECT_EQ(valueTxt->text, "4");
  EXPECT_EQ(valueTxt->color, kPlus);
  EXPECT_EQ(die->manaCost, 1);
  // A plain plus die has no alternatives to offer, so both side labels are blank.
  EXPECT_EQ(left->text, "");
  EXPECT_EQ(right->text, "");
  EXPECT_EQ(icon->sprite, "Dice/plus");
  EXPECT_EQ(tipName->text, "name plus");
  EXPECT_EQ(tipDics->text, "description plus");
  EXPECT_EQ(nameType->text, "name plus");
  EXPECT_EQ(die->curNameWithoutColor, "plain plus");
  EXPECT_EQ(tipName->outlineColor, kOutline);
}

// Had the cycle been centred before the reload, the labels would read 1, 2, 3 from the assigned 2
// instead of 5, 6, 7 from the stored 6.
TEST_F(DiceTest, TheReloadedValueIsWhatTheNumberAndTheCycleAreBuiltFrom) {
  StoredKeys::Set(StoredKeys::DiceValue(0), 6);
  Make({}, 0);
  Set(DiceType::minus3, 2);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(die->baseValue, 6);
  EXPECT_EQ(valueTxt->color, kMinus);
  EXPECT_EQ(left->color, kBonus);
  EXPECT_EQ(right->color, kBonus);
  EXPECT_EQ(die->manaCost, 2);
}

TEST_F(DiceTest, APlus3DieCyclesThroughItsThreeValues) {
  Make();
  Set(DiceType::plus3, 3);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"2", "3", "4"}));
  // With base 3 the clicks give base - 1, base + 1 and base again: 2, 4, 3. The left label holds
  // the value just left and the right label the one that comes next, so the last row is 4, 3, 2
  // and not the 2, 3, 4 that Refresh laid out.
  const std::vector<std::vector<std::string>> clicks = {{"3", "2", "4"}, {"2", "4", "3"}, {"4", "3", "2"}};
  for (const auto& expected : clicks) {
    die->CycleValue();
    EXPECT_EQ(Labels(), expected);
    EXPECT_EQ(die->value, std::stoi(expected[1]));
  }
  EXPECT_EQ(die->cycleStep, 0);
}

TEST_F(DiceTest, ARefreshReCentresTheCycleButKeepsItsStep) {
  Make();
  Set(DiceType::minus3, 5);
  die->CycleValue();  // step 1, value 4
  die->Refresh();     // centred on 4 now
  EXPECT_EQ(die->cycleStep, 1);
  EXPECT_EQ(die->baseValue, 4);
  die->CycleValue();  // step 2: base + 1
  EXPECT_EQ(die->value, 5);
  // At step 2 the labels are base - 1, base + 1 and base. With base 4 the left one reads 3,
  // although the die showed 4 before the click.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"3", "5", "4"}));
}

TEST_F(DiceTest, KindsWithoutANumberShowNoneAndCostByTheTable) {
  Make();
  struct Case {
    DiceType type;
    int costBefore;
    int cost;
  };
  // Each cost before the call differs from the one expected, which proves that Refresh wrote it.
  // The kind none has no entry in the table and keeps its 7.
  const std::vector<Case> cases = {
      {DiceType::diamondsToSpades, 5, 1}, {DiceType::clubsToHearts, 5, 1},
      {DiceType::suitHearts, 5, 2},       {DiceType::suitDiamondsSpades, 5, 2},
      {DiceType::valuePlusMinus3, 5, 2},  {DiceType::suitAll, 5, 3},
      {DiceType::duplicateValue, 5, 3},   {DiceType::none, 7, 7},
  };
  for (const Case& c : cases) {
    die->manaCost = c.costBefore;
    Set(c.type, 4);
    EXPECT_EQ(die->manaCost, c.cost) << DiceTypeName(c.type);
    EXPECT_EQ(valueTxt->text, "") << DiceTypeName(c.type);
    EXPECT_EQ(left->text, "") << DiceTypeName(c.type);
    EXPECT_EQ(die->value, 4) << DiceTypeName(c.type);
  }
}

TEST_F(DiceTest, ADieWithoutARecordNeverReadsTheStore) {
  // If the die looked up key -1 it would show 9 instead of 5.
  StoredKeys::Set(StoredKeys::DiceValue(-1), 9);
  Make();
  Set(DiceType::plus, 5);
  EXPECT_EQ(die->value, 5);
  EXPECT_EQ(valueTxt->text, "5");
}

TEST_F(DiceTest, ADamagedStoredValueIsLoggedAndKeptInRangeWithoutTouchingTheRecord) {
  struct Case {
    int stored;
    int shown;
  };
  Make({}, 3);
  // Values below 0 become 0 and values above the limit become the limit, while 0 and 13 pass
  // unchanged and unlogged.
  for (Case c : {Case{-5, 0}, Case{1'000'000, Dice::kLargestStoredValue}, Case{13, 13}, Case{0, 0}}) {
    // The log accumulates, so without clearing it a message from an earlier case would satisfy the
    // check of a later one.
    Log::Clear();
    StoredKeys::Set(StoredKeys::DiceValue(3), c.stored);
    Set(DiceType::minus, 2);
    EXPECT_EQ(die->value, c.shown) << c.stored;
    EXPECT_EQ(Log::Contains("Dice_value_3"), c.stored != c.shown) << c.stored;
    // Only the die's own value is limited; the stored number stays as it was.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(3)), c.stored);
  }
}

TEST_F(DiceTest, ALineBreakTagInANameBecomesALineAtCreation) {
  auto names = PerKind("name ");
  names[0] = "Two<br>lines";
  Make(names);
  EXPECT_EQ(die->nameDices[0], "Two\nlines");
  // The plain names are a separate list, so the change to the first coloured name must not reach
  // it.
  EXPECT_EQ(die->nameDicesWithoutColor[0], "plain plus");
  Set(DiceType::plus, 1);
  EXPECT_EQ(nameType->text, "Two\nlines");
}

TEST_F(DiceTest, KeyLikeNamesAreTranslatedAtCreationAndTheOthersKeptAsAuthored) {
  Localization::Reset();
  // Sheets and language have to be in place before Make, since the names are looked up while the
  // die is created.
  Localization::LoadFolder(cards_test::GameSheets());
  Localization::SetLanguage("German");
  auto names = PerKind("name ");
  names[2] = "Localization.diceName_diamondsToSpades";
  names[3] = "Localization.noSuchDie";
  Make(names);
  EXPECT_EQ(die->nameDices[2], "Karo\nzu Pik");
  // A key that the sheets do not know stays visible as its own text and is logged.
  EXPECT_EQ(die->nameDices[3], "Localization.noSuchDie");
  EXPECT_TRUE(Log::Contains("Localization.noSuchDie"));
  EXPECT_EQ(die->nameDices[4], "name diamondsToClubs");
  // The localization outlives this test, so it is reset for those that follow.
  Localization::Reset();
}

TEST_F(DiceTest, TheShopTipTranslatesThePlainNameAndTheDescription) {
  Localization::Reset();
  Localization::LoadFolder(cards_test::GameSheets());
  Localization::SetLanguage("French");
  Make();
  // Index 14 is suitDiamonds. These texts are set after creation and still come out in French, so
  // the lookup happens when the tip is shown.
  die->nameDicesWithoutColor[14] = "Diamond Die";
  die->discDices[14] = "Turns the card into Diamonds.";
  Set(DiceType::suitDiamonds, 0);
  die->ShowShopDiscription();
  EXPECT_EQ(tipName->text, "Dé de Carreau");
  EXPECT_EQ(tipDics->text, "Change la carte en Carreau.");
  Localization::Reset();
}

TEST_F(DiceTest, SaveWritesValueAndKindOfItsRecordThenRefreshes) {
  StoredKeys::Set(StoredKeys::DiceValue(4), 1);
  Make({}, 4);
  // The fields are set without Set, because its Refresh would reload the stored 1 over the 3
  // before Save could write it. For the same reason Save has to write before it refreshes.
  die->diceType = DiceType::minus;
  die->value = 3;
  die->Save();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(4)), 3);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(4)), static_cast<int>(DiceType::minus));
  EXPECT_EQ(valueTxt->text, "3");
  EXPECT_EQ(valueTxt->color, kMinus);
}

TEST_F(DiceTest, SaveOnADieWithoutARecordWritesNoStrayKey) {
  Make();
  die->diceType = DiceType::plus;
  die->value = 3;
  die->Save();
  // Passed as the default of GetInt, this comes back only if the key does not exist, whereas a
  // default of 0 could be mistaken for a stored 0.
  constexpr int kNeverWritten = -12345;
  EXPECT_EQ(SaveStore::GetInt("Dice_value_-1", kNeverWritten), kNeverWritten);
  EXPECT_EQ(SaveStore::GetInt("Dice_type_-1", kNeverWritten), kNeverWritten);
  EXPECT_TRUE(Log::Contains("no stored record"));
  EXPECT_EQ(valueTxt->text, "3");
}

TEST_F(DiceTest, ReturnToStartShowsTheHandDieAgainAndRemovesTheCopyAfterATenthOfASecond) {
  Make();
  auto& handDie = ui::NewUiObject("HandDie");
  auto& handImage = handDie.AddComponent<ui::Image>();
  // Both the image and its object start switched off, so ReturnToStart has to turn on each of
  // them.
  handImage.SetEnabled(false);
  handDie.SetActive(false);
  die->startDice = &handDie;
  // A Ref turns false once its object is destroyed, while the raw die pointer would dangle after
  // that.
  Ref<SceneObject> copy = &die->gameObject();
  die->ReturnToStart();
  // The checks at 0.08 s and 0.12 s enclose the delay of 0.1 s from both sides.
  game.test.Seconds(0.08);
  EXPECT_FALSE(handDie.activeSelf());
  EXPECT_TRUE(copy);
  game.test.Seconds(0.04);
  EXPECT_TRUE(handDie.activeSelf());
  EXPECT_TRUE(handImage.enabled());
  EXPECT_FALSE(copy);
}

TEST(CellFieldTest, ACellHoldsTheDieDroppedOnItUntilThatDieIsDestroyed) {
  GameTestWorld game;
  CellField* cell = nullptr;
  Dice* die = nullptr;
  game.Build([&](Scene&) {
    cell = &NewObject("Cell").AddComponent<CellField>();
    die = &NewObject("Die").AddComponent<Dice>();
  });
  EXPECT_TRUE(cell->isEmpty);
  EXPECT_EQ(cell->PlacedDice(), nullptr);
  cell->PutDice(*die);
  EXPECT_FALSE(cell->isEmpty);
  EXPECT_EQ(cell->currentDice.get(), &die->gameObject());
  EXPECT_EQ(cell->PlacedDice(), die);
  // Destruction takes effect at the end of the frame, so the die still exists here, yet PlacedDice
  // must already ignore it.
  Destroy(die->gameObject());
  // Already skipped while its destruction waits for the end of the frame.
  EXPECT_EQ(cell->PlacedDice(), nullptr);
  game.test.Frame();
  // After the frame the cell's reference has emptied by itself; from here on the die pointer must
  // not be used.
  EXPECT_FALSE(cell->currentDice);
}

}  // namespace
