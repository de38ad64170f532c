/*
 * Checks the potion slots from storage to use, and the view of a relic. A slot's kind is restored
 * from a stored name during the rig's first frames or set later through Hold; using it applies the
 * effect, empties the slot, writes the empty name back and lowers the potion counter. Tests that
 * exercise restoring write their keys before Build, while the fixture's tests fill slots
 * afterwards. The relic tests need no hero and run Setup on a small scene of their own.
 */
#include "HeroTestSupport.h"
#include "Scripts/CellField.h"
#include "Scripts/Skill.h"

using namespace hero_test;

namespace {

using Item = UseItem::TypeItem;

// The index in this table is the numeric value of the kind, so the test fixes both spelling and
// order of the stored names. The loop runs to kTypeItemCount; a new kind needs a name here too, or
// the loop reads past the array. The last checks probe one step outside the range on either side,
// 13 and -1.
TEST(PotionNames, TheThirteenStoredNamesRoundTrip) {
  const char* names[] = {"cellEmpty", "item_poison", "item_cold",     "item_curse",     "item_shield",
                         "item_life", "item_clean",  "item_recharge", "item_extraMana", "item_healMoral",
                         "item_fire", "item_light",  "item_weak"};
  for (int value = 0; value < UseItem::kTypeItemCount; ++value) {
    const auto kind = static_cast<Item>(value);
    EXPECT_EQ(UseItem::StoredName(kind), names[value]);
    EXPECT_EQ(UseItem::KindOfStoredName(names[value]), kind);
  }
  EXPECT_EQ(UseItem::StoredName(static_cast<Item>(13)), "");
  EXPECT_EQ(UseItem::StoredName(static_cast<Item>(-1)), "");
}

// The written flag separates a key that was never stored from one that holds some text. The logged
// flag says whether restoring must complain, which it does not for cellEmpty, the regular name of
// an empty slot.
struct RestoreCase {
  const char* stored;
  bool written;
  Item kind;
  bool logged;
};

class SlotRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(SlotRestore, OnlyAKnownNameFillsTheSlot) {
  const RestoreCase& c = GetParam();
  HeroRig rig;
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  // The neighbours get the valid empty name, so a message about an unknown potion can come from
  // slot 1 alone.
  for (int slot : {0, 2}) StoredKeys::Set(StoredKeys::InventoryItem(slot), std::string("cellEmpty"));
  if (c.written) StoredKeys::Set(StoredKeys::InventoryItem(1), std::string(c.stored));
  rig.Build();
  UseItem& slot = *rig.slots[1];
  EXPECT_EQ(slot.typeItem, c.kind);
  EXPECT_EQ(slot.curSprite->enabled(), c.kind != Item::none);
  if (c.kind != Item::none) {
    EXPECT_EQ(slot.curSprite->sprite, std::string("Items/") + c.stored);
  } else {
    EXPECT_EQ(slot.curSprite->sprite, "");  // the stored text never became a sprite's name
  }
  EXPECT_EQ(Log::Contains("is not a potion"), c.logged);
  // Build has registered the pictures here, so a message about a missing one would mean that a
  // name got further than it should.
  EXPECT_FALSE(Log::Contains("no picture"));
  // The store keeps what it held: the player's data is not rewritten by a look.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(1)), c.written ? c.stored : "");
}

// Names have to match exactly: other letter case, a trailing blank, a folder prefix or extra path
// parts all leave the slot empty and logged.
const RestoreCase kRestoreCases[] = {
    {"item_fire", true, Item::massFire, false},
    {"item_life", true, Item::heal, false},
    {"item_healMoral", true, Item::healMoral, false},
    {"cellEmpty", true, Item::none, false},
    {"", false, Item::none, true},
    {"", true, Item::none, true},
    {"../../../etc/passwd", true, Item::none, true},
    {"Items/item_fire", true, Item::none, true},
    {"item_fire/../item_cold", true, Item::none, true},
    {"ITEM_FIRE", true, Item::none, true},
    {"item_fire ", true, Item::none, true},
    {"item_unknown", true, Item::none, true},
    {"C:\\Windows\\system32", true, Item::none, true},
};

// Turns each row into a test of its own with a fresh rig, so a failing row does not hide the ones
// after it.
INSTANTIATE_TEST_SUITE_P(Hero, SlotRestore, ::testing::ValuesIn(kRestoreCases));

TEST(PotionSlotRestore, AKnownPotionWithoutAPictureIsKeptAndLogged) {
  HeroRig rig;
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("item_fire"));
  // Leaves the pictures unregistered, so the restore finds a valid name but no sprite for it.
  rig.Build({.potionSprites = false});
  EXPECT_EQ(rig.slots[1]->typeItem, Item::massFire);  // a missing file never costs the player the potion
  EXPECT_TRUE(Log::Contains("no picture for 'item_fire'"));
}

