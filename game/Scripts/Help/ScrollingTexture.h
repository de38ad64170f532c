#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

// What the scrolling backgrounds share: the material their object draws with, made its own, and the offset
// of a texture that moves `speed` texture widths a second.

// The own material of the object's sprite renderer, else of its UI graphic; null (with a log line) when the
// object draws nothing.
engine::MaterialPtr OwnScrollingMaterial(engine::SceneObject& object);

// seconds × speed, wrapped into 0..1: the texture repeats, and a wrapped offset keeps its precision however
// long the game runs.
engine::Vector2 ScrollOffset(double seconds, float speed);
