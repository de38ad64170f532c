// The tutorial panels of the battle screen. Each message is a panel of its own that pops in, types its text,
// and when told folds away and hands over to the next one:
//   "Tutorial": drag a first die (erased by the first drop) → put a second die (erased by the second drop)
//               → what the hand does, press Play (erased when the play button is pressed);
//   "TutorialEnd", shown at the second round: the enemies strike back, win the fight (erased by its button,
//               which also puts away whatever is left of the first chain).
// Texts are in Tutorial.csv.
#include "Scenes/TutorialPanels.h"

#include <stdexcept>
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/Help/TypeWriterEffect.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/ShowDiscription.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiObjects.h"

using engine::Ref;
using engine::SceneObject;
using namespace engine::ui;
using namespace battle_screen;

namespace {

// Between the hero (and its round numbers and life bar) and the enemy, under the top bar. The end message
// takes the same place over the chain, opaque, so a message the player left (Play pressed before the chain
// was through) stays under it until both go.
constexpr Vector2 kPanelSize{540, 230};
constexpr float kPanelX = -130;
constexpr float kPanelTop = 100;
constexpr float kMargin = 20;
constexpr Color kPanelBack{kNightPanel.r, kNightPanel.g, kNightPanel.b, 1};

// The state the panel rests in while shown, so that the "delete" the typer sends can move it on.
constexpr const char* kShownState = "Shown";

struct MessagePanel {
  SceneObject& panel;
  TypeWriterEffect& typer;
};

// A panel typing the message `key`, with the title "Tutorial".
MessagePanel AddMessagePanel(RunScene& run, UiParent parent, std::string name, std::string key) {
  engine::Wiring& wiring = run.wiring;
  SceneObject& panel = AddBox(parent, std::move(name), At(Anchor::Top, {kPanelX, kPanelTop}, kPanelSize));
  AddPanel(panel, "Edge", engine::ui::Fill(-3), kTableEdge).raycastTarget = false;
  AddPanel(panel, "Back", engine::ui::Fill(), kPanelBack).raycastTarget = false;
  AddTranslatedLabel(panel, "Title", At(Anchor::TopLeft, {kMargin, 10}, {kPanelSize.x - 2 * kMargin, 34}),
                     "Tutorial", Title(24).Aligned(TextAnchor::MiddleLeft).SingleLine());
  // The key stays in the label until the typer reads it.
  Text& message =
      AddValueLabel(panel, "Message", At(Anchor::TopLeft, {kMargin, 50}, {kPanelSize.x - 2 * kMargin, 116}),
                    std::move(key), Plain(24).Aligned(TextAnchor::UpperLeft));

  panel.AddComponent<ShowDiscription>();
  auto& animator = panel.AddComponent<engine::Animator>();
  animator.AddState(engine::AnimatorState{.name = kShownState, .length = 0, .clip = {}, .loop = false});
  animator.AddState(engine::ProceduralStates::CloseWindow());
  animator.defaultState = kShownState;
  animator.AddTransition(
      {.from = "", .to = "CloseWindow", .parameter = "delete", .value = true, .atEnd = false});
  auto& typing = panel.AddComponent<engine::AudioSource>();
  typing.SetClip(RunSceneParts::Clip("typing"));
  typing.SetLoop(true);

  auto& typer = panel.AddComponent<TypeWriterEffect>();
  typer.CheckSettings();
  wiring.Set(typer, "message", typer.message, &message);
  wiring.Set(typer, "animator", typer.animator, &animator);
  wiring.Set(typer, "audioSource", typer.audioSource, &typing);
  wiring.Set(typer, "soundManager", typer.soundManager, run.controller.soundManager);
  wiring.Set(typer, "click", typer.click, run.controller.click);
  return {panel, typer};
}

// The line under the message that shows once it is typed: what the player does to go on.
void AddHint(RunScene& run, MessagePanel& message, std::string key) {
  Text& hint = AddTranslatedLabel(message.panel, "Hint",
                                  At(Anchor::BottomLeft, {kMargin, -8}, {kPanelSize.x - 2 * kMargin, 54}),
                                  std::move(key), Plain(19, kDim).Aligned(TextAnchor::MiddleLeft));
  run.wiring.Set(message.typer, "message2", message.typer.message2, &hint);
}

void ShowAfter(MessagePanel& first, MessagePanel& next, RunScene& run) {
  next.panel.SetActive(false);
  run.wiring.Set(first.typer, "nextTutor", first.typer.nextTutor, &next.panel);
}

// The last message of the chain goes away when the play button is pressed, once it is typed: the typer
// enables this trigger, which disables itself after its one use.
void EraseOnPlay(SceneObject& screen, TypeWriterEffect& typer) {
  SceneObject* play = screen.Find("Hand/Play");
  if (!play) throw std::logic_error("the tutorial needs the hand's play button, built before it");
  auto& trigger = play->AddComponent<EventTrigger>();
  trigger.On(PointerEventType::Click)
      .AddListener([typer = Ref<TypeWriterEffect>(&typer),
                    self = Ref<EventTrigger>(&trigger)](const PointerEventData&) {
        if (self) self->SetEnabled(false);
        if (typer && typer->gameObject().activeInHierarchy()) typer->DeleteText();
      });
  trigger.SetEnabled(false);
  typer.triggerUse.emplace_back(&trigger);
}

void BuildShadeAndMask(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  // Outside the tutorial a soft shade lies along the field's top under the bar; the board keeps its
  // effects inside itself. A tutorial run turns both off until its first round.
  Image& shadow = AddIcon(screen, "Shadow", At(Anchor::Top, {0, 0}, {1920, 90}), "", {0, 0, 0, 0.25f});
  shadow.gameObject().SetActive(false);
  run.wiring.Set(controller, "shadow", controller.shadow, &shadow.gameObject());
  Mask& mask = screen.Find("Board")->AddComponent<Mask>();
  mask.SetEnabled(false);
  run.wiring.Set(controller, "maskField", controller.maskField, &mask);
}

}  // namespace