struct PotionSlot : ::testing::Test {
  HeroRig rig;
  Hero* hero = nullptr;

  void SetUp() override {
    // One potion is counted as owned, so that a single use brings the counter to 0, as
    // ExpectEmptied demands.
    StoredKeys::Set(StoredKeys::Potions, 1);
    rig.Build({.enemies = 2});
    hero = rig.hero;
  }
  // Writes the store before calling SetItem, because SetItem logs a mismatch when the stored name
  // differs from the kind it is given. The potion counter is left alone, so loops reset it
  // themselves.
  UseItem& Hold(Item kind, int slot = 1) {
    StoredKeys::Set(StoredKeys::InventoryItem(slot), std::string(UseItem::StoredName(kind)));
    rig.slots[slot]->SetItem(kind);
    return *rig.slots[slot];
  }
  // Expects exactly one use since the potion counter was 1 and the mixer was last cleared. A test
  // that uses several potions has to restore both before each use.
  void ExpectEmptied(const UseItem& slot) {
    EXPECT_EQ(slot.typeItem, Item::none);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(slot.position)), "cellEmpty");
    EXPECT_EQ(slot.curSprite->sprite, "Items/cellEmpty");
    EXPECT_FALSE(slot.curSprite->enabled());
    EXPECT_FALSE(slot.infoObj->activeSelf());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 0);
    EXPECT_EQ(rig.mixer().StartCount("click"), 1);
  }
};

TEST_F(PotionSlot, MassPotionsPutTheirStatusOnEveryEnemyColdOnlyOne) {
  struct Case {
    Item kind;
    // A pointer to member lets one loop check a different counter of the enemy in each row.
    int Enemy::*counter;
    int amount;
  };
  const Case cases[] = {
      {Item::massPoison, &Enemy::countPoison, 3}, {Item::massCold, &Enemy::countCold, 1},
      {Item::massCurse, &Enemy::countCurse, 3},   {Item::massFire, &Enemy::countFire, 3},
      {Item::massLight, &Enemy::countLight, 3},   {Item::massWeak, &Enemy::countWeak, 3},
  };
  for (const Case& c : cases) {
    StoredKeys::Set(StoredKeys::Potions, 1);
    rig.mixer().ClearEvents();
    UseItem& slot = Hold(c.kind);
    slot.StartUseItem();
    // The enemies are shared by all rows, but a counter appears in one row only, so the amounts do
    // not add up from row to row.
    for (Enemy* enemy : rig.enemies) EXPECT_EQ(enemy->*c.counter, c.amount) << static_cast<int>(c.kind);
    ExpectEmptied(slot);
  }
}

