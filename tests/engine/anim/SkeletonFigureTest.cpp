/*
 * Plays named animations on a figure in a headless world and checks what it reports: track time,
 * completions, the current name and the pose. The fixture registers four animations with their
 * lengths, and its completion handler writes name and track into one list that the tests compare.
 * Time moves when a test steps frames of 1/60 s, so frame counts translate directly into animation
 * lengths. A first, world-free test covers how an animation's name picks its motion, which later
 * decides the shape of the pose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonFigure.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct SkeletonFigureTest : ::testing::Test {
  // Members initialise in order, so the world has to stand first: the objects and components below
  // are created in it.
  TestWorld test;
  SceneObject& hero = NewObject("Hero");
  SkeletonFigure& figure = hero.AddComponent<SkeletonFigure>();
  std::vector<std::string> completions;

  void SetUp() override {
    figure.AddAnimation("Idle", 1.0f);
    figure.AddAnimation("Attack", 0.5f);
    figure.AddAnimation("Hit", 0.25f);
    figure.AddAnimation("Cast", 0.5f);
    // Each entry joins name and track, such as "Cast@1", so one comparison checks what finished,
    // on which track, how often and in which order.
    figure.onComplete = [this](const std::string& name, int track) {
      completions.push_back(name + "@" + std::to_string(track));
    };
  }
};

// The table fixes that matching ignores case and finds a keyword inside a longer name, as in
// "soldier_idle". The spelling "Atack_1" has to match too, and a name with no known keyword, such
// as "wave", falls back to Still.
TEST(FigureMotionTest, TheMotionFollowsTheAnimationsName) {
  const std::pair<const char*, FigureMotion> cases[] = {
      {"idle", FigureMotion::Idle},
      {"Idle_2", FigureMotion::Idle},
      {"soldier_idle", FigureMotion::Idle},
      {"attack", FigureMotion::Attack},
      {"Atack_1", FigureMotion::Attack},
      {"hitReaction", FigureMotion::Hit},
      {"get_damage", FigureMotion::Hit},
      {"cast_spell", FigureMotion::Cast},
      {"magic", FigureMotion::Cast},
      {"walk", FigureMotion::Walk},
      {"run", FigureMotion::Walk},
      {"death", FigureMotion::Death},
      {"die", FigureMotion::Death},
      {"wave", FigureMotion::Still},
      {"", FigureMotion::Still},
  };
  for (const auto& [name, motion] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MotionForName(name), motion);
  }
}

TEST_F(SkeletonFigureTest, AnimationsKnowTheirLengths) {
  EXPECT_FLOAT_EQ(figure.Duration("Attack"), 0.5f);
  // An unregistered name gives length 0 instead of an error.
  EXPECT_FLOAT_EQ(figure.Duration("Dance"), 0);
  const AnimationReference attack = figure.Reference("Attack");
  EXPECT_EQ(attack.name, "Attack");
  EXPECT_FLOAT_EQ(attack.duration, 0.5f);
  EXPECT_EQ(figure.FindAnimation("Hit")->motion, FigureMotion::Hit);
}

TEST_F(SkeletonFigureTest, AOnceAnimationCompletesOnceAndStaysCurrent) {
  ASSERT_TRUE(figure.SetAnimation(0, "Attack", false));
  EXPECT_EQ(figure.AnimationName(), "Attack");
  // Attack lasts 0.5 s, which is 30 frames. After 29 it stands at about 0.483 s, so the next
  // single frame is the one that completes it.
  test.Frames(29);
  EXPECT_FALSE(figure.IsComplete());
  test.Frame();
  EXPECT_TRUE(figure.IsComplete());
  // Another full length of time passes to show that a finished animation neither reports again nor
  // leaves its track.
  test.Frames(30);
  EXPECT_EQ(completions, (std::vector<std::string>{"Attack@0"}));
  EXPECT_EQ(figure.AnimationName(), "Attack");
  EXPECT_EQ(figure.CompletedLoops(), 1);
}

TEST_F(SkeletonFigureTest, ALoopingAnimationCountsEachRound) {
  figure.SetAnimation(0, "Hit", true);
  // 60 frames are 1 s, and Hit lasts 0.25 s, so four rounds finish. A loop reports completion once
  // per round, not just once.
  test.Frames(60);
  EXPECT_EQ(figure.CompletedLoops(), 4);
  EXPECT_EQ(completions.size(), 4u);
  EXPECT_TRUE(figure.IsLooping());
  EXPECT_EQ(figure.AnimationName(), "Hit");
}

TEST_F(SkeletonFigureTest, SettingTheSameNameWithTheSameLoopFlagDoesNotRestart) {
  figure.SetAnimationName("Idle");
  test.Frames(30);
  // A restart would put the track time back to 0; the 0.5 s from the 30 frames before must survive
  // this call.
  figure.SetAnimationName("Idle");
  EXPECT_NEAR(figure.TrackTime(), 0.5f, 1e-4);

  // One attack, then back to idle: the way a hero plays a blow.
  figure.loop = false;
  // SetAnimationName takes its loop flag from the figure's loop field, so the field has to be set
  // before the name.
  figure.SetAnimationName("Attack");
  EXPECT_FLOAT_EQ(figure.TrackTime(), 0);
  EXPECT_FALSE(figure.IsLooping());
  test.Frames(30);
  EXPECT_TRUE(figure.IsComplete());
  figure.loop = true;
  figure.SetAnimationName("Idle");
  EXPECT_EQ(figure.AnimationName(), "Idle");
  EXPECT_TRUE(figure.IsLooping());
}

// A refused request returns false and leaves the track as it was. A negative track index is
// refused as well, even with a known name.
TEST_F(SkeletonFigureTest, AnUnknownNameIsLoggedAndKeepsTheCurrentAnimation) {
  figure.SetAnimation(0, "Idle", true);
  EXPECT_FALSE(figure.SetAnimation(0, "Dance", false));
  EXPECT_TRUE(Log::Contains("animation not found: Dance"));
  EXPECT_EQ(figure.AnimationName(), "Idle");
  EXPECT_FALSE(figure.SetAnimation(-1, "Idle", true));
}

TEST_F(SkeletonFigureTest, TracksLayerAndClearIndependently) {
  figure.SetAnimation(0, "Idle", true);
  figure.SetAnimation(1, "Cast", false);
  EXPECT_EQ(figure.currentAnimationName(1), "Cast");
  // 15 frames are 0.25 s, the middle of the 0.5 s Cast, where its glow must show in the pose
  // although Idle runs on track 0.
  test.Frames(15);
  EXPECT_GT(figure.Pose().glow, 0.5f);
  test.Frames(15);
  // Idle is 1 s long and has run for 0.5 s, so the list holds the Cast completion alone. The
  // finished Cast stays on track 1 until it is cleared.
  EXPECT_EQ(completions, (std::vector<std::string>{"Cast@1"}));
  figure.ClearTrack(1);
  EXPECT_EQ(figure.currentAnimationName(1), "");
  EXPECT_EQ(figure.AnimationName(), "Idle");
}

TEST_F(SkeletonFigureTest, TheStartingAnimationPlaysWhenTheFigureWakes) {
  SceneObject& enemy = NewObject("Enemy");
  // The object is hidden before the component is added, because a component on a live object wakes
  // at once and would do so before its animations and starting name are set.
  enemy.SetActive(false);
  auto& skeleton = enemy.AddComponent<SkeletonFigure>();
  skeleton.AddAnimation("idle", 1);
  skeleton.startingAnimation = "idle";
  EXPECT_EQ(skeleton.AnimationName(), "");
  enemy.SetActive(true);
  EXPECT_EQ(skeleton.AnimationName(), "idle");
  // The loop flag isn't set here, so this also fixes the default: a starting animation loops.
  EXPECT_TRUE(skeleton.IsLooping());
}

TEST_F(SkeletonFigureTest, AHiddenFigureStandsStill) {
  figure.SetAnimation(0, "Attack", false);
  // 6 frames bring the track to 0.1 s. The 60 frames spent hidden must add nothing, though they
  // would be enough to finish the attack.
  test.Frames(6);
  hero.SetActive(false);
  test.Frames(60);
  EXPECT_NEAR(figure.TrackTime(), 0.1f, 1e-4);
}

// Each block starts another animation on track 0 and samples the pose at a chosen moment. The
// limits are loose on purpose of the shape: they check direction and rough size, not exact curves.
TEST_F(SkeletonFigureTest, PosesFitTheirMotion) {
  figure.facing = {-1, 0};
  figure.AddAnimation("walk", 1);

  figure.SetAnimation(0, "Attack", false);
  // 12 frames are 0.2 s, or 40% of the attack.
  test.Frames(12);                           // the lunge's height
  EXPECT_LT(figure.Pose().offset.x, -0.4f);  // towards where it faces
  test.Frames(18);
  EXPECT_NEAR(figure.Pose().offset.x, 0, 1e-3);  // back in place at the end

  figure.SetAnimation(0, "Hit", false);
  test.Frame();
  EXPECT_LT(figure.Pose().tint.g, 0.7f);  // a red flash
  // With the frame above this makes 21, past the 15 frames that Hit lasts, so the tint must be
  // back to plain white.
  test.Frames(20);
  EXPECT_EQ(figure.Pose().tint, Color::White());

  figure.SetAnimation(0, "Idle", true);
  // Idle lasts 1 s: 15 frames reach a quarter of the cycle, and the 30 below reach three quarters,
  // the opposite side of the swing.
  test.Frames(15);
  EXPECT_GT(figure.Pose().scale.y, 1.02f);  // breathing in
  test.Frames(30);
  EXPECT_LT(figure.Pose().scale.y, 0.98f);  // and out

  figure.SetAnimation(0, "walk", true);
  test.Frames(7);
  EXPECT_GT(figure.Pose().offset.y, 0.01f);
}

// An override replaces a material for the figure that holds it. A figure without one gets back the
// very material it asked about, so two figures sharing a material can look different.
TEST_F(SkeletonFigureTest, MaterialOverridesBelongToOneFigure) {
  auto normal = Material::Create("Hero");
  auto dissolve = Material::Create("Dissolve")->Copy("dissapear");
  SceneObject& other = NewObject("Knight");
  auto& otherFigure = other.AddComponent<SkeletonFigure>();

  figure.materialOverrides.Set(normal, dissolve);
  EXPECT_EQ(figure.ResolveMaterial(normal), dissolve);
  EXPECT_EQ(otherFigure.ResolveMaterial(normal), normal);
}

TEST_F(SkeletonFigureTest, AThrowingCompletionHandlerIsLogged) {
  // This replaces the fixture's handler. The exception must end up in the log without escaping the
  // frame step, and the figure must still count as complete.
  figure.onComplete = [](const std::string&, int) { throw std::runtime_error("broken handler"); };
  figure.SetAnimation(0, "Hit", false);
  test.Frames(20);
  EXPECT_TRUE(Log::Contains("broken handler"));
  EXPECT_TRUE(figure.IsComplete());
}

}  // namespace
