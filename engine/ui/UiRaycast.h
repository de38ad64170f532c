#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Graphic;
class UiScreen;

// Ray casts through the UI at a screen point. A graphic takes the pointer when its object is active, the
// graphic is enabled with `raycastTarget` set, the point lies in its rectangle and inside every mask above
// it, and no canvas group above it has `blocksRaycasts` off. The topmost is the one drawn last: canvases of
// higher sorting order first, and within a canvas later siblings over earlier ones and children over their
// parent.

// The topmost ray-cast target under the point, or null.
Graphic* RaycastTop(const UiScreen& screen, Vector2 point);
// Every ray-cast target under the point, topmost first.
std::vector<Graphic*> RaycastAll(const UiScreen& screen, Vector2 point);

}  // namespace engine::ui
