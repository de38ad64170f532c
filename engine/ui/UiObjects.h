#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A new scene object with a RectTransform, under `parent` (a canvas or another UI object).
SceneObject& NewUiObject(std::string name, Transform* parent = nullptr);
// The object's RectTransform, added when it has none.
RectTransform& EnsureRect(SceneObject& object);

}  // namespace engine::ui
