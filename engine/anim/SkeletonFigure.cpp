/*
 * Plays named animations on layered tracks and turns them into one pose. Tracks hold indices into
 * the animation table; entries are replaced in place or appended and none is removed, so an index
 * stays valid. SetAnimation writes a track, Step moves its time and reports ends through
 * onComplete, and Pose reads the same tracks without changing them. The animation system knows the
 * figure from OnEnable to OnDisable.
 */
#include "engine/anim/SkeletonFigure.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;
constexpr int kMostTracks = 16;

}  // namespace

// Tracks are copied with their times, so a copy carries on from the same point in each animation.
SkeletonFigure::SkeletonFigure(const SkeletonFigure& other)
    : Behaviour(other),
      startingAnimation(other.startingAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      facing(other.facing),
      motionAmplitude(other.motionAmplitude),
      materialOverrides(other.materialOverrides),
      animations_(other.animations_),
      tracks_(other.tracks_) {}

void SkeletonFigure::AddAnimation(std::string name, float duration, std::optional<FigureMotion> motion) {
  FigureAnimation animation{name, duration, motion ? *motion : MotionForName(name)};
  // The name is still needed here, so it was copied and not moved above. A track already playing a
  // replaced entry goes on with the new length and motion.
  const int found = FindIndex(name);
  if (found >= 0) {
    animations_[found] = std::move(animation);
  } else {
    animations_.push_back(std::move(animation));
  }
}

int SkeletonFigure::FindIndex(std::string_view name) const {
  for (size_t i = 0; i < animations_.size(); ++i) {
    if (animations_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into the table's storage; use it before the next AddAnimation, which can move
// the table.
const FigureAnimation* SkeletonFigure::FindAnimation(std::string_view name) const {
  const int found = FindIndex(name);
  return found < 0 ? nullptr : &animations_[found];
}

float SkeletonFigure::Duration(std::string_view name) const {
  const FigureAnimation* found = FindAnimation(name);
  return found ? found->duration : 0;
}

AnimationReference SkeletonFigure::Reference(std::string_view name) const {
  return {std::string(name), Duration(name)};
}

bool SkeletonFigure::SetAnimation(int track, std::string_view name, bool looping) {
  if (track < 0 || track >= kMostTracks) {
    Log::Warning("figure '" + gameObject().Path() + "' has no track " + std::to_string(track));
    return false;
  }
  const int index = FindIndex(name);
  if (index < 0) {
    Log::Error("figure '" + gameObject().Path() + "': animation not found: " + std::string(name));
    return false;
  }
  // Growing fills the gap with empty tracks: setting track 3 on a fresh figure also makes 0 to 2,
  // each with animation -1.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  tracks_[track] = Track{index, looping, 0, false, 0};
  return true;
}

void SkeletonFigure::SetAnimationName(std::string_view name) {
  const Track* current = TrackAt(0);
  // A one-shot that has ended counts too and stays at its end; SetAnimation replays it.
  if (current && animations_[current->animation].name == name && current->loop == loop) return;
  SetAnimation(0, name, loop);
}

const SkeletonFigure::Track* SkeletonFigure::TrackAt(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  const Track& found = tracks_[track];
  return found.animation < 0 ? nullptr : &found;
}

std::string SkeletonFigure::currentAnimationName(int track) const {
  const Track* found = TrackAt(track);
  return found ? animations_[found->animation].name : std::string();
}

bool SkeletonFigure::IsLooping(int track) const {
  const Track* found = TrackAt(track);
  return found && found->loop;
}

bool SkeletonFigure::IsComplete(int track) const {
  const Track* found = TrackAt(track);
  return found && found->complete;
}

float SkeletonFigure::TrackTime(int track) const {
  const Track* found = TrackAt(track);
  return found ? found->time : 0;
}

int SkeletonFigure::CompletedLoops(int track) const {
  const Track* found = TrackAt(track);
  return found ? found->loops : 0;
}

void SkeletonFigure::ClearTrack(int track) {
  // Emptied in place, so higher tracks keep their numbers.
  if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[track] = Track{};
}

void SkeletonFigure::Step(float deltaTime) {
  const float dt = deltaTime * timeScale;
  // Completions are told after every track has moved, so a handler that sets a new animation starts it
  // cleanly.
  std::vector<std::pair<std::string, int>> completed;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Track& track = tracks_[i];
    if (track.animation < 0 || (track.complete && !track.loop)) continue;
    const FigureAnimation& animation = animations_[track.animation];
    track.time += dt;
    if (track.loop) {
      // Avoids dividing by zero below; the time of such a loop runs on, but no round is reported.
      if (animation.duration <= kTolerance) continue;
      // Time is not wrapped, so this counts rounds since the start: length 0.5 and time 1.6 give
      // 3, and if loops was 2, one completion is added. A long step can add several.
      const int rounds = static_cast<int>(std::floor((track.time + kTolerance) / animation.duration));
      for (; track.loops < rounds; ++track.loops) completed.emplace_back(animation.name, static_cast<int>(i));
      if (rounds > 0) track.complete = true;
    } else if (track.time >= animation.duration - kTolerance) {
      track.complete = true;
      track.loops = 1;
      completed.emplace_back(animation.name, static_cast<int>(i));
    }
  }
  // The list holds copied names, since a handler may change the tracks or the table.
  for (const auto& [name, track] : completed) Complete(name, track);
}

void SkeletonFigure::Complete(const std::string& name, int track) {
  if (!onComplete) return;
  // A standard exception is logged here, so the step's other completions are still told.
  try {
    onComplete(name, track);
  } catch (const std::exception& e) {
    Log::Error("exception in the completion of '" + name + "' on '" + gameObject().Path() + "': " + e.what());
  }
}

FigurePose SkeletonFigure::Pose() const {
  FigurePose pose;
  for (const Track& track : tracks_) {
    if (track.animation < 0) continue;
    const FigureAnimation& animation = animations_[track.animation];
    float progress = 1;
    if (animation.duration > kTolerance) {
      // At length 0.5, time 1.6 gives progress 0.2 when looping and 1 when not.
      progress = track.loop ? std::fmod(track.time, animation.duration) / animation.duration
                            : Clamp01(track.time / animation.duration);
    }
    pose = Combine(pose, PoseFor(animation.motion, progress, facing, motionAmplitude));
  }
  return pose;
}

void SkeletonFigure::Awake() {
  // A copy that brought its track 0 along keeps it.
  if (!startingAnimation.empty() && !TrackAt(0)) SetAnimation(0, startingAnimation, loop);
}

void SkeletonFigure::OnEnable() {
  AnimationSystem::Of(World::Current()).figures().Add(this);
}

// Tracks are left alone, so a figure enabled again resumes where it stopped.
void SkeletonFigure::OnDisable() {
  AnimationSystem::Of(World::Current()).figures().Remove(this);
}

}  // namespace engine
