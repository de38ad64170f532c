#pragma once

#include "Scripts/Help/ScrollingBackground.h"

// The rolling variant of MoveBackground, for a background drawn in the 2D world (the object's sprite
// renderer first): the same sideways scroll of its main texture, (t × speed, 0) wrapped.
class MoveBackgroundRoll : public engine::Behaviour<MoveBackgroundRoll, ScrollingBackground> {};
