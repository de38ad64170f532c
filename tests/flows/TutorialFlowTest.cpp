// The tutorial run's first fight on the real run scene, played by pointer input: the messages pop in, type,
// are erased by the player's drops and the play button, chain into each other, the end message comes at the
// second round and the fight is played to its end.
#include "RunSceneFlow.h"

#include <map>

#include "Scripts/Help/TypeWriterEffect.h"
#include "Scripts/MenuData.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace run_flow {
namespace {

constexpr const char* kChain = "BattleCanvas/Screen/Tutorial";
constexpr const char* kFirstDie = "BattleCanvas/Screen/Tutorial/FirstDie";
constexpr const char* kSecondDie = "BattleCanvas/Screen/Tutorial/SecondDie";
constexpr const char* kHand = "BattleCanvas/Screen/Tutorial/Hand";
constexpr const char* kEnd = "BattleCanvas/Screen/TutorialEnd";
constexpr const char* kGotIt = "BattleCanvas/Screen/TutorialEnd/Continue/GotIt";

// A new tutorial run: the menu's starting dice, stored as the menu stores them.
RunOptions NewRun() {
  RunOptions options;
  options.collection.clear();
  for (const StartingDie& die : MenuData::Load(Assets() / "data" / "menu.json").newRunDice) {
    options.collection.push_back({die.type, die.value, die.cost});
  }
  return options;
}

class TutorialFlow : public ::testing::Test {
 protected:
  RunFlow run{NewRun()};

  void SetUp() override { StoredKeys::Set(StoredKeys::IsTutor, true); }

  bool Shown(const std::string& path) { return run.Get(path).activeInHierarchy(); }
  const std::string& MessageOf(const std::string& panel) {
    return run.Get(panel + "/Message").GetComponent<engine::ui::Text>()->text;
  }
  static std::string English(const std::string& panel) {
    static const std::map<std::string, std::string> keys = {
        {kFirstDie,
         "Drag a die from your hand onto a free cell under a card. It costs the mana shown under it."},
        {kSecondDie, "Each die changes the card above it. Now put a second die on another card."},
        {kHand,
         "The five cards make a poker hand: the better the hand, the stronger your round. Press Play!"},
        {kEnd,
         "Well done! After each of your rounds the enemies strike back. Win the fight to finish the "
         "tutorial."}};
    return engine::Localization::Get(keys.at(panel));
  }
  // The characters shown: those before the transparent part.
  static size_t Visible(const std::string& text) {
    const size_t hidden = text.find(TypeWriterEffect::kHiddenColourOpen);
    return engine::ui::Utf8Length(hidden == std::string::npos ? text : text.substr(0, hidden));
  }

  // Runs frames until the panel's message is typed out whole (at most `seconds`), checking that it grows
  // two characters a frame with the rest kept in the transparent colour.
  void ExpectTypedOut(const std::string& panel, double seconds = 4) {
    const std::string whole = English(panel);
    size_t last = 0;
    bool sawPart = false;
    // Until the typer starts, the label holds the message's key, which is the English text itself.
    for (int frame = 0; frame < seconds * 60 && !(sawPart && MessageOf(panel) == whole); ++frame) {
      run.Frame();
      const std::string& text = MessageOf(panel);
      if (text.find(TypeWriterEffect::kHiddenColourOpen) == std::string::npos) continue;
      if (sawPart) {
        EXPECT_EQ(Visible(text), last + TypeWriterEffect::kTypedPerFrame) << panel;
      }
      EXPECT_EQ(text.size(), whole.size() + std::string(TypeWriterEffect::kHiddenColourOpen).size() +
                                 std::string(TypeWriterEffect::kHiddenColourClose).size());
      last = Visible(text);
      sawPart = true;
      EXPECT_TRUE(run.Get(panel).GetComponent<engine::AudioSource>()->isPlaying()) << panel;
    }
    EXPECT_TRUE(sawPart) << panel << " was never seen typing";
    EXPECT_EQ(MessageOf(panel), whole) << panel;
    EXPECT_TRUE(Shown(panel + "/" + (panel == kEnd ? "Continue" : "Hint"))) << panel;
    EXPECT_FALSE(run.Get(panel).GetComponent<engine::AudioSource>()->isPlaying()) << panel;
  }

