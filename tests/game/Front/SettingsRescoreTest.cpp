/*
 * Checks in which fight phases closing the settings after a language change scores the hand again.
 * For each phase a fresh scene evaluates a hand with a pair, gains a settings object, is put into
 * that phase, then has a language chosen and the window closed. The phase and the language of the
 * result label show whether a rescoring ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "../Cards/CardsFixture.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiBuilder.h"

namespace front_test {
namespace {

using cards_test::HandScene;
using Phase = MovingDice::FightPhase;
constexpr CardSuit C = CardSuit::Clubs, S = CardSuit::Spades, D = CardSuit::Diamonds, H = CardSuit::Hearts;

// The run's settings, added to a scene cut down to the hand: the language list and one group of labels.
Settings& AddSettings(HandScene& scene) {
  using namespace engine::ui;
  engine::SceneObject& canvas = scene.game.test.Get("Canvas");
  Settings& settings = engine::NewObject("Settings").AddComponent<Settings>();
  Dropdown& languages =
      AddPanel(canvas, "Languages", At(Anchor::Center, {0, 0}, {300, 60}), engine::Color::White())
          .gameObject()
          .AddComponent<Dropdown>();
  // Twelve entries make index 10, the one the test picks, a real entry.
  for (int i = 0; i < 12; ++i) languages.options.push_back({"language " + std::to_string(i), ""});
  settings.languages = languages;
  settings.mustReset.push_back(AddBox(canvas, "Screen", Fill()));
  AddTranslatedLabel(*settings.mustReset[0], "Title", Fill(), "Settings", TextStyle());
  settings.cardResult = scene.evaluator;
  scene.game.test.Frame();
  return settings;
}

TEST(SettingsRescore, ClosingRescoresTheHandOnlyWhileTheFightWaitsForThePlayer) {
  struct Case {
    Phase phase;
    bool rescored;
  };
  const Case cases[] = {
      {Phase::waitingForPlayer, true}, {Phase::notFight, false},  {Phase::startOfRoundEvaluation, false},
      {Phase::evaluating, false},      {Phase::round, false},     {Phase::enemiesTurn, false},
      {Phase::rerolling, false},       {Phase::fightOver, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    HandScene scene;
    scene.SetHand({{{9, C}, {9, S}, {3, D}, {5, H}, {12, C}}});
    scene.Evaluate();
    ASSERT_EQ(scene.evaluator->resultLabel.rfind("Pair", 0), 0u) << scene.evaluator->resultLabel;
    Settings& settings = AddSettings(scene);
    // Set after Evaluate() and after the frame run in AddSettings, so this is the phase in force
    // when the window closes.
    scene.controller->SetFightPhase(c.phase);

    settings.languages->SetValue(10);
    settings.CloseSetting();
    // Read before any frame runs: a rescoring enters `evaluating` inside CloseSetting itself.
    EXPECT_EQ(scene.controller->fightPhase, c.rescored ? Phase::evaluating : c.phase);
    scene.game.test.Frames(5);
    EXPECT_EQ(scene.controller->fightPhase, c.phase);  // play is never opened by the rescoring
    // The language becomes Polish in every case, so a label that still starts with "Pair" means
    // the hand was not scored again.
    EXPECT_EQ(scene.evaluator->resultLabel.rfind(c.rescored ? "Para" : "Pair", 0), 0u)
        << scene.evaluator->resultLabel;
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Polish");
  }
}

}  // namespace
}  // namespace front_test
