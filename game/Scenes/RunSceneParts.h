#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

struct HeroSettings;
struct RunScene;

namespace engine {
class SceneObject;
}

// Pieces the run scene's builders share.
namespace RunSceneParts {

// A clip of assets/sounds.txt by name; several named "<prefix>_1" ... "<prefix>_<count>".
engine::AudioClipPtr Clip(const std::string& name);
std::vector<engine::AudioClipPtr> Clips(const std::string& prefix, int count);
// A picture of assets/icons.txt ("Heroes/warrior") for the 2D field.
engine::SpritePtr FieldSprite(const std::string& spriteName);
// A picture on the 2D field, drawn at `order` in its colour.
engine::SceneObject& FieldPicture(const std::string& name, engine::SceneObject* parent,
                                  const std::string& spriteName, engine::Vector2 at, float scale,
                                  engine::Color color, int order);

// The 2D field in world units (the main camera shows 7 above and below its centre): where the hero stands,
// where it and the struck enemy meet, where the enemies of a wave of one, two and three stand.
inline constexpr float kCameraSize = 7;
inline constexpr float kFeetY = 0.55f;
inline constexpr engine::Vector2 kHeroPlace{-7, kFeetY};
inline constexpr engine::Vector2 kHeroBlowPlace{-4.6f, kFeetY};
inline constexpr engine::Vector2 kEnemyBlowPlace{-2.8f, kFeetY};

// The hero figure (every sub-class of both classes, its effects and places), built on the field.
void BuildHeroFigure(RunScene& run, const HeroSettings& settings);

}  // namespace RunSceneParts
