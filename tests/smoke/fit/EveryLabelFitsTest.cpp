// Every label of both scenes, in every language, laid out with the real fonts (no display): what a label
// resolves must stay inside its box, uncut, and a label in Chinese, Japanese or Korean must draw with a CJK
// face. The windows built hidden are resolved where they stand, and the labels the game fills in (names and
// descriptions of heroes, dice and relics, hand names, end titles) are tried with every text they can show.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../flows/RunSceneFlow.h"
#include "Scenes/GameScenes.h"
#include "Scripts/EnemyData.h"
#include "Scripts/Help/ChangeFont.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Help/Translate.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/FontNames.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/TextUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasuring.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiScreen.h"

namespace {

using engine::SceneObject;
using engine::sdl::Typeface;
using engine::ui::Text;

std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  for (const engine::Transform* parent = object.transform().parent(); parent; parent = parent->parent()) {
    path = parent->gameObject().name + "/" + path;
  }
  return path;
}

bool IsCjk(std::string_view language) {
  return language == "Chinese" || language == "Japanese" || language == "Korean";
}

bool DrawsWithCjkFace(const Text& label) {
  const Typeface face = engine::sdl::TypefaceForFont(label.font);
  return face == Typeface::CjkJapanese || face == Typeface::CjkChinese || face == Typeface::CjkKorean;
}

// "Map.smithText": a lookup that found no text.
bool LooksLikeKey(const std::string& text) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word && i != dot) return false;
  }
  return true;
}

// The keys of one sheet, in row order.
std::vector<std::string> SheetKeys(const std::string& sheet) {
  std::ifstream in(run_flow::Assets() / "localization" / sheet);
  std::vector<std::string> keys;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    if (!line.empty()) keys.push_back(line.substr(0, line.find(';')));
  }
  return keys;
}

std::vector<std::string> KeysWhere(const std::string& sheet,
                                   const std::function<bool(const std::string&)>& keep) {
  std::vector<std::string> kept;
  for (std::string& key : SheetKeys(sheet)) {
    if (keep(key)) kept.push_back(std::move(key));
  }
  return kept;
}

std::function<bool(const std::string&)> StartsWith(std::vector<std::string> prefixes) {
  return [prefixes](const std::string& key) {
    for (const std::string& prefix : prefixes) {
      if (key.starts_with(prefix)) return true;
    }
    return false;
  };
}

// "*/Canvas/Name" names that path under any object; other paths name one object.
bool PathMatches(const std::string& path, const std::string& named) {
  if (named.starts_with("*")) return path.ends_with(named.substr(1));
  return path == named;
}

// A label the game fills in, and every text it may show (already translated, as the game shows it).
struct FilledLabel {
  std::vector<std::string> paths;
  std::vector<std::string> keys;
  std::function<std::string(const std::string&)> shown = [](const std::string& text) { return text; };
};

std::string LineBreaks(const std::string& text) {
  return engine::ReplaceAll(text, "<br>", "\n");
}

