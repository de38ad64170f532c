#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// A template object: a named builder that fills a fresh object (components, fields, children).
// Instantiate runs it, then wakes the new tree.
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
};

// Scenes hand templates around by this handle; two handles name the same template when they are equal.
using PrefabHandle = std::shared_ptr<const Prefab>;

}  // namespace engine