TEST(PotionSlotRestore, AStoredFirePotionRestoresAndItsUseBurnsEveryEnemy) {
  HeroRig restored;
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("item_fire"));
  StoredKeys::Set(StoredKeys::Potions, 1);
  restored.Build({.enemies = 2});
  UseItem& slot = *restored.slots[1];
  // Stops the test if the restore failed, since using an empty slot would make the checks below
  // fail for the wrong reason.
  ASSERT_EQ(slot.typeItem, Item::massFire);
  EXPECT_EQ(slot.curSprite->sprite, "Items/item_fire");
  slot.StartUseItem();
  for (Enemy* enemy : restored.enemies) EXPECT_EQ(enemy->countFire, 3);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(1)), "cellEmpty");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 0);
}

TEST_F(PotionSlot, TheShieldPotionGivesOneShield) {
  UseItem& slot = Hold(Item::shield);
  slot.StartUseItem();
  EXPECT_EQ(hero->countShield, 1);
  ExpectEmptied(slot);
}

TEST_F(PotionSlot, TheHealPotionHealsFour) {
  // Leaves room below the maximum of 20, so the full 4 points show: 10 becomes 14.
  hero->curLife = 10;
  UseItem& slot = Hold(Item::heal);
  slot.StartUseItem();
  // The slot is empty at once, while the life follows after the cast offset; hence the wait of
  // 0.55 seconds comes after this check.
  ExpectEmptied(slot);
  rig.Seconds(0.55);
  EXPECT_EQ(hero->curLife, 14);
}

TEST_F(PotionSlot, TheCleansingPotionCleansTheHero) {
  // Both counters are raised so that the test can tell cleaning from wiping: the poison has to go
  // and the shield has to stay.
  hero->AddPoison(3);
  hero->AddShield(1);
  UseItem& slot = Hold(Item::cleanDebuff);
  slot.StartUseItem();
  EXPECT_EQ(hero->countPoison, 0);
  EXPECT_EQ(hero->countShield, 1);
  ExpectEmptied(slot);
}

TEST_F(PotionSlot, TheRechargePotionRerollsTheDiceAndBlocksPlayMeanwhile) {
  // Switched on first, so that the later check sees the reroll hide the button.
  rig.controller->buttonReloadChips->SetActive(true);
  auto& full = NewObject("CellA").AddComponent<CellField>();
  // An already empty cell stands beside the full one, so the reroll also has to cope with a cell
  // that holds no die.
  auto& empty = NewObject("CellB").AddComponent<CellField>();
  Ref<SceneObject> die = &NewObject("PlacedDie", &full.transform());
  full.isEmpty = false;
  full.currentDice = die;
  rig.controller->allField = {&full, &empty};
  UseItem& slot = Hold(Item::rechargeDices);
  slot.StartUseItem();
  ExpectEmptied(slot);
  EXPECT_TRUE(full.isEmpty);
  EXPECT_FALSE(full.currentDice);
  // The cell lets go of its die immediately, but the die's object is checked one frame later, by
  // which time its reference must read as gone.
  rig.Frames(1);
  EXPECT_FALSE(die);
  EXPECT_FALSE(rig.controller->canPlay());
  EXPECT_FALSE(rig.controller->buttonReloadChips->activeSelf());
  EXPECT_EQ(rig.controller->anim->currentState(), "RerollDices");
  // With the frame above, play is still blocked after about 0.92 seconds and free after about
  // 1.12, so the block lasts roughly one second.
  rig.Seconds(0.9);
  EXPECT_FALSE(rig.controller->canPlay());
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.controller->canPlay());
}

TEST_F(PotionSlot, TheManaAndMoralePotionsOnlyEmptyTheirSlot) {
  for (Item kind : {Item::getExtraMana, Item::healMoral}) {
    StoredKeys::Set(StoredKeys::Potions, 1);
    rig.mixer().ClearEvents();
    // Below the maximum, so an unwanted heal would be visible. The one second wait below is long
    // enough for a heal to land, since that takes at most 0.55 seconds.
    hero->curLife = 12;
    UseItem& slot = Hold(kind);
    slot.StartUseItem();
    ExpectEmptied(slot);
    rig.Seconds(1);
    EXPECT_EQ(hero->curLife, 12);
    EXPECT_EQ(hero->allArmor, 0);
    EXPECT_TRUE(rig.controller->canPlay());
    for (Enemy* enemy : rig.enemies) {
      EXPECT_EQ(enemy->countPoison + enemy->countCold + enemy->countCurse + enemy->countFire +
                    enemy->countLight + enemy->countWeak,
                0);
    }
  }
}

