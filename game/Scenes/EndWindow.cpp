// The hero's end window, shown at a defeat and after a boss: the result, the two sub-class offers side by
// side with names and descriptions (after a defeat or the third boss the hero's figure and the map level he
// reached instead), the way on to the next map level or back to the menu. Also the cover
// shown while the run is left.
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scripts/EndWindowOpener.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/RunData.h"
#include "engine/ui/UiWindow.h"

using engine::Ref;
using engine::SceneObject;
using namespace battle_screen;
using engine::ui::AddBox;
using engine::ui::AddButton;
using engine::ui::AddIcon;
using engine::ui::AddPanel;
using engine::ui::AddWindow;
using engine::ui::UiWindow;

namespace {

constexpr engine::Color kChosen{0.98f, 0.82f, 0.42f, 0.35f};
constexpr engine::Color kNotChosen{0.2f, 0.17f, 0.24f, 0.9f};

engine::ui::Button& LabelledButton(engine::ui::UiParent parent, const std::string& name,
                                   const engine::ui::Box& box, MovingDice& controller,
                                   void (MovingDice::*operation)(), const std::string& key,
                                   engine::Color face = kButtonFace) {
  engine::ui::Button& button = AddButton(parent, name, box, ButtonFace(face), controller, operation);
  AddTranslatedLabel(button, "Label", engine::ui::Fill(8), key, Title(32));
  return button;
}

// One offer: the figures of every sub-class (the offered one is shown), name, description, the button that
// takes it and the marks of the taken and the not taken offer.
struct OfferParts {
  std::vector<Ref<SceneObject>> figures;
  Ref<engine::ui::Text> name;
  Ref<engine::ui::Text> description;
  Ref<SceneObject> chosen;
  Ref<SceneObject> notChosen;
};

OfferParts BuildOffer(SceneObject& parent, const std::string& name, float x, MovingDice& controller,
                      void (MovingDice::*take)()) {
  OfferParts parts;
  engine::ui::Button& card = AddButton(parent, name, At(Anchor::Center, {x, 0}, {440, 400}),
                                       ButtonFace(kSlotFace), controller, take);
  parts.chosen = &AddPanel(card, "Chosen", engine::ui::Fill(), kChosen).gameObject();
  parts.notChosen = &AddPanel(card, "NotChosen", engine::ui::Fill(), kNotChosen).gameObject();
  for (const auto& entry : {parts.chosen, parts.notChosen}) {
    entry->GetComponent<engine::ui::Image>()->raycastTarget = false;
  }
  parts.chosen->SetActive(false);
  parts.figures = AddSubClassFigures(card, "Figure", "warrior", RunData::kWarriorNames,
                                     At(Anchor::Top, {0, 20}, {150, 150}), kParchment);
  parts.name = &AddValueLabel(card, "Name", At(Anchor::Top, {0, 180}, {400, 60}), "", Title(36));
  parts.description =
      &AddValueLabel(card, "Description", At(Anchor::Top, {0, 244}, {400, 140}), "", Plain(22));
  return parts;
}

// At a defeat and at the run's end: the hero's figure and the map level he reached.
void BuildResult(RunScene& run, SceneObject& panel) {
  MovingDice& controller = run.controller;
  SceneObject& result = AddBox(panel, "Result", At(Anchor::Center, {0, 10}, {1000, 420}));
  const engine::ui::Box place = At(Anchor::Top, {0, 0}, {300, 300});
  run.wiring.Set(controller, "endWarriorFigures", controller.endWarriorFigures,
                 AddSubClassFigures(result, "Warrior", "warrior", RunData::kWarriorNames, place, kParchment));
  run.wiring.Set(controller, "endMageFigures", controller.endMageFigures,
                 AddSubClassFigures(result, "Mage", "mage", RunData::kMageNames, place, kMagic));
  run.wiring.Set(controller, "endLevelName", controller.endLevelName,
                 &AddValueLabel(result, "LevelName", At(Anchor::Top, {0, 320}, {1000, 70}), "", Title(44)));
  result.SetActive(false);
  run.wiring.Set(controller, "endResult", controller.endResult, &result);
}

void BuildEnd(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  UiWindow& window = FramedWindow(run.windowCanvas, "EndWindow", {1100, 760});
  SceneObject& panel = *window.panel;
  wiring.Set(controller, "endTitle", controller.endTitle,
             &AddValueLabel(panel, "Title", At(Anchor::Top, {0, 30}, {1000, 80}), "", Title(58)));
  BuildResult(run, panel);
  SceneObject& offer = AddBox(panel, "Offer", At(Anchor::Center, {0, 10}, {1000, 420}));
  AddTranslatedLabel(offer, "Hint", At(Anchor::Top, {0, -40}, {1000, 40}), "Map.chooseSubClass", Plain(28));
  const OfferParts first = BuildOffer(offer, "First", -240, controller, &MovingDice::SelectNewHero_1);
  const OfferParts second = BuildOffer(offer, "Second", 240, controller, &MovingDice::SelectNewHero_2);
  wiring.Set(controller, "endOffer", controller.endOffer, &offer);
  wiring.Set(controller, "animatorWarrior_1", controller.animatorWarrior_1, first.figures);
  wiring.Set(controller, "animatorWarrior_2", controller.animatorWarrior_2, second.figures);
  wiring.Set(controller, "newHeroName", controller.newHeroName, {first.name, second.name});
  wiring.Set(controller, "newHeroAbilityDiscription", controller.newHeroAbilityDiscription,
             {first.description, second.description});
  wiring.Set(controller, "newHeroSelect", controller.newHeroSelect, {first.chosen, second.chosen});
  wiring.Set(controller, "newHeroClose", controller.newHeroClose, {first.notChosen, second.notChosen});
  engine::ui::Button& goOn =
      LabelledButton(panel, "GoOn", At(Anchor::Bottom, {0, -40}, {380, 84}), controller,
                     &MovingDice::CloseSelectNewHero, "Map.goOn", kPlayFace);
  engine::ui::Button& menu = LabelledButton(panel, "MainMenu", At(Anchor::Bottom, {0, -40}, {380, 84}),
                                            controller, &MovingDice::MainMenuAfterEnd, "Map.mainMenu");
  wiring.Set(controller, "endGoOnButton", controller.endGoOnButton, &goOn.gameObject());
  wiring.Set(controller, "endMenuButton", controller.endMenuButton, &menu.gameObject());
  window.gameObject().AddComponent<EndWindowOpener>().controller = &controller;
  wiring.Set(run.hero, "windowLose", run.hero.windowLose, &window.gameObject());
}

void BuildCover(RunScene& run) {
  MovingDice& controller = run.controller;
  // The last of the window canvas: a black cover over everything while the run is left.
  SceneObject& cover = AddPanel(run.windowCanvas, "Leaving", engine::ui::Fill(), {0, 0, 0, 1}).gameObject();
  cover.SetActive(false);
  run.wiring.Set(controller, "exitBtn", controller.exitBtn, &cover);
}

}  // namespace

void BuildEndWindow(RunScene& run) {
  BuildEnd(run);
  BuildCover(run);
}
