/*
 * Builds animator states out of keyframe tracks, as plain values to hand to an Animator. Small
 * helpers shape the key values, and Make wraps the tracks into a state that does not loop, so its
 * last keys are held when it ends. Key times are shares of the state's length. Scale keys multiply
 * the rest scale and position keys add to the rest position, so 1 and zero mean "at rest".
 */
#include "engine/anim/ProceduralStates.h"

#include <utility>

namespace engine::ProceduralStates {
namespace {

ClipTrack Track(std::string path, ClipChannel channel, std::vector<Keyframe> keys,
                Ease ease = Ease::OutQuad) {
  return ClipTrack{std::move(path), channel, std::move(keys), ease};
}

// Depth stays at 1, so only width and height change.
Vector3 Uniform(float s) {
  return {s, s, 1};
}

Vector3 Alpha(float a) {
  return {a, 0, 0};
}

AnimatorState Make(std::string name, float length, std::vector<ClipTrack> tracks) {
  return AnimatorState{std::move(name), length, AnimationClip{std::move(tracks)}, false};
}

}  // namespace

// At the default 0.25 s the scale peaks at 1.06 after 0.175 s, while the opacity is already full
// at 0.125 s.
AnimatorState OpenWindow(float length) {
  return Make("OpenWindow", length,
              {Track("", ClipChannel::Scale, {{0, Uniform(0)}, {0.7f, Uniform(1.06f)}, {1, Uniform(1)}}),
               Track("", ClipChannel::Alpha, {{0, Alpha(0)}, {0.5f, Alpha(1)}, {1, Alpha(1)}})});
}

// The opacity stays full for the first 0.4 of the length, so the swell at 0.25 is seen before the
// fade begins.
AnimatorState CloseWindow(float length) {
  return Make("CloseWindow", length,
              {Track("", ClipChannel::Scale, {{0, Uniform(1)}, {0.25f, Uniform(1.05f)}, {1, Uniform(0)}},
                     Ease::InQuad),
               Track("", ClipChannel::Alpha, {{0, Alpha(1)}, {0.4f, Alpha(1)}, {1, Alpha(0)}})});
}

AnimatorState ShowUI(float length, Vector3 slide) {
  return Make("ShowUI", length,
              {Track("", ClipChannel::Alpha, {{0, Alpha(0)}, {0.6f, Alpha(1)}, {1, Alpha(1)}}),
               Track("", ClipChannel::Position, {{0, slide}, {1, Vector3{}}}, Ease::OutCubic)});
}

AnimatorState StartPlayRound(std::string path, Vector3 slide, float length) {
  return Make("StartPlayRound", length,
              {Track(path, ClipChannel::Position, {{0, Vector3{}}, {1, slide}}, Ease::InOutQuad),
               Track(path, ClipChannel::Alpha, {{0, Alpha(1)}, {1, Alpha(0.6f)}})});
}

// Starts on the values StartPlayRound ends on; give both the same path and slide, or the part
// jumps.
AnimatorState EndPlayRound(std::string path, Vector3 slide, float length) {
  return Make("EndPlayRound", length,
              {Track(path, ClipChannel::Position, {{0, slide}, {1, Vector3{}}}, Ease::InOutQuad),
               Track(path, ClipChannel::Alpha, {{0, Alpha(0.6f)}, {1, Alpha(1)}})});
}

// With amplitude 20 the part goes to 20, -20, 10, -5 and back to 0.
AnimatorState RerollDices(std::string path, float amplitude, float length) {
  const float a = amplitude;
  return Make("RerollDices", length,
              {Track(path, ClipChannel::Position,
                     {{0, Vector3{}},
                      {0.15f, Vector3{a, 0, 0}},
                      {0.35f, Vector3{-a, 0, 0}},
                      {0.55f, Vector3{a * 0.5f, 0, 0}},
                      {0.75f, Vector3{-a * 0.25f, 0, 0}},
                      {1, Vector3{}}},
                     Ease::InOutSine)});
}

AnimatorState ChestAppear(float length, Vector3 drop) {
  // The drop reaches rest at the same key as the squash, 0.5, which is 0.3 s in at the default
  // length.
  return Make("Appear", length,
              {Track("", ClipChannel::Position, {{0, drop}, {0.5f, Vector3{}}, {1, Vector3{}}}, Ease::InQuad),
               Track("", ClipChannel::Scale,
                     {{0, Uniform(0.6f)},
                      {0.5f, Vector3{1.15f, 0.85f, 1}},
                      {0.75f, Vector3{0.95f, 1.05f, 1}},
                      {1, Uniform(1)}}),
               Track("", ClipChannel::Alpha, {{0, Alpha(0)}, {0.3f, Alpha(1)}, {1, Alpha(1)}})});
}

AnimatorState ChestOpen(float length) {
  // The rise waits for the squash at 0.25 and peaks together with the stretch at 0.55.
  return Make("Open", length,
              {Track("", ClipChannel::Scale,
                     {{0, Uniform(1)},
                      {0.25f, Vector3{1.2f, 0.8f, 1}},
                      {0.55f, Vector3{0.9f, 1.15f, 1}},
                      {0.8f, Vector3{1.04f, 0.97f, 1}},
                      {1, Uniform(1)}}),
               Track("", ClipChannel::Position,
                     {{0, Vector3{}}, {0.25f, Vector3{}}, {0.55f, Vector3{0, 0.15f, 0}}, {1, Vector3{}}})});
}

AnimatorState Still(std::string name) {
  // With no tracks, entering this state puts every value driven before back to rest.
  return AnimatorState{std::move(name), 0, {}, false};
}

}  // namespace engine::ProceduralStates
