// Presses on what lies on the field, cast into the 2D world: a mimic's bite, a chest, a potion.
#include "FightFixture.h"
#include "Scripts/PickUp.h"
#include "Scripts/UseItem.h"

namespace movingdice_test {
namespace {

// One row of the bite table: the hero's maximum and current life, whether a curse is on him, and
// the expected bite before the curse doubles it.
struct BiteCase {
  int allLife;
  int curLife;
  bool cursed;
  int bite;
};

class MimicBite : public testing::TestWithParam<BiteCase> {};

TEST_P(MimicBite, ATenthOfTheMaximumThatNeverKillsEvenDoubledByACurse) {
  // The first check compares the function with the table. The second checks the table row itself:
  // the damage really taken, doubled under a curse, must stay below the current life. With 1 life
  // left the limit is 1, so just a bite of 0 passes.
  const BiteCase c = GetParam();
  EXPECT_EQ(MovingDice::MimicBite(c.allLife, c.curLife, c.cursed), c.bite);
  EXPECT_LT(c.bite * (c.cursed ? 2 : 1), std::max(c.curLife, 1));
}

// A tenth of 100 is 10, and it stands while enough life is left. At 5 life it is cut to 4, which
// leaves 1. Under a curse the doubled bite counts: 15 life gives 7, since 14 is below 15, and 5
// life gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, MimicBite,
                         testing::Values(BiteCase{100, 30, false, 10}, BiteCase{100, 5, false, 4},
                                         BiteCase{100, 30, true, 10}, BiteCase{100, 15, true, 7},
                                         BiteCase{100, 5, true, 2}, BiteCase{100, 1, false, 0},
                                         BiteCase{100, 1, true, 0}, BiteCase{40, 4, false, 3}));

class FieldScene : public FightScene {
 public:
  FieldScene() : FightScene(Options().Tutorial().Level(MovingDice::TypeLevel::chest)) {
    // Nothing of the battle screen lies over the field here.
    Get("Canvas/Backdrop").SetActive(false);
  }

  // A press and a release where the object is; a chest or mimic stops taking the pointer at the press.
  void PressOn(const SceneObject& object) {
    player.MoveTo(object);
    player.Press();
    player.Release();
  }

  SceneObject& AddMimic(const std::string& name, Vector2 at) {
    // Tests reach the children by index, so their order matters: 0 is the closed chest, 1 the
    // shadow and 2 the bitten view, which starts hidden. The controller must also know the mimic
    // through npcMimicChest.
    SceneObject& mimic = AddFieldObject(name, "Mimic", at);
    auto& closed = engine::NewObject("Closed", &mimic.transform());
    closed.AddComponent<engine::Animator>().AddState(engine::ProceduralStates::ChestAppear());
    engine::NewObject("Shadow", &mimic.transform());
    engine::NewObject("Bitten", &mimic.transform()).SetActive(false);
    controller->npcMimicChest.emplace_back(&mimic);
    return mimic;
  }
};

TEST(FieldPress, AMimicBitesOnceNeverKillsAndTheLifeIsStored) {
  FieldScene scene;
  SceneObject& mimic = scene.AddMimic("Mimic", {-6, 3});
  SceneObject& other = scene.AddMimic("Other mimic", {-3, 3});
  // Five life under a curse is the case where an uncut doubled bite could kill. The cut bite takes
  // 4 and leaves 1.
  scene.hero->curLife = 5;
  scene.hero->countCurse = 1;
  scene.PressOn(mimic);
  EXPECT_FALSE(mimic.GetChild(0)->activeSelf());
  EXPECT_TRUE(mimic.GetChild(2)->activeSelf());
  EXPECT_FALSE(mimic.GetComponent<engine::BoxCollider2D>()->enabled());
  // One press also closes the mimic that was not touched, so a visit yields a single bite.
  EXPECT_FALSE(other.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(scene.Played("getMimic"), 1);
  // A bite of 2, doubled by the curse.
  EXPECT_EQ(scene.hero->curLife, 1);
  EXPECT_EQ(scene.hero->countCurse, 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Life), 1);
  // Gives routines started by the bite a second to run before checking that the raid goes on.
  scene.Seconds(1);
  EXPECT_FALSE(scene.hero->raidEnded);
  // A second press finds no collider.
  scene.player.MoveTo(scene.player.AimPoint(mimic));
  scene.player.Press();
  scene.player.Release();
  EXPECT_EQ(scene.Played("getMimic"), 1);
}

TEST(FieldPress, AChestOpensAndNoMimicCanBePressedAfterIt) {
  FieldScene scene;
  SceneObject& mimic = scene.AddMimic("Mimic", {-6, 3});
  SceneObject& chest = scene.AddFieldObject("Chest", "Chest", {2, 3});
  auto& lid = engine::NewObject("Lid", &chest.transform()).AddComponent<engine::Animator>();
  lid.AddState(engine::ProceduralStates::ChestOpen());
  // Unlike the mimics, which are kept in a list, the controller holds the chest in a single
  // reference.
  scene.controller->npcChest = &chest;
  scene.PressOn(chest);
  EXPECT_TRUE(lid.IsInState("Open"));
  EXPECT_FALSE(chest.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(mimic.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(scene.Played("getChest"), 1);
}

TEST(FieldPress, APotionGoesIntoTheLastFreeSlot) {
  FieldScene scene;
  // Three slots with no item assigned here. Position matches the index in allItems, so the check
  // on index 2 below means the last slot.
  for (int i = 0; i < 3; ++i) {
    auto& slotObject = engine::NewObject("Slot" + std::to_string(i));
    auto& slot = slotObject.AddComponent<UseItem>();
    slot.position = i;
    slot.hero = scene.hero;
    slot.movingDices = scene.controller;
    scene.hero->allItems.emplace_back(&slot);
  }
  SceneObject& potion = scene.AddFieldObject("Potion", "Potion", {0, 3});
  potion.AddComponent<PickUp>().typePickUp = PickUp::TypePickUp::massFire;
  scene.PressOn(potion);
  EXPECT_EQ(scene.hero->allItems[2]->typeItem, UseItem::TypeItem::massFire);
  // The item is in its slot right after the press, but the potion's object is looked up only after
  // one more frame has passed.
  scene.Frames(1);
  EXPECT_EQ(scene.test().Find("Potion"), nullptr);
}

TEST(FieldPress, APressOnTheUiOverTheFieldLeavesTheFieldAlone) {
  FieldScene scene;
  SceneObject& mimic = scene.AddMimic("Mimic", {-6, 3});
  // The backdrop fills the canvas and catches the pointer, so with it on again the same press must
  // not reach the mimic's collider.
  scene.Get("Canvas/Backdrop").SetActive(true);
  scene.player.MoveTo(scene.player.AimPoint(mimic));
  scene.player.Press();
  scene.player.Release();
  EXPECT_TRUE(mimic.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(scene.Played("getMimic"), 0);
}

}  // namespace
}  // namespace movingdice_test
