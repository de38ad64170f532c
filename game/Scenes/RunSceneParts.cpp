/*
 * Turns names into sounds and pictures, and pictures into sorted, tinted sprite objects on the
 * field. Clips calls Clip per numbered name, and FieldPicture gets its sprite from FieldSprite.
 */
#include "Scenes/RunSceneParts.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/world2d/SpriteRenderer.h"

namespace RunSceneParts {

engine::AudioClipPtr Clip(const std::string& name) {
  return engine::AudioClipLibrary::Of(engine::World::Current()).Load(name);
}

std::vector<engine::AudioClipPtr> Clips(const std::string& prefix, int count) {
  std::vector<engine::AudioClipPtr> clips;
  for (int i = 1; i <= count; ++i) {
    // A clip that does not load is left out, so the list can be shorter than count, or empty.
    if (auto clip = Clip(prefix + "_" + std::to_string(i))) clips.push_back(std::move(clip));
  }
  return clips;
}

engine::SpritePtr FieldSprite(const std::string& spriteName) {
  // "Heroes/warrior" splits into "Heroes" and "warrior". Without a slash, npos + 1 wraps to 0, so
  // folder and name are both the whole string.
  const auto slash = spriteName.find('/');
  const std::string folder = spriteName.substr(0, slash);
  const std::string name = spriteName.substr(slash + 1);
  if (engine::SpritePtr loaded = engine::Resources::LoadSprite(folder, name)) return loaded;
  // A picture that does not load still yields a 2 by 2 sprite under its name.
  return engine::MakeSprite(name, {2, 2});
}

engine::SceneObject& FieldPicture(const std::string& name, engine::SceneObject* parent,
                                  const std::string& spriteName, engine::Vector2 at, float scale,
                                  engine::Color color, int order) {
  engine::SceneObject& object = engine::NewObject(name, parent ? &parent->transform() : nullptr);
  object.transform().localPosition = {at.x, at.y, 0};
  object.transform().localScale = {scale, scale, 1};
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = FieldSprite(spriteName);
  renderer.color = color;
  renderer.sortingOrder = order;
  return object;
}

}  // namespace RunSceneParts
