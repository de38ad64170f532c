#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/FigureAnimation.h"
#include "engine/anim/FigurePose.h"
#include "engine/core/Component.h"
#include "engine/render/MaterialOverrides.h"

namespace engine {

// The stand-in for a skeletal-animation figure: a table of named animations with lengths, tracks that play
// them (track 0 is the figure's main animation, higher tracks layer over it), and a per-figure material
// override table. It is drawn by the SpriteRenderer on the same object: the backend draws that sprite moved
// by Pose() and with ResolveMaterial(renderer.material).
//
// - SetAnimation(track, name, loop) starts the animation from its beginning on that track. A looping one
//   repeats (each round end counts a completed loop and calls onComplete); another one stops at its end,
//   IsComplete turns true, onComplete is called once, and it stays the track's current animation, holding
//   its last pose, until something else is set.
// - SetAnimationName(name) is the short form for track 0 with the figure's `loop` flag; setting the name that
//   already plays, with the same loop flag, changes nothing (it does not restart).
// - An unknown name is logged and changes nothing.
// - Time advances at the animation step while the figure is active and enabled, by scaled time × timeScale.
class SkeletonFigure : public Behaviour<SkeletonFigure> {
 public:
  SkeletonFigure() = default;
  SkeletonFigure(const SkeletonFigure& other);

  // Set on track 0 with `loop` when the figure wakes, unless a track 0 animation was set before.
  std::string startingAnimation;
  bool loop = true;
  float timeScale = 1;
  // The figure's forward direction: (1, 0) faces right (a lunge goes right), (-1, 0) faces left.
  Vector2 facing{1, 0};
  // Scales every movement of the poses (1 suits a figure about two units tall).
  float motionAmplitude = 1;
  MaterialOverrides materialOverrides;
  // Called when an animation reaches its end (each round of a looping one), with its name and track. Not
  // copied with the figure: a copy has its own listeners.
  std::function<void(const std::string& animation, int track)> onComplete;

  // Adds or replaces an animation; its motion follows its name unless given.
  void AddAnimation(std::string name, float duration, std::optional<FigureMotion> motion = {});
  const FigureAnimation* FindAnimation(std::string_view name) const;
  // The animation's length in seconds; 0 for an unknown name.
  float Duration(std::string_view name) const;
  // A reference to one of the figure's animations (its name and length); a reference with duration 0 and the
  // asked name for an unknown one.
  AnimationReference Reference(std::string_view name) const;
  const std::vector<FigureAnimation>& animations() const { return animations_; }

  bool SetAnimation(int track, std::string_view name, bool loop);
  void SetAnimationName(std::string_view name);
  // The animation on track 0 ("" when none).
  std::string AnimationName() const { return currentAnimationName(0); }
  std::string currentAnimationName(int track = 0) const;
  bool IsLooping(int track = 0) const;
  bool IsComplete(int track = 0) const;
  float TrackTime(int track = 0) const;
  int CompletedLoops(int track = 0) const;
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }

  // The motion to draw now: the poses of every track, layered.
  FigurePose Pose() const;
  MaterialPtr ResolveMaterial(const MaterialPtr& material) const {
    return materialOverrides.Resolve(material);
  }

  // One animation step; the animation system calls it.
  void Step(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Track {
    int animation = -1;
    bool loop = false;
    float time = 0;
    bool complete = false;
    int loops = 0;
  };

  int FindIndex(std::string_view name) const;
  const Track* TrackAt(int track) const;
  void Complete(const std::string& name, int track);

  std::vector<FigureAnimation> animations_;
  std::vector<Track> tracks_;
};

}  // namespace engine
