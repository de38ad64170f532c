/*
 * Checks the typewriter effect used for tutorial texts: waiting, typing, finishing, erasing and
 * handing over to the next object. TutorialScene builds a chain of such texts in which the first
 * is active, the others are hidden and the last leads to an end object. The tests advance frames
 * or seconds, call DeleteText at different moments, and read the visible characters, the button,
 * the sound and which link of the chain is active. The translation tables are shared state, so
 * they are set up before the scene is built and reset when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "FrontFixture.h"
#include "Scripts/Help/TypeWriterEffect.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneLoadError.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/Utf8.h"

namespace front_test {
namespace {

using engine::SceneObject;

// The characters a typed label shows: those before the transparent part.
size_t Visible(const std::string& text) {
  // While typing or erasing, the label holds the whole message, with the part not shown placed
  // behind a transparent colour tag. For "Reso", the tag and then "lution" this returns 4; with no
  // tag the whole text counts. The length is in characters, not bytes, which matters for
  // translated texts.
  const size_t hidden = text.find(TypeWriterEffect::kHiddenColourOpen);
  return engine::ui::Utf8Length(hidden == std::string::npos ? text : text.substr(0, hidden));
}

// Non-owning pointers to one tutorial text's parts, which live in the scene. `button` stays null
// when the options ask for none.
struct Typer {
  TypeWriterEffect* effect = nullptr;
  engine::ui::Text* message = nullptr;
  engine::ui::Text* second = nullptr;
  engine::ui::Button* button = nullptr;
  engine::AudioSource* typing = nullptr;
};

// What varies between tests for one text. The key also serves as the label's text before
// translation, and `secondShown` is the state in which the second label is authored.
struct TyperOptions {
  std::string key = "Settings.resolution";  // "Resolution": ten characters
  bool withButton = true;
  bool secondShown = true;
  int eraseStep = 3;
};

// Tutorial texts in a row, each handing over to the next; the first is shown, the others wait hidden.
class TutorialScene {
 public:
  GameTestWorld game;
  std::vector<Typer> typers;
  SceneObject* end = nullptr;

  explicit TutorialScene(std::vector<TyperOptions> chain = {TyperOptions{}}) {
    engine::Localization::Reset();
    engine::Localization::SetSheetFolder(GameSheets());
    engine::Localization::SetLanguage("English");
    game.Build([this, chain](engine::Scene&) {
      auto& canvas = engine::ui::NewUiObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      end = &engine::ui::NewUiObject("End", &canvas.transform());
      end->SetActive(false);
      for (size_t i = 0; i < chain.size(); ++i) typers.push_back(Make(canvas, i, chain[i]));
      // Links are made once every text exists. Writing the bound as `i + 1 < size` means a chain
      // of one runs no step here, and that text leads straight to `end`.
      for (size_t i = 0; i + 1 < typers.size(); ++i)
        typers[i].effect->nextTutor = typers[i + 1].effect->gameObject();
      typers.back().effect->nextTutor = end;
      // Hidden while the scene is still being built, so the waiting texts do not start typing
      // before their turn.
      for (size_t i = 1; i < typers.size(); ++i) typers[i].effect->gameObject().SetActive(false);
    });
  }
  ~TutorialScene() { engine::Localization::Reset(); }

  Typer& first() { return typers.front(); }
  void Frames(int n) { game.test.Frames(n); }
  void Seconds(double s) { game.test.Seconds(s); }

  // Frames until the message has started typing.
  void UntilTyping(Typer& typer) {
    // This first frame has to run before the loop: until the effect starts, the label still holds
    // its key and would count as already typing. The limit of 120 frames then keeps a text that
    // stays empty from hanging the test.
    game.test.Frame();
    for (int i = 0; i < 120 && typer.message->text.empty(); ++i) game.test.Frame();
  }

 private:
  static Typer Make(SceneObject& canvas, size_t index, const TyperOptions& options) {
    Typer typer;
    SceneObject& object = engine::ui::NewUiObject("Tutor" + std::to_string(index), &canvas.transform());
    typer.effect = &object.AddComponent<TypeWriterEffect>();
    typer.effect->eraseStep = options.eraseStep;
    typer.message = &engine::ui::NewUiObject("Message", &object.transform()).AddComponent<engine::ui::Text>();
    typer.message->text = options.key;
    typer.effect->message = typer.message;
    SceneObject& second = engine::ui::NewUiObject("Message2", &object.transform());
    typer.second = &second.AddComponent<engine::ui::Text>();
    second.SetActive(options.secondShown);
    typer.effect->message2 = typer.second;
    if (options.withButton) {
      SceneObject& buttonObject = engine::ui::NewUiObject("Next", &object.transform());
      buttonObject.AddComponent<engine::ui::Image>();
      typer.button = &buttonObject.AddComponent<engine::ui::Button>();
      // Starts disabled, so a button found enabled later must have been enabled by the effect.
      typer.button->SetEnabled(false);
      typer.effect->buttonUse = typer.button;
    }
    typer.effect->animator = object.AddComponent<engine::Animator>();
    typer.typing = &object.AddComponent<engine::AudioSource>();
    typer.typing->SetClip(engine::MakeClip("typing", 30));
    typer.effect->audioSource = typer.typing;
    return typer;
  }
};

TEST(TypeWriter, TypesTwoCharactersAFrameThenShowsTheWholeMessage) {
  TutorialScene scene;
  Typer& typer = scene.first();
  scene.Frames(1);
  EXPECT_TRUE(typer.message->text.empty());
  EXPECT_FALSE(typer.second->gameObject().activeSelf());  // hidden while it types
  scene.Seconds(0.4);
  EXPECT_TRUE(typer.message->text.empty());  // half a second before typing begins
  scene.UntilTyping(typer);
  std::vector<size_t> shown;
  // Each sample is taken before its frame, giving 0, 2, 4, 6 and 8. The fifth frame adds the last
  // two of the ten characters, after which the text equals the plain message with no tag left in
  // it.
  for (int frame = 0; frame < 5; ++frame) {
    shown.push_back(Visible(typer.message->text));
    EXPECT_FALSE(typer.button->enabled());
    scene.Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<size_t>{0, 2, 4, 6, 8}));
  EXPECT_EQ(typer.message->text, "Resolution");
  EXPECT_TRUE(typer.button->enabled());
  EXPECT_TRUE(typer.second->gameObject().activeSelf());
  EXPECT_FALSE(typer.typing->isPlaying());
}

TEST(TypeWriter, ASecondLabelHiddenAtStartStaysHiddenAndTriggersOpenWithoutAButton) {
  TyperOptions options;
  options.withButton = false;
  options.secondShown = false;
  TutorialScene scene({options});
  Typer& typer = scene.first();
  auto& trigger = typer.effect->gameObject().AddComponent<engine::ui::EventTrigger>();
  trigger.SetEnabled(false);
  // Takes the place of the missing button: the finished typing has to enable it.
  typer.effect->triggerUse = {&trigger};
  // One second covers the half-second wait and the five frames of typing.
  scene.Seconds(1);
  EXPECT_EQ(typer.message->text, "Resolution");
  EXPECT_FALSE(typer.second->gameObject().activeSelf());
  EXPECT_TRUE(trigger.enabled());
}

TEST(TypeWriter, AMissingKeyLeavesTheLabelAsAuthored) {
  TyperOptions options;
  options.key = "Tutorial.noSuchKey";
  TutorialScene scene({options});
  scene.Seconds(1);
  EXPECT_EQ(scene.first().message->text, "Tutorial.noSuchKey");
  // Without a translation the effect does not reach the finish that enables the button.
  EXPECT_FALSE(scene.first().button->enabled());
}

TEST(TypeWriter, DeleteAfterTypingErasesThreeAFrameAndHandsOver) {
  TutorialScene scene({TyperOptions{}, TyperOptions{}});
  Typer& typer = scene.first();
  scene.Seconds(1);
  typer.effect->DeleteText();
  EXPECT_FALSE(typer.button->enabled());
  std::vector<size_t> shown;
  for (int frame = 0; frame < 4; ++frame) {
    shown.push_back(Visible(typer.message->text));
    scene.Frames(1);
  }
  // Three characters go each frame, so 10 becomes 7, 4 and 1. The fourth frame has a single
  // character left for a step of three and must simply leave the label empty.
  EXPECT_EQ(shown, (std::vector<size_t>{10, 7, 4, 1}));
  EXPECT_TRUE(typer.message->text.empty());
  EXPECT_TRUE(typer.effect->animator->GetBool("delete"));
  // The handover comes about half a second after the label is empty: at 0.45 seconds this text is
  // still active, and at 0.55 the next one has replaced it.
  scene.Seconds(0.45);
  EXPECT_TRUE(typer.effect->gameObject().activeSelf());
  scene.Seconds(0.1);
  EXPECT_FALSE(typer.effect->gameObject().activeSelf());
  EXPECT_TRUE(scene.typers[1].effect->gameObject().activeSelf());
}

// An erase asked for before the typing began must not be undone when the wait before typing ends.
TEST(TypeWriter, AnEarlyDeleteIsNotUndoneAndTheChainGoesOn) {
  struct Case {
    const char* when;
    double seconds;
  };
  // The value -1 means that no frame runs before the erase. Of the others, 0.2 falls within the
  // half-second wait and 0.55 within the few frames of typing that follow it.
  for (Case c :
       {Case{"before its first frame", -1}, Case{"during the wait", 0.2}, Case{"while typing", 0.55}}) {
    SCOPED_TRACE(c.when);
    TutorialScene scene({TyperOptions{}, TyperOptions{}, TyperOptions{}});
    Typer& typer = scene.first();
    if (c.seconds >= 0) scene.Seconds(c.seconds);
    typer.effect->DeleteText();
    scene.Seconds(1.5);
    EXPECT_FALSE(typer.effect->gameObject().activeSelf());
    EXPECT_TRUE(scene.typers[1].effect->gameObject().activeSelf());
    // One erase must advance the chain by a single link, so the end stays hidden until the second
    // and third texts have been erased too.
    EXPECT_FALSE(scene.end->activeSelf());
    scene.Seconds(1);
    EXPECT_EQ(scene.typers[1].message->text, "Resolution");
    scene.typers[1].effect->DeleteText();
    scene.Seconds(1.5);
    scene.typers[2].effect->DeleteText();
    scene.Seconds(1.5);
    EXPECT_FALSE(scene.typers[2].effect->gameObject().activeSelf());
    EXPECT_TRUE(scene.end->activeSelf());
  }
}

// Kept on purpose: only a finished typing stops the typing sound.
TEST(TypeWriter, TheTypingSoundGoesOnAfterAnEarlyDelete) {
  TyperOptions options;
  options.key = "Localization.relicDesc_mayBeAceAndTwo";  // long enough to be stopped half-way
  TutorialScene scene({options});
  Typer& typer = scene.first();
  scene.UntilTyping(typer);
  scene.Frames(3);
  ASSERT_TRUE(typer.typing->isPlaying());
  typer.effect->DeleteText();
  // Three frames type about six characters, which an erase of three a frame would clear in two.
  // Text still showing after twelve frames means the erase is not limited to what had been typed.
  scene.Frames(12);
  EXPECT_TRUE(typer.typing->isPlaying());
  EXPECT_TRUE(Visible(typer.message->text) > 0 && Visible(typer.message->text) < 82);  // still erasing
}

TEST(TypeWriter, AnEraseStepOfZeroOrLessFailsTheSceneLoad) {
  // A step of 0 would remove nothing, so an erase could not finish; -3 covers the negative side.
  for (int step : {0, -3}) {
    SCOPED_TRACE(step);
    GameTestWorld game;
    game.test.world().RegisterScene(0, "Tutorial", [step](engine::Scene&) {
      auto& object = engine::ui::NewUiObject("Tutor");
      auto& effect = object.AddComponent<TypeWriterEffect>();
      effect.eraseStep = step;
      // Called after the step is set, while the scene is being built, so the error has to come out
      // of LoadScene.
      effect.CheckSettings();
    });
    try {
      game.test.LoadScene(0);
      // Reached only if the load succeeds; it ends the test at once, so the remaining step is not
      // tried.
      FAIL() << "the scene loaded";
    } catch (const engine::SceneLoadError& error) {
      EXPECT_NE(std::string(error.what()).find("Tutor (TypeWriterEffect): eraseStep must be at least 1"),
                std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace front_test
