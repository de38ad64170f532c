#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Wiring.h"

namespace engine {

// The objects of one loaded scene. Objects with no parent are its roots.
class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // An object by its path of names from a root, e.g. "Canvas/Menu/Play".
  SceneObject* Find(std::string_view path) const;
  // The references the builder set, checked when the builder is done (see Wiring).
  Wiring& wiring() { return wiring_; }

 private:
  friend class World;
  friend class SceneObject;
  friend class Transform;

  void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* root);

  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  Wiring wiring_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene loaded in the background; the scene takes over once progress reaches 1.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace engine
