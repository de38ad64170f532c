#pragma once

#include "Scenes/RunScene.h"
#include "engine/core/SceneObject.h"

// The tutorial of a tutorial run on the battle screen: the chain of typed messages the run controller shows
// when the first fight opens ("Tutorial"), the message shown at the second round ("TutorialEnd"), the shade
// over the field and the board's mask that the tutorial turns off. Built after the hand, since the last
// message goes away when the play button is pressed.
void BuildTutorialPanels(RunScene& run, engine::SceneObject& screen);
