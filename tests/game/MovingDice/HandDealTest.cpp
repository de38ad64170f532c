// The deal of the hand and the bag from the stored collection, the die views, the bag's pages, the mana
// colours, the hand slots and mana of a level, the hero panel and the relic bar.
#include <algorithm>
#include <set>

#include "FightFixture.h"

namespace movingdice_test {
namespace {

using engine::Log;
using Level = MovingDice::TypeLevel;

// The values run from 1 to 5 and start again: Plus(7) gives 1, 2, 3, 4, 5, 1, 2. The tests tell
// dice apart by record number, not by value.
std::vector<StoredDie> Plus(int count) {
  std::vector<StoredDie> dice;
  for (int i = 0; i < count; ++i) dice.push_back({DiceType::plus, i % 5 + 1});
  return dice;
}

TEST(Deal, ATutorialRunDealsTheRecordsInOrderAndTheRestGoesToTheBagAscending) {
  FightScene scene(Options().Collection(Plus(8)).Tutorial());
  scene.StartLevel();
  // With the tutorial on nothing is drawn at random, so the hand is known: of eight records the
  // first five are dealt and 5, 6 and 7 stay in the bag.
  EXPECT_EQ(scene.controller->diceHand, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(scene.controller->diceBag, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(scene.ShownHand(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(scene.controller->manaPerRound, 3);
}

TEST(Deal, ARandomDealDrawsFromWhatIsLeftAndEveryRecordStandsOnce) {
  FightScene scene(Options().Collection(Plus(7)));
  // Draws from 7, 6, 5, 4 and 3 records left: records 3, 0, 6, 2 and 1.
  engine::Random::ScriptInts({3, 0, 4, 1, 0});
  // Each scripted number is an index into the records left. From 0 to 6, index 3 takes 3; index 0
  // takes 0; in 1, 2, 4, 5, 6 index 4 takes 6; in 1, 2, 4, 5 index 1 takes 2; in 1, 4, 5 index 0
  // takes 1. Records 4 and 5 remain for the bag.
  scene.StartLevel();
  EXPECT_EQ(scene.controller->diceHand, (std::vector<int>{3, 0, 6, 2, 1}));
  EXPECT_EQ(scene.controller->diceBag, (std::vector<int>{4, 5}));
  // A multiset keeps duplicates, so a record that was dealt twice or left in the bag as well would
  // make the comparison fail.
  std::multiset<int> all(scene.controller->diceHand.begin(), scene.controller->diceHand.end());
  all.insert(scene.controller->diceBag.begin(), scene.controller->diceBag.end());
  EXPECT_EQ(all, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Deal, ASmallCollectionLeavesSlotsEmptyAndALargerOneLaterShowsTheirCostsAgain) {
  FightScene scene(Options().Collection(Plus(3)).Tutorial());
  scene.StartLevel();
  EXPECT_EQ(scene.ShownHand(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(scene.controller->diceBag.empty());
  // Child 1 is the cost label, 3 its backing and 0 the frame, in the order BuildHand adds them. An
  // empty slot loses its cost but keeps its frame.
  for (int slot = 0; slot < 5; ++slot) {
    const bool dealt = slot < 3;
    EXPECT_EQ(scene.slots[slot]->GetChild(1)->activeSelf(), dealt) << slot;
    EXPECT_EQ(scene.slots[slot]->GetChild(3)->activeSelf(), dealt) << slot;
    EXPECT_TRUE(scene.slots[slot]->GetChild(0)->activeSelf()) << slot;
  }
  StoreCollection(Plus(6));
  // Lets the first deal finish, including the step 1.5 s later in which the board takes the dice,
  // before a second deal starts.
  scene.Seconds(2);
  scene.StartLevel();
  EXPECT_EQ(scene.ShownHand(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(scene.slots[4]->GetChild(1)->activeSelf());
  EXPECT_TRUE(scene.slots[4]->GetChild(3)->activeSelf());
}

// A stored record with the value and mana cost its view should end up with.
struct ViewCase {
  StoredDie stored;
  int shownValue;
  int cost;
};

class DieViews : public testing::TestWithParam<ViewCase> {};

TEST_P(DieViews, AViewShowsItsRecordWithTheKindsCost) {
  const ViewCase c = GetParam();
  // A collection of one die in tutorial order puts record 0 into slot 0, so the view to check is
  // known.
  FightScene scene(Options().Collection({c.stored}).Tutorial());
  scene.StartLevel();
  const Dice& die = *scene.handDice[0];
  EXPECT_EQ(die.numberDice, 0);
  EXPECT_EQ(die.diceType, c.stored.type);
  // The bonus counts only for some kinds: plus stored as 4 with bonus 2 gives 4, while suitAll
  // stored as 1 with bonus 1 gives 2.
  EXPECT_EQ(die.value, c.shownValue);
  EXPECT_EQ(die.manaCost, c.cost);
  EXPECT_EQ(scene.costLabels[0]->text, std::to_string(c.cost));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DieViews,
    testing::Values(
        // A value die shows its stored value: the upgrade bonus lives in the stored value itself.
        ViewCase{{DiceType::plus, 4, 2}, 4, 1}, ViewCase{{DiceType::minus3, 5, 0}, 5, 2},
        // Other kinds keep value and bonus as they are, shown nowhere.
        ViewCase{{DiceType::heartsToClubs, 0, 0}, 0, 1}, ViewCase{{DiceType::suitHearts, 0, 0}, 0, 2},
        ViewCase{{DiceType::suitAll, 1, 1}, 2, 3}));

TEST(Deal, DamagedRecordsAreLoggedAndShownSafely) {
  FightScene scene(Options().Collection(Plus(2)).Tutorial().BeforeBuild(
      [] { StoredKeys::Set(StoredKeys::DiceType(1), 99); }));
  scene.StartLevel();
  // The unknown kind 99 falls back to plus, and the log names the key and the value that were
  // refused.
  EXPECT_EQ(scene.handDice[1]->diceType, DiceType::plus);
  EXPECT_TRUE(Log::Contains("stored Dice_type_1 = 99 is not a dice kind"));

  // One count below the range and one far above it. Both must be logged, and the number of records
  // in hand and bag together must stay within kMaxStoredDice.
  for (int damaged : {-3, 1000000}) {
    StoredKeys::Set(StoredKeys::DiceCount, damaged);
    scene.Seconds(2);
    scene.StartLevel();
    EXPECT_LE(scene.controller->diceHand.size() + scene.controller->diceBag.size(),
              static_cast<size_t>(MovingDice::kMaxStoredDice));
    EXPECT_TRUE(Log::Contains("stored DiceCount = " + std::to_string(damaged)));
  }
}

TEST(Bag, ABagLargerThanItsViewsIsShownAPageAtATimeAndNothingIndexesPastTheViews) {
  FightScene scene(Options().BagViews(4).Collection(Plus(12)).Tutorial());
  scene.StartLevel();
  MovingDice& c = *scene.controller;
  // Twelve records less a hand of five leave seven. With four views that makes two pages, of four
  // and of three; the page checks below rest on this, so the test stops here if it fails.
  ASSERT_EQ(c.diceBag, (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(c.BagPageCount(), 2);
  auto shown = [&] {
    // Reads active views only. On the second page the fourth view must be off, or its old number
    // would show up in the result.
    std::vector<int> numbers;
    for (const Dice* view : scene.bagViews)
      if (view->gameObject().activeSelf()) numbers.push_back(view->numberDice);
    return numbers;
  };
  EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8}));
  c.NextBagPage();
  EXPECT_EQ(shown(), (std::vector<int>{9, 10, 11}));
  c.NextBagPage();  // there is no third page
  EXPECT_EQ(c.bagPage, 1);
  c.PreviousBagPage();
  EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8}));
  // A page number below the range is brought back to the first page.
  c.ShowBagPage(-4);
  EXPECT_EQ(c.bagPage, 0);
}

struct ColourCase {
  DiceType type;
  bool affordable;
};

TEST(ManaColours, ADieThePlayerCannotPayIsDimmedWithTheNoManaCost) {
  // The kinds cost 1, 2 and 3. With 2 mana the first two can be paid, the second exactly, and the
  // third cannot.
  const std::vector<ColourCase> cases = {
      {DiceType::plus, true}, {DiceType::suitHearts, true}, {DiceType::suitAll, false}};
  std::vector<StoredDie> collection;
  for (const ColourCase& c : cases) collection.push_back({c.type, 1});
  FightScene scene(Options().Collection(collection).Tutorial());
  scene.StartLevel();
  // Writing the mana directly does not repaint the dice, so the colours are refreshed by hand.
  scene.controller->valueMana = 2;
  scene.controller->UpdateManaColors();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto* image = scene.handDice[i]->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(image->color.a, cases[i].affordable ? 1.0f : 0.5f) << i;
    EXPECT_EQ(scene.costLabels[i]->color,
              cases[i].affordable ? scene.controller->yesMana : scene.controller->noMana)
        << i;
  }
  // If both colours were the same, the comparisons above would pass without showing anything.
  EXPECT_NE(scene.controller->yesMana, scene.controller->noMana);
}

// A level kind and the owned relics, with the hand slots, starting mana and mana per round they
// should give.
struct LevelCase {
  Level level;
  std::vector<TypeRelic> relics;
  int slots;
  int mana;
  int manaPerRound;
};

class LevelHand : public testing::TestWithParam<LevelCase> {};

// A continued run: the relics are only in the store when the first level loads.
TEST_P(LevelHand, TheHandRelicsActOnlyInFights) {
  const LevelCase c = GetParam();
  // Nine dice are more than six slots can take, so the size of the hand is set by the slots and
  // not by the collection.
  FightScene scene(Options().Collection(Plus(9)).Relics(c.relics).Level(c.level).Tutorial());
  // Shows that the scene has not loaded the relics yet. Their effect below must therefore come
  // from what StartLevel does.
  ASSERT_TRUE(scene.controller->allSkills.empty());
  scene.StartLevel();
  // Six slots are built, but the controller's list holds only those the level uses. Without the
  // relic, slot index 5 is switched off.
  EXPECT_EQ(static_cast<int>(scene.controller->allDice.size()), c.slots);
  EXPECT_EQ(static_cast<int>(scene.controller->diceHand.size()), c.slots);
  EXPECT_EQ(scene.slots[5]->activeSelf(), c.slots == 6);
  EXPECT_EQ(scene.Mana(), c.mana);
  EXPECT_EQ(scene.manaText->text, std::to_string(c.mana));
  EXPECT_EQ(scene.controller->manaPerRound, c.manaPerRound);
}

// Without relics a level gives five slots and three mana. Each of the two relics adds one to its
// own number in battle, elite and boss levels, and nothing in the shop or question levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelHand,
    testing::Values(LevelCase{Level::battle, {}, 5, 3, 3},
                    LevelCase{Level::battle, {TypeRelic::maxCountChips}, 6, 3, 3},
                    LevelCase{Level::boss, {TypeRelic::maxCountMana}, 5, 4, 4},
                    LevelCase{
                        Level::eliteBattle, {TypeRelic::maxCountMana, TypeRelic::maxCountChips}, 6, 4, 4},
                    LevelCase{Level::shop, {TypeRelic::maxCountChips, TypeRelic::maxCountMana}, 5, 3, 3},
                    LevelCase{Level::question, {TypeRelic::maxCountMana}, 5, 3, 3}));

struct PanelCase {
  Hero::HeroType heroType;
  int subClass;
  const char* name;
  const char* description;
};

class HeroPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(HeroPanel, ShowsTheSubClassNameAndDescriptionTranslated) {
  const PanelCase c = GetParam();
  FightScene scene(Options().HeroClass(c.heroType, c.subClass));
  scene.controller->ShowHeroInfo();
  EXPECT_EQ(scene.heroName->text, c.name);
  EXPECT_EQ(scene.heroDescription->text, c.description);
  // The panel is filled again after the switch, since the texts are translated when ShowHeroInfo
  // runs. For the German name the test asks only that it is not empty, while the description must
  // differ from the English one.
  engine::Localization::SetLanguage("German");
  scene.controller->ShowHeroInfo();
  EXPECT_NE(scene.heroName->text.empty(), true);
  EXPECT_NE(scene.heroDescription->text, c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroPanel,
    testing::Values(
        PanelCase{Hero::HeroType::warrior, 0, "Recruit",
                  "A warrior at the start of the road, with no gift of his own yet."},
        PanelCase{Hero::HeroType::warrior, 2, "Knight", "Keeps half of his armour into the next round."},
        PanelCase{Hero::HeroType::warrior, 6, "Dark Knight",
                  "His blow also strikes the target's morale with his attack and magic together."},
        PanelCase{Hero::HeroType::mage, 0, "Apprentice",
                  "A mage at the start of the road: his armour blocks a hit it covers whole and is "
                  "never spent."}));

TEST(HeroPanel, ASubClassWithoutTextsLeavesThePanelAsItWas) {
  FightScene scene;
  scene.heroName->text = "before";
  // Leaves names for sub-classes 0 and 1 only, while dark_knight is 6. The panel must keep its old
  // text and log the gap instead of reading past the list.
  scene.controller->nameWarrior.resize(2);
  scene.hero->warriorType = Hero::WarriorType::dark_knight;
  scene.controller->ShowHeroInfo();
  EXPECT_EQ(scene.heroName->text, "before");
  EXPECT_TRUE(Log::Contains("the hero panel has no name or description for sub-class 6"));
}

TEST(RelicBar, ShowsTheStoredRelicsInOrderAndTakesThemOutOfTheOffers) {
  FightScene scene(Options().Relics({TypeRelic::canReloadCards, TypeRelic::maxCountChips}));
  MovingDice& c = *scene.controller;
  c.LoadRelics();
  ASSERT_EQ(c.allSkills.size(), 2u);
  EXPECT_EQ(c.allSkills[0]->typeRelic, TypeRelic::canReloadCards);
  EXPECT_EQ(c.allSkills[1]->typeRelic, TypeRelic::maxCountChips);
  EXPECT_EQ(c.allSkills[0]->nameSkillcur->text, "Fresh Deck");
  EXPECT_EQ(c.allSkills[1]->discriptionSkillcur->text, "One more die in your hand in every fight.");
  EXPECT_EQ(c.allSkills[0]->curSprite->sprite, "Relics/canReloadCards");
  EXPECT_EQ(c.allSkills[0]->gameObject().parent(), scene.relicBar);
  EXPECT_TRUE(c.allSkills[0]->gameObject().activeSelf());
  // The two owned relics are missing from the offers, and the two counts below check that their
  // numbers are really gone.
  EXPECT_EQ(c.allSkillsCurrent.size(), 29u);
  EXPECT_EQ(std::count(c.allSkillsCurrent.begin(), c.allSkillsCurrent.end(), 7), 0);
  EXPECT_EQ(std::count(c.allSkillsCurrent.begin(), c.allSkillsCurrent.end(), 3), 0);

  // Rebuilt whole: the old icons go, a new relic joins at its stored place.
  const Ref<Skill> old = c.allSkills[0];
  // Stores the whole list again with one more relic, and LoadRelics then replaces the icons
  // instead of adding to them.
  StoreRelics({TypeRelic::canReloadCards, TypeRelic::maxCountChips, TypeRelic::add_x_if_king});
  c.LoadRelics();
  // The old icons are gone only after a frame. Then the reference held from before reads as empty,
  // and the bar has three children, not five.
  scene.Frames(1);
  EXPECT_FALSE(old);
  ASSERT_EQ(c.allSkills.size(), 3u);
  EXPECT_EQ(c.allSkills[2]->nameSkillcur->text, "King's Favour");
  EXPECT_EQ(scene.relicBar->childCount(), 3);
}

TEST(RelicBar, ADamagedStoredRelicIsLeftOutAndADamagedCountIsCut) {
  FightScene scene(Options().BeforeBuild([] {
    // Two valid relics are stored first, then the second is overwritten with 99. The count stays
    // 2, so the loader does meet the damaged entry.
    StoreRelics({TypeRelic::firstRoundNotEnd, TypeRelic::mayBeAceAndTwo});
    StoredKeys::Set(StoredKeys::Skill(1), 99);
  }));
  scene.controller->LoadRelics();
  ASSERT_EQ(scene.controller->allSkills.size(), 1u);
  EXPECT_TRUE(Log::Contains("stored Skill_1 = 99 is not a relic kind"));
  // The count is cut to kMaxStoredRelics. Entry 1 still holds 99 and is left out again, which is
  // why one icon fewer than the limit is expected.
  StoredKeys::Set(StoredKeys::SkillCount, 5000);
  scene.controller->LoadRelics();
  EXPECT_EQ(static_cast<int>(scene.controller->allSkills.size()), MovingDice::kMaxStoredRelics - 1);
  EXPECT_TRUE(Log::Contains("stored SkillCount = 5000"));
}

TEST(TriggerRelic, AnswersOnlyInFightsAndPunchesTheFirstIconOfItsKind) {
  FightScene scene(
      Options().Relics({TypeRelic::add_1_if_clubs, TypeRelic::maxCountMana, TypeRelic::maxCountMana}));
  MovingDice& c = *scene.controller;
  c.LoadRelics();
  // The relic is owned and its condition is true, so only the level kind can be the reason for the
  // refusal.
  for (Level level : {Level::shop, Level::chest, Level::question}) {
    c.typeLevel = level;
    EXPECT_FALSE(c.TriggerRelic(TypeRelic::maxCountMana, true));
  }
  c.typeLevel = Level::battle;
  // In a fight two things still prevent an answer: a condition that is false, and a relic the
  // player does not own.
  EXPECT_FALSE(c.TriggerRelic(TypeRelic::maxCountMana, false));
  EXPECT_FALSE(c.TriggerRelic(TypeRelic::firstChipZeroMana, true));
  // Empties the log so that the line found below must come from the next call.
  Log::Clear();
  EXPECT_TRUE(c.TriggerRelic(TypeRelic::maxCountMana, true));
  EXPECT_TRUE(Log::Contains("1 maxCountMana"));
  // The icon is checked in the middle of its punch and again after 0.6 s in all, when its scale
  // must be exactly one. Of the two equal relics, at index 1 and 2, just the first may move.
  scene.Seconds(0.1);
  EXPECT_NE(c.allSkills[1]->transform().localScale, engine::Vector3::One());
  EXPECT_EQ(c.allSkills[2]->transform().localScale, engine::Vector3::One());
  scene.Seconds(0.5);
  EXPECT_EQ(c.allSkills[1]->transform().localScale, engine::Vector3::One());
}

}  // namespace
}  // namespace movingdice_test
