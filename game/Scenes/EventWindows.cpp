// The question events' parts: the figures and chests on the 2D field, the free-dice window with its
// confirm window, and the smith's, witch's and gypsy's windows (their editing windows are the forge's).
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/NPCAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/Prefab.h"
#include "engine/ui/UiWindow.h"
#include "engine/world2d/BoxCollider2D.h"

using engine::Ref;
using engine::SceneObject;
using namespace battle_screen;
using engine::ui::AddButton;
using engine::ui::AddIcon;
using engine::ui::AddPanel;
using engine::ui::AddWindow;
using engine::ui::UiWindow;

namespace {

constexpr int kFigureOrder = 3;
constexpr float kFigureScale = 2.4f;
constexpr engine::Vector2 kFigurePlace{3.6f, 1.6f};
constexpr engine::Color kFigureTint{0.92f, 0.88f, 0.8f, 1};
constexpr int kFreeDice = 3;
constexpr int kStarMarks = 4;
// A chest's collider is 2.2 wide, so mimics at this spacing leave 1.0 free between them and their
// press areas don't overlap.
constexpr float kMimicSpacing = 3.2f;

// An event figure standing on the field, hidden, with its idle.
SceneObject& AddFigure(SceneObject& root, const std::string& name, const std::string& sprite) {
  // The skeleton and the idle behaviour sit on the picture's own object, which is hidden last, so
  // the caller gets a finished figure and activating that one object shows it.
  SceneObject& figure =
      RunSceneParts::FieldPicture(name, &root, sprite, kFigurePlace, kFigureScale, kFigureTint, kFigureOrder);
  auto& skeleton = figure.AddComponent<engine::SkeletonFigure>();
  skeleton.AddAnimation("idle", 1.2f);
  skeleton.AddAnimation("idle_2", 1.6f);
  auto& idle = figure.AddComponent<NPCAnimations>();
  idle.skeleton = &skeleton;
  // Names and lengths repeat the two AddAnimation calls above. Change them together, or the idle
  // asks for an animation or a length that the skeleton was not given.
  idle.idle_1 = {"idle", 1.2f};
  idle.idle_2 = {"idle_2", 1.6f};
  figure.SetActive(false);
  return figure;
}

// A chest on the field: child 0 the closed chest with its "Appear" and "Open", child 1 the open chest and,
// for a mimic, child 2 the bite; a box collider the pointer step presses.
SceneObject& AddChest(SceneObject& root, const std::string& name, engine::Vector2 at) {
  // A child's index is the order of the FieldPicture calls, so a new picture belongs after the
  // third. Each chest gets the bite, the plain one included; the open and bitten pictures start
  // hidden, so activating the chest shows it closed.
  SceneObject& chest = engine::NewObject(name, &root.transform());
  chest.transform().localPosition = {at.x, at.y, 0};
  auto& collider = chest.AddComponent<engine::BoxCollider2D>();
  collider.size = {2.2f, 2};
  SceneObject& closed =
      RunSceneParts::FieldPicture("Closed", &chest, "Chests/closed", {0, 0}, 1.8f, kParchment, kFigureOrder);
  auto& animator = closed.AddComponent<engine::Animator>();
  animator.AddState(engine::ProceduralStates::ChestAppear());
  animator.AddState(engine::ProceduralStates::ChestOpen());
  RunSceneParts::FieldPicture("Open", &chest, "Chests/open", {0, 0}, 1.8f, kGold, kFigureOrder)
      .SetActive(false);
  RunSceneParts::FieldPicture("Bitten", &chest, "Chests/mimicBite", {0, 0}, 1.8f, kHearts, kFigureOrder + 1)
      .SetActive(false);
  chest.SetActive(false);
  return chest;
}

// Puts the figures and chests under one root and hands them to the controller's fields. The five
// figures share kFigurePlace, so two shown at once would cover one another.
void BuildField(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  SceneObject& root = engine::NewObject("Events");
  wiring.Set(controller, "npcSmith", controller.npcSmith, &AddFigure(root, "Smith", "Npc/smith"));
  wiring.Set(controller, "npcWitch", controller.npcWitch, &AddFigure(root, "Witch", "Npc/witch"));
  wiring.Set(controller, "npcGypsy", controller.npcGypsy, &AddFigure(root, "Gypsy", "Npc/gypsy"));
  // No event shows these two; the level load hides them all the same.
  wiring.Set(controller, "npcAnimalist", controller.npcAnimalist,
             &AddFigure(root, "Animalist", "Npc/animalist"));
  wiring.Set(controller, "npcBeggar", controller.npcBeggar, &AddFigure(root, "Beggar", "Npc/beggar"));
  SceneObject& chest = AddChest(root, "Chest", {kFigurePlace.x, 1.2f});
  // Set on this chest alone: the mimics below come from the same AddChest but are not given the
  // tag here.
  chest.tag = "Chest";
  wiring.Set(controller, "npcChest", controller.npcChest, &chest);
  std::vector<Ref<SceneObject>> mimics;
  for (int i = 0; i < 3; ++i) {
    // With i - 1 running from -1 to 1 the chests stand at x 0.4, 3.6 and 6.8, the middle one on
    // the plain chest's place.
    const engine::Vector2 at{kFigurePlace.x + (i - 1) * kMimicSpacing, 1.2f};
    mimics.emplace_back(&AddChest(root, "Mimic chest " + std::to_string(i + 1), at));
  }
  wiring.Set(controller, "npcMimicChest", controller.npcMimicChest, mimics);
}

// The row holds nothing but the stars, so children 0 to 3 are stars 1 to 4. All four are made
// alike; no count is applied here.
SceneObject& AddStars(engine::ui::UiParent parent, const Box& box) {
  SceneObject& row = engine::ui::AddBox(parent, "Stars", box);
  const auto stars = engine::ui::CenteredRow(At(Anchor::Center, {0, 0}, {30, 30}), 4, kStarMarks);
  for (int i = 0; i < kStarMarks; ++i)
    AddIcon(row, "Star " + std::to_string(i + 1), stars[i], "Map/star", kGold);
  return row;
}

// Builds two windows for the two steps of taking a die. An offer's button passes its die to
// TakeNewDice; the confirm window's buttons call RealyTakeNewDice or CloseWindowNewDice. Leaving
// the offers calls RealyCloseWindowNewDice, which is not the confirm window's cancel despite the
// similar name.
void BuildFreeDice(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  UiWindow& window = FramedWindow(run.windowCanvas, "FreeDice", {1100, 700});
  AddTranslatedLabel(*window.panel, "Title", At(Anchor::Top, {0, 40}, {900, 80}), "Map.freeDiceTitle",
                     Title(54));
  AddTranslatedLabel(*window.panel, "Hint", At(Anchor::Top, {0, 120}, {900, 60}), "Map.freeDiceHint",
                     Plain(30));
  const engine::PrefabHandle dieView = DieViewTemplate(BattleDieSettings({140, 140}));
  const auto places = engine::ui::CenteredRow(At(Anchor::Center, {0, 10}, {260, 330}), 60, kFreeDice);
  // The three lists grow together, one entry each per pass, so an index means the same offer in
  // all of them.
  std::vector<Ref<Dice>> dice;
  std::vector<Ref<engine::ui::Text>> names;
  std::vector<Ref<SceneObject>> stars;
  for (int i = 0; i < kFreeDice; ++i) {
    SceneObject& holder = engine::ui::AddBox(*window.panel, "Offer " + std::to_string(i + 1), places[i]);
    // The die becomes a child of this button, so it doesn't exist yet when the button is made; a
    // null pointer fills the argument until it does.
    engine::ui::Button& take =
        AddButton(holder, "Take", At(Anchor::Top, {0, 0}, {180, 180}), ButtonFace(kSlotFace), controller,
                  &MovingDice::TakeNewDice, static_cast<Dice*>(nullptr));
    SceneObject& die = engine::Instantiate(*dieView, &take.transform());
    die.name = "Die";
    engine::ui::Place(die, At(Anchor::Center, {0, 0}, {140, 140}));
    Dice* view = die.GetComponent<Dice>();
    // Without this the null listener would stay beside the new one, and a press would call
    // TakeNewDice with null as well as with the die.
    take.onClick.RemoveAllListeners();
    take.onClick.AddListener(controller, &MovingDice::TakeNewDice, view);
    dice.emplace_back(view);
    // Down the 330 high holder the button ends at 180, the name runs from 196 to 266 and the stars
    // from 276 to 316.
    names.emplace_back(&AddValueLabel(holder, "Name", At(Anchor::Top, {0, 196}, {260, 70}), "", Plain(28)));
    stars.emplace_back(&AddStars(holder, At(Anchor::Top, {0, 276}, {200, 40})));
  }
  wiring.Set(controller, "takeDices", controller.takeDices, dice);
  wiring.Set(controller, "takeDicesName", controller.takeDicesName, names);
  wiring.Set(controller, "takeDicesStars", controller.takeDicesStars, stars);
  engine::ui::Button& leave = AddButton(*window.panel, "Leave", At(Anchor::Bottom, {0, -40}, {320, 80}),
                                        ButtonFace(), controller, &MovingDice::RealyCloseWindowNewDice);
  AddTranslatedLabel(leave, "Label", engine::ui::Fill(), "Map.leave", Title(34));
  wiring.Set(controller, "windowTakeDice", controller.windowTakeDice, &window.gameObject());

  // The name ends at 120, the description at 245 and the buttons start at 254 of the panel's 360,
  // so a taller description would run into them.
  UiWindow& confirm = FramedWindow(run.windowCanvas, "ConfirmTake", {700, 360});
  wiring.Set(controller, "takeNewDiceName", controller.takeNewDiceName,
             &AddValueLabel(*confirm.panel, "Name", At(Anchor::Top, {0, 30}, {640, 90}), "", Title(40)));
  wiring.Set(
      controller, "takeNewDiceDisc", controller.takeNewDiceDisc,
      &AddValueLabel(*confirm.panel, "Description", At(Anchor::Top, {0, 125}, {640, 120}), "", Plain(26)));
  engine::ui::Button& yes = AddButton(*confirm.panel, "Take", At(Anchor::Bottom, {-150, -30}, {240, 76}),
                                      ButtonFace(kPlayFace), controller, &MovingDice::RealyTakeNewDice);
  AddTranslatedLabel(yes, "Label", engine::ui::Fill(), "Map.take", Title(32));
  engine::ui::Button& no = AddButton(*confirm.panel, "Cancel", At(Anchor::Bottom, {150, -30}, {240, 76}),
                                     ButtonFace(), controller, &MovingDice::CloseWindowNewDice);
  AddTranslatedLabel(no, "Label", engine::ui::Fill(), "Map.cancel", Title(32));
  wiring.Set(controller, "windowIsRealyTake", controller.windowIsRealyTake, &confirm.gameObject());
}

// A forge event's window: its figure at the left, what the figure offers, the way into the deck and the
// way back to the map.
SceneObject& AddForgeWindow(RunScene& run, const std::string& name, const std::string& figure,
                            const std::string& key, void (MovingDice::*choose)(),
                            void (MovingDice::*close)()) {
  // Both text keys are built from one prefix: "Map.smith" gives "Map.smithTitle" and
  // "Map.smithText", so a new window needs both entries under its prefix.
  MovingDice& controller = run.controller;
  UiWindow& window = FramedWindow(run.windowCanvas, name, {1100, 700});
  AddIcon(*window.panel, "Figure", At(Anchor::Left, {60, 0}, {320, 320}), figure, kFigureTint);
  // The figure covers x 60 to 380. A 640 wide text centred 180 right of the middle of the 1100
  // panel runs from 410 to 1050 and so clears it.
  AddTranslatedLabel(*window.panel, "Title", At(Anchor::Top, {180, 50}, {640, 80}), key + "Title", Title(54));
  AddTranslatedLabel(*window.panel, "Offer", At(Anchor::Top, {180, 150}, {640, 220}), key + "Text",
                     Plain(30));
  engine::ui::Button& deck = AddButton(*window.panel, "Choose", At(Anchor::Bottom, {180, -150}, {360, 84}),
                                       ButtonFace(kPlayFace), controller, choose);
  // The caption follows from the method passed in: OpenGypsyLevelUp gets "Map.chooseDice", and a
  // window that opens the deck through another method reads "Map.chooseDie".
  AddTranslatedLabel(deck, "Label", engine::ui::Fill(),
                     choose == &MovingDice::OpenGypsyLevelUp ? "Map.chooseDice" : "Map.chooseDie", Title(32));
  engine::ui::Button& leave = AddButton(*window.panel, "Leave", At(Anchor::Bottom, {180, -44}, {360, 76}),
                                        ButtonFace(), controller, close);
  AddTranslatedLabel(leave, "Label", engine::ui::Fill(), "Map.leave", Title(32));
  return window.gameObject();
}

}  // namespace

void BuildEventWindows(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  BuildField(run);
  BuildFreeDice(run);
  // Smith and witch share OpenAllDice, which takes no argument, so the press itself doesn't say
  // which window it came from. Their close methods differ and must not be swapped.
  wiring.Set(controller, "windowSmith", controller.windowSmith,
             &AddForgeWindow(run, "Smith", "Npc/smith", "Map.smith", &MovingDice::OpenAllDice,
                             &MovingDice::CloseWindowLevelUpDice));
  wiring.Set(controller, "windowWitch", controller.windowWitch,
             &AddForgeWindow(run, "Witch", "Npc/witch", "Map.witch", &MovingDice::OpenAllDice,
                             &MovingDice::CloseWindowDeleteDice));
  SceneObject& gypsy = AddForgeWindow(run, "Gypsy", "Npc/gypsy", "Map.gypsy", &MovingDice::OpenGypsyLevelUp,
                                      &MovingDice::CloseWindowUpgradeDice);
  wiring.Set(controller, "windowGypsy", controller.windowGypsy, &gypsy);
}
