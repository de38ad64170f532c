#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A template object: a named builder that fills a fresh object (components, fields, children).
// Instantiate runs it, then wakes the new tree.
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
};

}  // namespace engine
