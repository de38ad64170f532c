#pragma once

#include <string>

#include "engine/anim/AnimatorState.h"

namespace engine {

// Ready-made animator states for the game's screens, named as the game plays them. Lengths are in seconds;
// `path` names the child that moves ("" = the animator's own object); slides are in the object's local units.
namespace ProceduralStates {

// "OpenWindow": grows from nothing with a small overshoot while it fades in.
AnimatorState OpenWindow(float length = 0.25f);
// "CloseWindow": a small swell, then shrinks to nothing while it fades out (holds there).
AnimatorState CloseWindow(float length = 0.25f);
// "ShowUI", the level intro: the screen fades in and rises by `slide` into place.
AnimatorState ShowUI(float length = 1.0f, Vector3 slide = {0, -60, 0});
// "StartPlayRound": the part at `path` slides away by `slide` and dims while the round plays.
AnimatorState StartPlayRound(std::string path = "", Vector3 slide = {0, -220, 0}, float length = 0.5f);
// "EndPlayRound": the part at `path` slides back from `slide` and brightens again.
AnimatorState EndPlayRound(std::string path = "", Vector3 slide = {0, -220, 0}, float length = 0.5f);
// "RerollDices": the part at `path` shakes sideways by `amplitude`.
AnimatorState RerollDices(std::string path = "", float amplitude = 20, float length = 0.5f);
// "Appear": a chest drops in from `drop` above, squashes as it lands and settles.
AnimatorState ChestAppear(float length = 0.6f, Vector3 drop = {0, 0.6f, 0});
// "Open": a chest squashes, springs up and settles, as its lid would throw it.
AnimatorState ChestOpen(float length = 0.5f);
// A still state of the given name: no tracks, no length (a neutral default state).
AnimatorState Still(std::string name = "Idle");

}  // namespace ProceduralStates
}  // namespace engine