  // Runs frames until the panel has erased its message and hidden itself (at most `seconds`), checking that
  // the message shrinks from its end.
  void ExpectErasedAndGone(const std::string& panel, double seconds = 3) {
    size_t last = engine::ui::Utf8Length(English(panel));
    for (int frame = 0; frame < seconds * 60 && Shown(panel); ++frame) {
      run.Frame();
      if (!Shown(panel)) break;
      const size_t now = Visible(MessageOf(panel));
      EXPECT_LE(now, last) << panel;
      last = now;
    }
    EXPECT_FALSE(Shown(panel)) << panel << " never went away";
    EXPECT_TRUE(run.Get(panel).GetComponent<engine::Animator>()->GetBool("delete")) << panel;
  }
};

TEST_F(TutorialFlow, TheFirstFightIsTaughtStepByStepAndPlayedToItsEnd) {
  run.EnterLevel(MovingDice::TypeLevel::battle);
  // The hand is dealt in record order, the rest of the collection waits in the bag.
  for (int slot = 0; slot < static_cast<int>(run.controller->allDice.size()); ++slot) {
    EXPECT_EQ(run.controller->allDice[slot]->numberDice, slot);
  }
  // The intro has played: the tutorial shows.
  for (int frame = 0; frame < 5 * 60 && !Shown(kChain); ++frame) run.Frame();
  ASSERT_TRUE(Shown(kChain));
  EXPECT_FALSE(run.controller->canPlay());
  EXPECT_FALSE(Shown("BattleCanvas/Screen/Shadow"));
  EXPECT_FALSE(run.Get("BattleCanvas/Screen/Board").GetComponent<engine::ui::Mask>()->enabled());
  EXPECT_TRUE(Shown(kFirstDie));
  EXPECT_FALSE(Shown(kSecondDie));
  EXPECT_FALSE(Shown(kHand));
  EXPECT_FALSE(Shown(kEnd));
  ExpectTypedOut(kFirstDie);
  ASSERT_TRUE(run.WaitForPlay(5));

  // The first die dropped erases the first message; the second comes and types.
  run.player.Drag(RunFlow::SlotDie(0), RunFlow::Cell(0, 0), 8);
  EXPECT_EQ(run.controller->tutorialChipStep, 1);
  ExpectErasedAndGone(kFirstDie);
  EXPECT_TRUE(Shown(kSecondDie));
  ExpectTypedOut(kSecondDie);

  ASSERT_TRUE(run.WaitForPlay(5));
  run.player.Drag(RunFlow::SlotDie(1), RunFlow::Cell(1, 0), 8);
  EXPECT_EQ(run.controller->tutorialChipStep, 2);
  ExpectErasedAndGone(kSecondDie);
  ASSERT_TRUE(Shown(kHand));
  ExpectTypedOut(kHand);

  // Play strikes and erases the last message of the chain.
  ASSERT_TRUE(run.WaitForPlay(2));
  run.Play();
  EXPECT_EQ(run.controller->fightPhase, Phase::round);
  ExpectErasedAndGone(kHand);
  EXPECT_TRUE(Shown("BattleCanvas/Screen/Shadow"));

  // The second round shows the end message and ends the tutorial in the store.
  ASSERT_TRUE(run.WaitForPlay(20));
  EXPECT_FALSE(StoredKeys::Get(StoredKeys::IsTutor));
  ASSERT_TRUE(Shown(kEnd));
  ExpectTypedOut(kEnd);
  EXPECT_TRUE(run.Get(kGotIt).GetComponent<engine::ui::Button>()->enabled());
  run.player.Click(kGotIt);
  ExpectErasedAndGone(kEnd);
  EXPECT_FALSE(Shown(kChain));

  // The rest of the fight is an ordinary one.
  run.PlayOutTheFight();
  EXPECT_EQ(run.controller->fightPhase, Phase::fightOver);
  EXPECT_EQ(run.LivingEnemies(), 0);
  EXPECT_GT(run.controller->hero->curLife, 0);
  EXPECT_FALSE(Shown(kEnd));
  EXPECT_EQ(run.controller->tutorialChipStep, 2);
}

TEST_F(TutorialFlow, TwoDiceDroppedBeforeTheSecondMessageShowsStillLeadToTheLast) {
  run.EnterFight();
  run.player.Drag(RunFlow::SlotDie(0), RunFlow::Cell(0, 0), 8);
  ASSERT_TRUE(run.WaitForPlay(2));
  ASSERT_FALSE(Shown(kSecondDie)) << "the first message handed over before the board was scored";
  run.player.Drag(RunFlow::SlotDie(1), RunFlow::Cell(1, 0), 8);
  EXPECT_EQ(run.controller->tutorialChipStep, 2);
  // The second message was told to go while still waiting its turn: it goes at once when it shows.
  ExpectErasedAndGone(kFirstDie);
  ExpectErasedAndGone(kSecondDie);
  ASSERT_TRUE(Shown(kHand));
  ExpectTypedOut(kHand);
  for (const engine::LogLine& line : engine::Log::Lines()) {
    EXPECT_EQ(line.text.find("Tutorial"), std::string::npos) << line.text;
  }
}

TEST_F(TutorialFlow, PlayPressedBeforeTheChainIsThroughLeavesNothingBehindOnceTheEndIsRead) {
  run.EnterFight();
  run.DragToCell(0, 0, 0);
  run.Play();
  ASSERT_TRUE(run.WaitForPlay(20));
  // The second message still waits for its die; the end message covers it.
  EXPECT_TRUE(Shown(kSecondDie));
  ASSERT_TRUE(Shown(kEnd));
  ExpectTypedOut(kEnd);
  run.player.Click(kGotIt);
  ExpectErasedAndGone(kEnd);
  EXPECT_FALSE(Shown(kChain));
}

TEST(TutorialOutsideATutorialRun, NoMessageShowsAndTheShadeAndMaskAreOn) {
  RunFlow run;
  run.EnterFight();
  EXPECT_FALSE(run.Get(kChain).activeInHierarchy());
  EXPECT_TRUE(run.Get("BattleCanvas/Screen/Shadow").activeInHierarchy());
  EXPECT_TRUE(run.Get("BattleCanvas/Screen/Board").GetComponent<engine::ui::Mask>()->enabled());
  run.DragToCell(0, 0, 0);
  EXPECT_EQ(run.controller->tutorialChipStep, 0);
  run.Play();
  ASSERT_TRUE(run.WaitForPlay(20));
  EXPECT_FALSE(run.Get(kEnd).activeInHierarchy());
}

}  // namespace
}  // namespace run_flow