void BuildTutorialPanels(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  BuildShadeAndMask(run, screen);

  SceneObject& tutorial = AddBox(screen, "Tutorial", engine::ui::Fill());
  MessagePanel firstDie = AddMessagePanel(
      run, tutorial, "FirstDie",
      "Drag a die from your hand onto a free cell under a card. It costs the mana shown under it.");
  AddHint(run, firstDie, "Drop a die on a card to go on.");
  MessagePanel secondDie =
      AddMessagePanel(run, tutorial, "SecondDie",
                      "Each die changes the card above it. Now put a second die on another card.");
  AddHint(run, secondDie, "Drop a die on a card to go on.");
  MessagePanel hand = AddMessagePanel(
      run, tutorial, "Hand",
      "The five cards make a poker hand: the better the hand, the stronger your round. Press Play!");
  AddHint(run, hand, "The round's attack, armour, heal and magic show above the cards.");
  ShowAfter(firstDie, secondDie, run);
  ShowAfter(secondDie, hand, run);
  EraseOnPlay(screen, hand.typer);
  tutorial.SetActive(false);
  wiring.Set(controller, "tutorial", controller.tutorial, &tutorial);
  wiring.Set(controller, "tutorialChip_1", controller.tutorialChip_1, &firstDie.typer);
  wiring.Set(controller, "tutorialChip_2", controller.tutorialChip_2, &secondDie.typer);

  MessagePanel end = AddMessagePanel(
      run, screen, "TutorialEnd",
      "Well done! After each of your rounds the enemies strike back. Win the fight to finish the tutorial.");
  // The button's group is what hides while the message types.
  Text& buttonGroup = AddValueLabel(end.panel, "Continue",
                                    At(Anchor::BottomRight, {-kMargin, -12}, {200, 52}), "", Plain(20));
  Button& gotIt = AddButton(buttonGroup, "GotIt", engine::ui::Fill(), ButtonFace(kPlayFace), end.typer,
                            &TypeWriterEffect::DeleteText);
  AddTranslatedLabel(gotIt, "Label", engine::ui::Fill(6), "Got it", Title(26));
  // The tutorial is over: what the player left of the first chain goes with it.
  gotIt.onClick.AddListener([tutorial = Ref<SceneObject>(&tutorial)] {
    if (tutorial) tutorial->SetActive(false);
  });
  gotIt.SetEnabled(false);
  wiring.Set(end.typer, "message2", end.typer.message2, &buttonGroup);
  wiring.Set(end.typer, "buttonUse", end.typer.buttonUse, &gotIt);
  end.panel.SetActive(false);
  wiring.Set(controller, "tutorialEnd", controller.tutorialEnd, &end.panel);
}
