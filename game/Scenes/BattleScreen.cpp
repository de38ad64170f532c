// The battle screen: the level's background on the field, the top bar (gold, deck, relics, map, settings,
// exit), the hero's panel, the board of five cards over their cells, the hand with its mana and the play
// button, the potions, the bag, the tutorial panels and the fade; its animator plays the intro and the
// round's moves.
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/DieTexts.h"
#include "Scenes/IconRow.h"
#include "Scenes/RunSceneParts.h"
#include "Scenes/TutorialPanels.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Skill.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

using engine::Ref;
using engine::SceneObject;
using namespace engine::ui;

namespace battle_screen {

namespace {

constexpr float kBackgroundScale = 27;
constexpr int kBackgroundOrder = -10;
// Side of the square buttons in the top bar. The offsets passed to AddTopButton are 72 apart,
// which leaves 12 between neighbours; a larger icon needs wider offsets.
constexpr float kTopIcon = 60;

// One level's backdrop: a single picture shown in several tints. Only the first count tints are
// read, so count must not exceed 6, and a level with 4 leaves the last two entries zeroed and
// unused.
struct LevelLook {
  const char* picture;
  int count;
  Color tints[6];
};

// Indexed by level from 0, in step with the lists and names in BuildLevelBackgrounds.
constexpr LevelLook kLevelLooks[] = {
    {"Backgrounds/forest",
     6,
     {{0.13f, 0.24f, 0.17f, 1},
      {0.11f, 0.22f, 0.2f, 1},
      {0.16f, 0.26f, 0.14f, 1},
      {0.1f, 0.19f, 0.15f, 1},
      {0.2f, 0.24f, 0.14f, 1},
      {0.12f, 0.17f, 0.22f, 1}}},
    {"Backgrounds/village",
     4,
     {{0.26f, 0.2f, 0.14f, 1}, {0.22f, 0.17f, 0.15f, 1}, {0.27f, 0.22f, 0.18f, 1}, {0.19f, 0.16f, 0.2f, 1}}},
    {"Backgrounds/swamp",
     4,
     {{0.12f, 0.2f, 0.19f, 1}, {0.15f, 0.2f, 0.14f, 1}, {0.1f, 0.16f, 0.18f, 1}, {0.17f, 0.18f, 0.13f, 1}}},
};

// fromRight is measured from the bar's right edge, so it is negative to move the button inwards.
// The operation is a member function of the controller, which lets one helper serve every button
// on this side.
void AddTopButton(UiParent bar, const std::string& name, const std::string& icon, float fromRight,
                  MovingDice& controller, void (MovingDice::*operation)()) {
  Button& button = AddButton(bar, name, At(Anchor::TopRight, {fromRight, 12}, {kTopIcon, kTopIcon}),
                             ButtonFace(), controller, operation);
  AddIcon(button, "Icon", At(Anchor::Center, {0, 0}, {44, 44}), icon, kParchment);
}

}  // namespace

DieViewSettings BattleDieSettings(Vector2 size) {
  return GameDieSettings(size);
}

// A die without an "Icon" child is left as it is; one that has the child is expected to carry an
// Image on it.
void TintDieIcon(SceneObject& die) {
  if (SceneObject* icon = die.Find("Icon")) icon->GetComponent<Image>()->color = kDieIcon;
}

// Creates every backdrop up front, 6 + 4 + 4 = 14 objects under one root, and hands each level's
// set to the controller as a list.
void BuildLevelBackgrounds(RunScene& run) {
  MovingDice& controller = run.controller;
  SceneObject& root = engine::NewObject("Backgrounds");
  std::vector<Ref<SceneObject>>* lists[] = {&controller.allLevels_1, &controller.allLevels_2,
                                            &controller.allLevels_3};
  // Each string is used both to name the pictures and to name the controller's field in the
  // wiring, so it must match the list at the same index above.
  const char* names[] = {"allLevels_1", "allLevels_2", "allLevels_3"};
  for (int level = 0; level < 3; ++level) {
    std::vector<Ref<SceneObject>> pictures;
    const LevelLook& look = kLevelLooks[level];
    for (int i = 0; i < look.count; ++i) {
      SceneObject& picture = RunSceneParts::FieldPicture(
          std::string(names[level]) + " " + std::to_string(i + 1), &root, look.picture, {0, 1.5f},
          kBackgroundScale, look.tints[i], kBackgroundOrder);
      // Only "allLevels_1 1" starts visible; the other thirteen are built inactive.
      picture.SetActive(level == 0 && i == 0);
      pictures.emplace_back(&picture);
    }
    run.wiring.Set(controller, names[level], *lists[level], pictures);
  }
}

void BuildTopBar(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  Image& bar = AddPanel(screen, "TopBar", At(Anchor::Top, {0, 0}, {1920, kTopBarHeight}), kNightPanel);
  // A decorative strip, taken out of pointer hits so that it cannot catch a click.
  AddPanel(bar, "Edge", At(Anchor::Bottom, {0, 0}, {1920, 3}), kTableEdge).raycastTarget = false;

  SceneObject& gold = AddBox(bar, "Gold", At(Anchor::Left, {24, 0}, {180, 64}));
  AddIcon(gold, "Icon", At(Anchor::Left, {0, 0}, {54, 54}), "Resources/gold", kGold);
  Text& goldValue = AddValueLabel(gold, "Value", At(Anchor::Left, {64, 0}, {116, 60}), "0",
                                  Title(40).Aligned(TextAnchor::MiddleLeft));
  run.wiring.Set(controller, "goldObj", controller.goldObj, &gold);
  run.wiring.Set(controller, "goldTxt", controller.goldTxt, &goldValue);
  // The coin is stored as a build function, so no coin object is made here. The lambda captures
  // nothing and therefore does not depend on this function's locals when it runs later.
  run.wiring.Set(controller, "flyGold", controller.flyGold,
                 std::make_shared<const engine::Prefab>(
                     engine::Prefab{"Coin", [](SceneObject& coin) {
                                      Place(coin, At(Anchor::Center, {0, 0}, {44, 44}));
                                      Image& image = coin.AddComponent<Image>();
                                      image.sprite = "Resources/gold";
                                      image.color = kGold;
                                      image.raycastTarget = false;
                                    }}));

  // The deck of the whole collection during a level; outside fights the bag of every die.
  Button& deck = AddButton(bar, "Deck", At(Anchor::Left, {222, 0}, {kTopIcon, kTopIcon}), ButtonFace(),
                           controller, &MovingDice::OpenCollection);
  AddIcon(deck, "Icon", At(Anchor::Center, {0, 0}, {44, 44}), "Resources/deck", kParchment);
  // Takes the same spot as Deck, so the two are meant to be shown one at a time; this one starts
  // hidden. Both objects are wired to the controller.
  Button& allDice = AddButton(bar, "AllDice", At(Anchor::Left, {222, 0}, {kTopIcon, kTopIcon}), ButtonFace(),
                              controller, &MovingDice::OpenAllDice);
  AddIcon(allDice, "Icon", At(Anchor::Center, {0, 0}, {44, 44}), "Resources/bag", kParchment);
  allDice.gameObject().SetActive(false);
  run.wiring.Set(controller, "collectionChipBtn", controller.collectionChipBtn, &deck.gameObject());
  run.wiring.Set(controller, "allChipsBtn", controller.allChipsBtn, &allDice.gameObject());

  SceneObject& relics = AddBox(bar, "Relics", At(Anchor::Left, {310, 0}, {1100, 60}));
  // A step of 62 against relics 56 wide leaves a gap of 6.
  relics.AddComponent<IconRow>().step = 62;
  run.wiring.Set(controller, "parentSkill", controller.parentSkill, &relics.transform());
  // Parented to the bar and not to Relics, so the template is not among the children of the row
  // that the controller gets as parentSkill.
  SceneObject& relic = AddBox(bar, "RelicTemplate", At(Anchor::Left, {310, 0}, {56, 56}));
  Skill& skill = relic.AddComponent<Skill>();
  Image& relicFace = AddPanel(relic, "Face", engine::ui::Fill(), kSlotFace);
  // The hover events below are attached to this face, so it has to be a pointer target.
  relicFace.raycastTarget = true;
  skill.curSprite = &AddIcon(relic, "Icon", At(Anchor::Center, {0, 0}, {44, 44}), "", kGold);
  // Anchored to the relic's bottom left corner but pivoted at its own top left, so the tip hangs
  // below the icon instead of covering it.
  SceneObject& tip =
      AddBox(relic, "Tip", At(Anchor::BottomLeft, {0, 8}, {420, 130}).WithPivot(Anchor::TopLeft));
  AddPanel(tip, "Back", engine::ui::Fill(), kNightPanel).raycastTarget = false;
  skill.nameSkillcur = &AddValueLabel(tip, "Name", At(Anchor::Top, {0, 8}, {400, 40}), "", Title(28));
  skill.discriptionSkillcur =
      &AddValueLabel(tip, "Description", At(Anchor::Top, {0, 48}, {400, 76}), "", Plain(20));
  tip.SetActive(false);
  auto& hover = relicFace.gameObject().AddComponent<EventTrigger>();
  // Holds a Ref and tests it first, so an event that arrives after the tip is gone does nothing.
  hover.On(PointerEventType::Enter).AddListener([tip = Ref<SceneObject>(&tip)](const PointerEventData&) {
    if (tip) tip->SetActive(true);
  });
  hover.On(PointerEventType::Exit).AddListener([tip = Ref<SceneObject>(&tip)](const PointerEventData&) {
    if (tip) tip->SetActive(false);
  });
  // Hidden last, once its parts are built, so the template itself does not show in the bar.
  relic.SetActive(false);
  run.wiring.Set(controller, "skillGO", controller.skillGO, &relic);

  // From the right edge inwards: Exit at -24, Settings at -96, Map at -168.
  AddTopButton(bar, "Exit", "UI/exit", -24, controller, &MovingDice::Exit);
  AddTopButton(bar, "Settings", "UI/settings", -96, controller, &MovingDice::OpenSetting);
  AddTopButton(bar, "Map", "Map/hero", -168, controller, &MovingDice::OpenMap);
}

// Builds the backgrounds first, outside the canvas, then the screen with its animator, then the
// full-size layers above it.
void BuildBattleScreen(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  BuildLevelBackgrounds(run);

  SceneObject& screen = AddBox(run.battleCanvas, "Screen", engine::ui::Fill());
  auto& animator = screen.AddComponent<engine::Animator>();
  animator.AddState(engine::ProceduralStates::ShowUI());
  // The states take "Hand" as a plain name, and at this point BuildHand has not yet run.
  animator.AddState(engine::ProceduralStates::StartPlayRound("Hand"));
  animator.AddState(engine::ProceduralStates::EndPlayRound("Hand"));
  animator.AddState(engine::ProceduralStates::RerollDices("Hand"));
  wiring.Set(controller, "anim", controller.anim, &animator);

  // The height is whatever remains of a 1080 high layout below kTableTop, so moving the top edge
  // keeps the bottom in place.
  Image& table = AddPanel(screen, "Table", At(Anchor::Top, {0, kTableTop}, {1920, 1080 - kTableTop}), kTable);
  table.raycastTarget = false;
  AddPanel(table, "Edge", At(Anchor::Top, {0, 0}, {1920, 3}), kTableEdge).raycastTarget = false;

  BuildHeroPanel(run, screen);
  BuildBoard(run, screen);
  BuildHand(run, screen);
  BuildPotions(run, screen);
  BuildBag(run, screen);
  BuildTopBar(run, screen);
  BuildTutorialPanels(run, screen);

  // Over the screen and under the drag copy: the hints of the hand's dice; then the cover and the fade.
  AddBox(run.battleCanvas, "Tips", engine::ui::Fill());
  SceneObject& cover = AddBox(run.battleCanvas, "Cover", engine::ui::Fill());
  cover.SetActive(false);
  // Starts fully transparent and covers the whole canvas. It must stay out of pointer hits, or
  // this unseen panel would take the clicks meant for the screen beneath.
  Image& fade = AddPanel(run.battleCanvas, "Fade", engine::ui::Fill(), {0, 0, 0, 0});
  fade.raycastTarget = false;
  wiring.Set(controller, "loadEnd", controller.loadEnd, &fade);
}

}  // namespace battle_screen

// The qualified name matters: an unqualified call here would find this function itself and recurse
// without end.
void BuildBattleScreen(RunScene& run) {
  battle_screen::BuildBattleScreen(run);
}
