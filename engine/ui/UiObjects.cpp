#include "engine/ui/UiObjects.h"

#include "engine/core/World.h"

namespace engine::ui {

SceneObject& NewUiObject(std::string name, Transform* parent) {
  SceneObject& object = World::Current().CreateObject(std::move(name), parent);
  object.AddComponent<RectTransform>();
  return object;
}

RectTransform& EnsureRect(SceneObject& object) {
  if (RectTransform* rect = RectTransform::Of(object)) return *rect;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine::ui