std::vector<FilledLabel> FilledLabels() {
  const auto heroNames =
      KeysWhere("Heroes.csv", StartsWith({"Localization.warriorName_", "Localization.mageName_"}));
  const auto heroTexts =
      KeysWhere("Heroes.csv", StartsWith({"Localization.warriorDesc_", "Localization.mageDesc_"}));
  const auto relicNames = KeysWhere("Relics.csv", StartsWith({"Localization.relicName_"}));
  const auto relicTexts = KeysWhere("Relics.csv", StartsWith({"Localization.relicDesc_"}));
  const auto dieNames = KeysWhere("Dice.csv", StartsWith({"Localization.diceName_"}));
  const auto dieTexts = KeysWhere("Dice.csv", [](const std::string& key) { return key.ends_with("."); });
  const std::string end = "WindowCanvas/EndWindow/Panel/";
  return {
      {.paths = {"BattleCanvas/Screen/HeroInfo/Name", end + "Offer/First/Name", end + "Offer/Second/Name"},
       .keys = heroNames},
      {.paths = {"BattleCanvas/Screen/HeroInfo/Description", end + "Offer/First/Description",
                 end + "Offer/Second/Description"},
       .keys = heroTexts},
      {.paths = {end + "Title"}, .keys = KeysWhere("Map.csv", StartsWith({"Map.end"}))},
      {.paths = {"MapCanvas/Screen/TopBar/LevelName", end + "Result/LevelName"},
       .keys = KeysWhere("Map.csv", StartsWith({"Map.level"}))},
      {.paths = {"BattleCanvas/Screen/Board/HandName"},
       .keys = KeysWhere("Hands.csv", StartsWith({"Localization.result"})),
       .shown = [](const std::string& hand) { return hand + ": x12.5"; }},
      {.paths = {"BattleCanvas/Screen/TopBar/RelicTemplate/Tip/Name",
                 "WindowCanvas/ConfirmTakeRelic/Panel/Name", "WindowCanvas/ConfirmBuyRelic/Panel/Name"},
       .keys = relicNames},
      {.paths = {"BattleCanvas/Screen/TopBar/RelicTemplate/Tip/Description",
                 "WindowCanvas/ConfirmTakeRelic/Panel/Description",
                 "WindowCanvas/ConfirmBuyRelic/Panel/Description"},
       .keys = relicTexts},
      {.paths = {"WindowCanvas/ConfirmTake/Panel/Name", "WindowCanvas/ConfirmBuyDie/Panel/Name",
                 "WindowCanvas/Upgrade/Panel/Stage/Name", "WindowCanvas/SmithUpgrade/Panel/Stage/Name",
                 "WindowCanvas/WitchDelete/Panel/Stage/Name"},
       .keys = dieNames,
       .shown = LineBreaks},
      {.paths = {"WindowCanvas/ConfirmTake/Panel/Description",
                 "WindowCanvas/ConfirmBuyDie/Panel/Description"},
       .keys = dieTexts},
  };
}

// SDL_ttf for the fonts, kept for the whole test.
struct TrueTypeLibrary {
  TrueTypeLibrary() {
    SDL_Init(0);
    TTF_Init();
  }
  ~TrueTypeLibrary() {
    TTF_Quit();
    SDL_Quit();
  }
};

// The smallest text a player reads at a glance on a 1280x720 screen (docs/look.md).
constexpr float kReadablePixels = 12;

// How tall a label's letters are on a 720 pixel high screen: its size in its canvas's units times the
// pixels one unit takes on the screen (screen-space canvases scale with the screen, the enemies' world
// canvases with the camera).
float PixelsAt720(const Text& label, int fontSize) {
  const auto* rect = label.rectTransform();
  const float height = rect->rect().height;
  if (height <= 0) return static_cast<float>(fontSize);
  const auto corners = rect->ScreenCorners();
  const float screenHeight = (corners[1] - corners[0]).Length();
  const auto* ui = engine::World::Current().FindService<engine::ui::UiScreen>();
  const float screen = ui ? ui->size().y : 1080.0f;
  return fontSize * (screenHeight / height) * (720.0f / screen);
}

// Where a label's letters stand on the screen: its resolved text placed in its box as the label aligns it.
engine::ui::UiRect InkRect(const engine::ui::UiDrawItem& item, const Text& label) {
  const engine::ui::ResolvedText& resolved = label.Resolve();
  const engine::ui::UiRect box = item.screenRect;
  const float width = std::min(resolved.size.x * item.pixelScale, box.width);
  const float height = std::min(resolved.size.y * item.pixelScale, box.height);
  const int anchor = static_cast<int>(label.alignment);  // upper, middle, lower rows of left, centre, right
  const float across = (anchor % 3) * 0.5f;
  const float down = (anchor / 3) * 0.5f;
  return {box.x + (box.width - width) * across, box.yMax() - height - (box.height - height) * down, width,
          height};
}

