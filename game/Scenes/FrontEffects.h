#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"

class FPSDisplay3D;
class Loading;
class MoveBackground;
class Waypoint;

// Builders of the small effects the screens place. Each checks its settings as it builds: a scene with an
// effect that cannot work fails to load, with an error naming the object.

// A picture over `box` whose texture scrolls sideways, `speed` texture widths a second (negative: leftwards).
MoveBackground& AddScrollingBackground(engine::ui::UiParent parent, std::string name,
                                       const engine::ui::Box& box, std::string sprite, engine::Color color,
                                       float speed);

// A label that shows the frames per second, measured every `interval` seconds (more than 0).
FPSDisplay3D& AddFpsReadout(engine::ui::UiParent parent, std::string name, const engine::ui::Box& box,
                            const engine::ui::TextStyle& style, float interval = 1);

// A translated label that cycles its trailing dots while something loads.
Loading& AddLoadingLabel(engine::ui::UiParent parent, std::string name, const engine::ui::Box& box,
                         std::string key, const engine::ui::TextStyle& style);

// A map decoration showing one of `sprites` (at least one), drawn as it starts.
Waypoint& AddWaypoint(engine::ui::UiParent parent, std::string name, const engine::ui::Box& box,
                      std::vector<std::string> sprites, engine::Color color = engine::Color::White());
