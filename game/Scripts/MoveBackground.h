#pragma once

#include "Scripts/Help/ScrollingBackground.h"

// A scrolling background (ScrollingBackground) whose renderer is the object's sprite renderer or UI
// picture, whose material it makes its own.
class MoveBackground : public engine::Behaviour<MoveBackground, ScrollingBackground> {};