TEST_F(PotionSlot, APressWhilePlayIsBlockedOrOnAnEmptySlotChangesNothing) {
  UseItem& slot = Hold(Item::massPoison);
  rig.controller->SetFightPhase(MovingDice::FightPhase::evaluating);
  slot.StartUseItem();
  EXPECT_EQ(slot.typeItem, Item::massPoison);
  EXPECT_EQ(rig.enemies[0]->countPoison, 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(1)), "item_poison");
  // Play is allowed again before slot 2 is pressed, so that its being empty is the sole reason for
  // nothing to happen. The click count at the end covers both presses.
  rig.controller->SetFightPhase(MovingDice::FightPhase::waitingForPlayer);
  rig.slots[2]->StartUseItem();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 1);
  EXPECT_EQ(rig.mixer().StartCount("click"), 0);
}

TEST_F(PotionSlot, ShowDiscriptionTogglesThePanelOfAFullSlotOnly) {
  // An empty slot has nothing to describe, so its panel stays closed; the full slot below opens on
  // the first call and closes on the second.
  rig.slots[2]->ShowDiscription();
  EXPECT_FALSE(rig.slots[2]->infoObj->activeSelf());
  UseItem& slot = Hold(Item::massFire);
  slot.ShowDiscription();
  EXPECT_TRUE(slot.infoObj->activeSelf());
  EXPECT_EQ(slot.nameObjTxt->text, "Fire potion");
  EXPECT_EQ(slot.infoObjTxt->text, "Puts 3 fire on every enemy");
  slot.ShowDiscription();
  EXPECT_FALSE(slot.infoObj->activeSelf());
}

TEST(PotionSlotTexts, NamesAreTranslatedBeforeTheFirstFrame) {
  HeroRig rig;
  // Comes after the rig's constructor, which selects English, and before Build, where the slot
  // translates its texts.
  Localization::SetLanguage("German");
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("item_shield"));
  rig.Build();
  UseItem& slot = *rig.slots[1];
  // Index 3 belongs to the shield potion, whose kind is 4; the translated text has replaced the
  // key in the slot's own list.
  EXPECT_EQ(slot.nameItems[3], "Schildtrank");
  slot.ShowDiscription();
  EXPECT_EQ(slot.nameObjTxt->text, "Schildtrank");
  EXPECT_EQ(slot.infoObjTxt->text, "Der nächste Treffer gegen dich bewirkt nichts");
}

TEST(PotionSlotTexts, AMissingTranslationKeepsItsKeyAndTheSlotStillRestores) {
  HeroRig rig;
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("item_fire"));
  // Calls BuildScene directly, because the name has to be changed after the slot exists but before
  // its Start translates it. This route registers no pictures, so the test checks the kind and not
  // the sprite.
  rig.game.Build([&rig](Scene&) {
    rig.BuildScene({});
    rig.slots[1]->nameItems[0] = "No such potion";
  });
  // Stands in for the two frames that Build would have run, during which the slot is shown,
  // translated and restored.
  rig.Frames(2);
  EXPECT_EQ(rig.slots[1]->nameItems[0], "No such potion");
  EXPECT_EQ(rig.slots[1]->nameItems[9], "Fire potion");
  EXPECT_EQ(rig.slots[1]->typeItem, Item::massFire);
  EXPECT_TRUE(Log::Contains("Translation not found: No such potion"));
}