// Two labels shown at once whose letters cover each other (by more than a sliver: outlines may touch).
std::vector<std::string> OverlappingLabels() {
  const auto* screen = engine::World::Current().FindService<engine::ui::UiScreen>();
  if (!screen) return {};
  struct Shown {
    const Text* label;
    engine::ui::UiRect ink;
  };
  std::vector<Shown> shown;
  for (const engine::ui::UiCanvasDraw& canvas : engine::ui::BuildUiDrawList(*screen)) {
    for (const engine::ui::UiDrawItem& item : canvas.items) {
      const auto* label = dynamic_cast<const Text*>(item.graphic);
      if (!label || label->VisibleText().empty() || item.color.a * label->color.a < 0.05f) continue;
      if (item.screenRect.width < 1 || item.screenRect.height < 1) continue;
      shown.push_back({label, InkRect(item, *label)});
    }
  }
  constexpr float kSliver = 3;
  std::vector<std::string> overlaps;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t k = i + 1; k < shown.size(); ++k) {
      const engine::ui::UiRect both = engine::ui::UiRect::Intersect(shown[i].ink, shown[k].ink);
      if (both.width > kSliver && both.height > kSliver) {
        overlaps.push_back(PathOf(shown[i].label->gameObject()) + " \"" + shown[i].label->VisibleText() +
                           "\" overlaps " + PathOf(shown[k].label->gameObject()) + " \"" +
                           shown[k].label->VisibleText() + "\"");
      }
    }
  }
  return overlaps;
}

class EveryLabelFitsTest : public ::testing::Test {
 protected:
  TrueTypeLibrary library;
  engine::sdl::FontCache fonts;
  std::vector<std::string> misfits;

  // What is wrong with the label as it stands, empty when nothing is.
  std::string Problem(const Text& label, const std::string& language) {
    const engine::ui::ResolvedText& resolved = label.Resolve();
    std::ostringstream problem;
    if (!resolved.fits || resolved.cut) {
      const engine::ui::UiRect box = label.rectTransform()->rect();
      problem << (resolved.cut ? "cut" : "overflows") << " at size " << resolved.fontSize << " (box "
              << box.width << "x" << box.height << ", text " << resolved.size.x << "x" << resolved.size.y
              << ")";
    }
    // A label scaled to nothing is not drawn (a status that waits to pop in).
    if (const float pixels = PixelsAt720(label, resolved.fontSize); pixels > 0 && pixels < kReadablePixels) {
      problem << " drawn " << pixels << " px tall at 1280x720 (size " << resolved.fontSize << ")";
    }
    if (LooksLikeKey(label.text)) problem << " shows its key";
    const bool followsLanguage = label.GetComponent<Translate>() || label.GetComponent<ChangeFont>();
    if (followsLanguage && IsCjk(language) && !DrawsWithCjkFace(label)) {
      problem << " not in a CJK font (" << label.font << ")";
    }
    return problem.str();
  }

  void Note(const Text& label, const std::string& language) {
    if (const std::string problem = Problem(label, language); !problem.empty()) {
      misfits.push_back(language + " " + PathOf(label.gameObject()) + ": " + problem + " \"" +
                        label.VisibleText() + "\"");
    }
  }

  // Sets the language, translates every label again (hidden ones too) and notes what does not fit.
  void CheckLanguage(engine::Scene& scene, const std::string& language,
                     const std::vector<FilledLabel>& filled) {
    StoredKeys::Set(StoredKeys::Language, language);
    for (const auto& root : scene.roots()) {
      // A window that was never shown has not woken its labels yet: they are given their label here.
      for (Translate* translate : root->GetComponentsInChildren<Translate>(true)) {
        if (!translate->label) {
          translate->label = translate->GetComponent<Text>();
          if (translate->label) translate->startValue = translate->label->text;
        }
        translate->Refresh();
      }
      for (ChangeFont* changeFont : root->GetComponentsInChildren<ChangeFont>(true)) {
        if (!changeFont->label) changeFont->label = changeFont->GetComponent<Text>();
        if (changeFont->label)
          changeFont->label->font = changeFont->fonts.For(engine::Localization::CurrentFontKind());
      }
      for (Text* label : root->GetComponentsInChildren<Text>(true)) {
        if (!label->text.empty()) Note(*label, language);
        const std::string path = PathOf(label->gameObject());
        for (const FilledLabel& entry : filled) {
          if (std::none_of(entry.paths.begin(), entry.paths.end(),
                           [&path](const std::string& named) { return PathMatches(path, named); })) {
            continue;
          }
          const std::string kept = label->text;
          for (const std::string& key : entry.keys) {
            label->text = entry.shown(engine::Localization::Get(key));
            Note(*label, language);
          }
          label->text = kept;
        }
      }
    }
  }

