#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {

// Tweens of a material property on the current world's runner. The tween's target is the material:
// Kill(material) stops them, and they end silently once the material is gone. A property that is not set yet
// starts from the Get fallback (0 for a float, white for a colour, (0, 0) for an offset).
TweenHandle MaterialFloat(Material& material, std::string_view property, float to, float duration);
TweenHandle MaterialColor(Material& material, std::string_view property, Color to, float duration);
TweenHandle MaterialOffset(Material& material, std::string_view property, Vector2 to, float duration);

}  // namespace engine::Tweens
