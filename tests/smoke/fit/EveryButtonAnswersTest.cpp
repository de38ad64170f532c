// Every button, list and slider of the menu, the run and a fight shows that the pointer is on it and that it
// is held: its face drawn under the hover tint and under the press tint differs visibly from its face at rest
// (a tint that only brightens a face already at full white, or a face nobody can see, shows nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../../flows/RunSceneFlow.h"
#include "Scenes/GameScenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

// The least change of a colour channel a player sees at a glance on these dark faces.
constexpr float kVisibleChange = 0.05f;

engine::Color Drawn(engine::Color face, engine::Color tint) {
  return {std::clamp(face.r * tint.r, 0.0f, 1.0f), std::clamp(face.g * tint.g, 0.0f, 1.0f),
          std::clamp(face.b * tint.b, 0.0f, 1.0f), std::clamp(face.a * tint.a, 0.0f, 1.0f)};
}

// How much the face changes from `from` to `to`, as drawn over the dark behind it (alpha weighs the colour).
float Change(engine::Color face, engine::Color from, engine::Color to) {
  const engine::Color a = Drawn(face, from);
  const engine::Color b = Drawn(face, to);
  return std::max(
      {std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a), std::abs(a.b * a.a - b.b * b.a)});
}

std::vector<std::string> SilentSelectables(engine::Scene& scene) {
  std::vector<std::string> silent;
  for (const auto& root : scene.roots()) {
    for (engine::ui::Selectable* selectable : root->GetComponentsInChildren<engine::ui::Selectable>(true)) {
      const engine::ui::Graphic* face = selectable->targetGraphic.get();
      if (!face) face = selectable->GetComponent<engine::ui::Graphic>();
      std::ostringstream problem;
      if (!face || selectable->transition != engine::ui::SelectableTransition::ColorTint) {
        problem << "no tinted face";
      } else {
        const engine::ui::ColorBlock& tints = selectable->colors;
        if (Change(face->color, tints.normalColor, tints.highlightedColor) < kVisibleChange)
          problem << " no hover";
        if (Change(face->color, tints.normalColor, tints.pressedColor) < kVisibleChange)
          problem << " no press";
      }
      if (!problem.str().empty()) silent.push_back(selectable->gameObject().Path() + ":" + problem.str());
    }
  }
  return silent;
}

std::string Listed(const std::vector<std::string>& entries) {
  std::ostringstream all;
  for (const std::string& entry : entries) all << "\n  " << entry;
  return all.str();
}

TEST(EveryButtonAnswers, OnTheMenu) {
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::AudioClipLibrary::Of(game.test.world()).SetLoader([](const std::string& name) {
    return engine::MakeClip(name, 0.1f);
  });
  RegisterGameScenes(game.test.world());
  game.test.LoadScene(0);
  game.test.Frames(2);
  const auto silent = SilentSelectables(game.test.world().activeScene());
  EXPECT_TRUE(silent.empty()) << Listed(silent);
}

TEST(EveryButtonAnswers, InAFight) {
  run_flow::RunFlow run;
  run.EnterFight();
  const auto silent = SilentSelectables(run.game.test.world().activeScene());
  EXPECT_TRUE(silent.empty()) << Listed(silent);
}

}  // namespace