  // `shownTogether`: the labels on the screen as it stands are one screen, and none may cover another.
  void ExpectEveryLanguageFits(engine::World& world, const std::vector<FilledLabel>& filled = {},
                               bool shownTogether = false) {
    engine::ui::TextMeasuring::Of(world).Install(std::make_unique<engine::sdl::SdlTextMeasurer>(fonts));
    for (std::string_view language : engine::kGameLanguages) {
      CheckLanguage(world.activeScene(), std::string(language), filled);
      if (!shownTogether) continue;
      for (const std::string& overlap : OverlappingLabels())
        misfits.push_back(std::string(language) + " " + overlap);
    }
    std::ostringstream all;
    for (const std::string& misfit : misfits) all << "\n  " << misfit;
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " labels do not fit:" << all.str();
  }
};

TEST_F(EveryLabelFitsTest, EveryLabelOfTheMenuFitsInEveryLanguage) {
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::Localization::Reset();
  engine::Localization::LoadFolder(run_flow::Assets() / "localization");
  engine::AudioClipLibrary::Of(game.test.world()).SetLoader([](const std::string& name) {
    return engine::MakeClip(name, 0.1f);
  });
  RegisterGameScenes(game.test.world());
  game.test.LoadScene(0);
  game.test.Frames(2);
  ExpectEveryLanguageFits(game.test.world(), {}, true);
  engine::Localization::Reset();
}

TEST_F(EveryLabelFitsTest, EveryLabelOfTheRunFitsInEveryLanguage) {
  run_flow::RunFlow run;
  const std::vector<FilledLabel> filled = FilledLabels();
  // Every filled label named above is in the scene: a renamed one would pass unchecked.
  for (const FilledLabel& entry : filled) {
    ASSERT_FALSE(entry.keys.empty()) << entry.paths.front();
    for (const std::string& path : entry.paths) EXPECT_NO_THROW(run.game.test.Get(path)) << path;
  }
  ExpectEveryLanguageFits(run.game.test.world(), filled);
}

// The enemies' names, descriptions and planned moves: every enemy's text tried on the enemy in the fight.
std::vector<FilledLabel> EnemyLabels() {
  const EnemyDataSet data = EnemyData::LoadFile(EnemyData::DefaultPath());
  FilledLabel names{.paths = {"*/Canvas/Name"}, .keys = {}};
  FilledLabel descriptions{.paths = {"*/Canvas/Description"}, .keys = {}};
  FilledLabel moveNames{.paths = {"*/Canvas/Intents/Intent0/Name"}, .keys = {}};
  FilledLabel moveDescriptions{.paths = {"*/Canvas/Intents/Intent0/Description"}, .keys = {}};
  std::set<std::string> moves;
  std::set<std::string> moveTexts;
  for (const auto& [id, enemy] : data.enemies) {
    names.keys.push_back(enemy.name);
    descriptions.keys.push_back(enemy.description);
    moves.insert(enemy.names.begin(), enemy.names.end());
    moveTexts.insert(enemy.descriptions.begin(), enemy.descriptions.end());
  }
  moves.erase("");
  moveTexts.erase("");
  moveNames.keys.assign(moves.begin(), moves.end());
  moveDescriptions.keys.assign(moveTexts.begin(), moveTexts.end());
  return {names, descriptions, moveNames, moveDescriptions};
}

TEST_F(EveryLabelFitsTest, EveryLabelOfAFightFitsInEveryLanguage) {
  run_flow::RunFlow run;
  run.EnterFight();
  std::vector<FilledLabel> filled = FilledLabels();
  for (FilledLabel& enemy : EnemyLabels()) {
    ASSERT_FALSE(enemy.keys.empty()) << enemy.paths.front();
    filled.push_back(std::move(enemy));
  }
  ExpectEveryLanguageFits(run.game.test.world(), filled, true);
}

}  // namespace
