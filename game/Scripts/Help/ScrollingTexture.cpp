/*
 * Gives a scrolling object a material of its own and turns elapsed time into a texture offset.
 */
#include "Scripts/Help/ScrollingTexture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/world2d/SpriteRenderer.h"

engine::MaterialPtr OwnScrollingMaterial(engine::SceneObject& object) {
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
    // With a shared material, the offset would move the texture of every object drawn with it.
    renderer->OwnMaterial();
    return renderer->material;
  }
  if (auto* graphic = object.GetComponent<engine::ui::Graphic>()) {
    graphic->material = graphic->material ? graphic->material->Copy(graphic->material->name + " (Instance)")
                                          : engine::Material::Create("Scrolling (Instance)");
    return graphic->material;
  }
  engine::Log::Warning(object.Path() + " has no renderer; its background does not scroll");
  return nullptr;
}

engine::Vector2 ScrollOffset(double seconds, float speed) {
  const double travelled = seconds * static_cast<double>(speed);
  // floor rounds down, so leftward scrolling also wraps into the range: 3 s at -0.1 travels -0.3,
  // and -0.3 - (-1) gives 0.7.
  return {static_cast<float>(travelled - std::floor(travelled)), 0};
}
