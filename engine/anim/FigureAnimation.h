#pragma once

#include <string>
#include <string_view>

namespace engine {

// The kind of motion a figure's animation shows; the backend draws the figure's sprite moving so.
enum class FigureMotion { Still, Idle, Attack, Cast, Hit, Walk, Death };

// The motion an animation's name suggests: a word of the name (split at non-letters and camel case, case
// aside) that begins with "death"/"die"/"dead" → Death, "hit"/"hurt"/"damage" → Hit,
// "attack"/"atack"/"strike" → Attack, "cast"/"spell"/"magic" → Cast, "walk"/"run"/"move" → Walk,
// "idle"/"stand"/"breath" → Idle, tried in this order; anything else → Still. So "soldier_idle" is Idle and
// "hitReaction" is Hit.
FigureMotion MotionForName(std::string_view name);

// One animation of a figure: its name, its length in seconds and the motion it shows.
struct FigureAnimation {
  std::string name;
  float duration = 1;
  FigureMotion motion = FigureMotion::Still;
};

// What game code keeps of an animation: its name and its length in seconds.
struct AnimationReference {
  std::string name;
  float duration = 0;
};

}  // namespace engine