TEST_F(PotionSlot, SetItemShowsTheKindGivenWhenTheStoreDisagrees) {
  // Puts the store at odds with the argument on purpose. The kind passed to SetItem wins, and the
  // sprite name is derived from it rather than from the stored text.
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("../evil"));
  rig.slots[1]->SetItem(Item::massCold);
  EXPECT_EQ(rig.slots[1]->typeItem, Item::massCold);
  EXPECT_EQ(rig.slots[1]->curSprite->sprite, "Items/item_cold");
  EXPECT_TRUE(Log::Contains("does not match"));
  // 99 lies beyond the last kind, 12, so the slot falls back to none and logs the number.
  rig.slots[2]->SetItem(static_cast<Item>(99));
  EXPECT_EQ(rig.slots[2]->typeItem, Item::none);
  EXPECT_TRUE(Log::Contains("unknown potion kind 99"));
}

struct RelicView : ::testing::Test {
  GameTestWorld game;
  Skill* skill = nullptr;
  ui::Text* name = nullptr;
  ui::Text* text = nullptr;

  void SetUp() override {
    // The labels and the icon are wired while the scene is built, so they are in place before a
    // test calls Setup, which writes to them.
    game.Build([this](Scene&) {
      auto& object = NewObject("Relic");
      skill = &object.AddComponent<Skill>();
      name = &NewObject("Name", &object.transform()).AddComponent<ui::Text>();
      text = &NewObject("Text", &object.transform()).AddComponent<ui::Text>();
      skill->nameSkillcur = name;
      skill->discriptionSkillcur = text;
      skill->curSprite = &NewObject("Icon", &object.transform()).AddComponent<ui::Image>();
    });
  }
};

TEST_F(RelicView, SetupFillsTheViewAndItsKind) {
  skill->Setup("Diamond flash", "More for a diamond flush", 20, "Relics/diamond");
  // The number passed to Setup selects the kind: 20 stands for this one.
  EXPECT_EQ(skill->typeRelic, Skill::TypeRelic::add_multiplicator_if_diamond_flash);
  EXPECT_EQ(skill->numberSkill, 20);
  EXPECT_EQ(name->text, "Diamond flash");
  EXPECT_EQ(text->text, "More for a diamond flush");
  EXPECT_EQ(skill->curSprite->sprite, "Relics/diamond");
}

TEST_F(RelicView, TheSecondNameLabelFollowsWhenSet) {
  auto& second = NewObject("Second").AddComponent<ui::Text>();
  skill->nameSkillcur2 = &second;
  skill->Setup("Ace and two", "Ace counts as one", 0, "Relics/ace");
  EXPECT_EQ(second.text, "Ace and two");
  // Changing the field alone does not touch a label; the text appears once ShowShopDiscription
  // copies it to the view.
  skill->nameSkill = "Changed";
  skill->ShowShopDiscription();
  EXPECT_EQ(name->text, "Changed");
  EXPECT_EQ(second.text, "Ace and two");  // the shop's view writes the two main labels only
}

TEST_F(RelicView, ANumberOutsideTheRelicKindsIsLoggedAndSetsNothing) {
  // Starts from a valid relic, so that the rejected calls below have something to leave unchanged.
  // 30 is accepted and 31, the first number tried in the loop, is not, which marks the upper end
  // of the range.
  skill->Setup("First", "One", 30, "Relics/same");
  ASSERT_EQ(skill->typeRelic, Skill::TypeRelic::same_cards_on_field);
  for (int number : {31, -1, 1000}) {
    skill->Setup("Bad", "Bad", number, "Relics/bad");
    EXPECT_EQ(skill->numberSkill, 30) << number;
    EXPECT_EQ(skill->typeRelic, Skill::TypeRelic::same_cards_on_field);
    EXPECT_EQ(skill->nameSkill, "First");
    EXPECT_EQ(name->text, "First");
    EXPECT_EQ(skill->curSprite->sprite, "Relics/same");
  }
  EXPECT_TRUE(Log::Contains("31 is not a relic kind"));
}

}  // namespace
