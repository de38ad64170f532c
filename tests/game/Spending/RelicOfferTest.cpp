/*
 * Checks which relics a chest or an elite fight offers, how many draws that uses up, and what
 * taking or declining one leaves in storage. Each test builds a SpendingScene, opens an offer on
 * its controller, lets the window animation finish and then compares slots, windows and stored
 * keys. Where exact relics matter, the random draws are scripted before the offer opens, since
 * opening it is what consumes them.
 */
#include <set>

#include "SpendingFixture.h"

using namespace spending_test;

namespace {

// The keys must be written before LoadRelics: the fixture has already loaded once with its own
// keys, so the second load is what takes these kinds out of the offer.
void OwnRelics(SpendingScene& scene, const std::vector<int>& kinds) {
  StoredKeys::Set(StoredKeys::SkillCount, static_cast<int>(kinds.size()));
  for (size_t i = 0; i < kinds.size(); ++i) StoredKeys::Set(StoredKeys::Skill(static_cast<int>(i)), kinds[i]);
  scene.controller->LoadRelics();
}

std::vector<int> ShownRelics(const std::vector<engine::Ref<Skill>>& slots) {
  std::vector<int> shown;
  // Both the slot and its parent cell must be switched on. activeSelf ignores the window above
  // them, so the result tells which slots were filled even if the window were hidden. Order
  // follows the slots.
  for (const auto& slot : slots)
    if (slot->gameObject().activeSelf() && slot->gameObject().parent()->activeSelf())
      shown.push_back(static_cast<int>(slot->typeRelic));
  return shown;
}

}  // namespace

TEST(RelicOfferTest, ScriptedDrawsGiveTheChestTwoAndTheEliteThree) {
  // A draw is an index into the pool of unowned kinds, which closes up after each pick. With
  // nothing owned, 30, 0, 5 picks kind 30, then 0, and then 6, because index 5 now counts from
  // kind 1. The chest also uses three draws but shows two relics, so 31 kinds drop to 28.
  struct Case {
    const char* offer;
    std::vector<int> owned;
    std::vector<int> draws;
    std::vector<int> offered;
    size_t poolLeft;
  };
  const Case cases[] = {
      {"chest", {}, {0, 0, 0}, {0, 1}, 28},
      {"chest, owned relics skipped", {0, 1}, {0, 0, 0}, {2, 3}, 26},
      {"elite", {}, {30, 0, 5}, {30, 0, 6}, 28},
      {"elite after a chest's draws", {3}, {29, 29, 0}, {30, 29, 0}, 27},
      {"elite from a pool of one", {}, {0}, {30}, 0},
      {"chest from a pool of one", {}, {0}, {30}, 0},
      {"elite from an empty pool", {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    SpendingScene scene;
    std::vector<int> owned = c.owned;
    const std::string offer = c.offer;
    // The label is also input: "pool of one" leaves just kind 30 unowned, "empty pool" leaves
    // nothing, and a label starting with "chest" picks the chest call below. Rewording a label can
    // change its case.
    if (offer.find("pool of one") != std::string::npos)
      for (int kind = 0; kind < 30; ++kind) owned.push_back(kind);
    if (offer.find("empty pool") != std::string::npos)
      for (int kind = 0; kind < kTypeRelicCount; ++kind) owned.push_back(kind);
    OwnRelics(scene, owned);
    std::initializer_list<int> none{};
    (void)none;
    for (int draw : c.draws) engine::Random::ScriptInts({draw});
    if (offer.starts_with("chest")) {
      scene.controller->OpenChestReward();
    } else {
      scene.controller->OpenEliteRelicReward();
    }
    scene.Settle();
    EXPECT_TRUE(scene.Shown(scene.controller->windowRewardRelic));
    EXPECT_EQ(ShownRelics(scene.controller->rewardRelics), c.offered);
    EXPECT_EQ(scene.controller->allSkillsCurrent.size(), c.poolLeft);
    // Nothing left over shows that the offer made as many draws as the script held, down to one
    // for a single relic and none for an empty pool.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
}

TEST(RelicOfferTest, TakingARelicStoresItOnceAndEndsTheOffer) {
  SpendingScene scene;
  // With kind 4 owned, three draws of 0 offer kinds 0, 1 and 2, so Cell 1 holds kind 1. It becomes
  // the second stored record, at index 1.
  OwnRelics(scene, {4});
  engine::Random::ScriptInts({0, 0, 0});
  scene.controller->OpenEliteRelicReward();
  scene.Settle();
  scene.Click(SpendingScene::Panel("RelicOffer") + "/Cells/Cell 1");
  scene.Settle();
  ASSERT_TRUE(scene.Shown(scene.controller->windowIsRealyRelic));
  EXPECT_EQ(scene.controller->newRelicName->text, scene.controller->rewardRelics[1]->nameSkill);
  scene.Click(SpendingScene::Panel("ConfirmTakeRelic") + "/Yes");
  scene.controller->TakeRealyRelic();  // a second press while the offer closes
  scene.Settle();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 2);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Skill(1)), 1);
  EXPECT_FALSE(scene.Shown(scene.controller->windowRewardRelic));
  EXPECT_EQ(scene.controller->allSkills.size(), 2u);
}

TEST(RelicOfferTest, DecliningStoresNothing) {
  SpendingScene scene;
  scene.controller->OpenChestReward();
  scene.Settle();
  scene.Click(SpendingScene::Panel("RelicOffer") + "/Leave");
  scene.Settle();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 0);
  EXPECT_FALSE(scene.Shown(scene.controller->windowRewardRelic));
}
