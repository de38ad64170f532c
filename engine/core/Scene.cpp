/*
 * Finds objects by path from the scene's roots and passes ownership of roots in and out of the
 * list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

SceneObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    // Root names may repeat, so a failed search below one root goes on to the next of the same
    // name.
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
  root->parent_ = nullptr;
  root->SetScene(this);
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(root));
  } else {
    roots_.insert(roots_.begin() + index, std::move(root));
  }
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  // Null tells the caller that the object is not a root here.
  if (it == roots_.end()) return nullptr;
  auto released = std::move(*it);
  roots_.erase(it);
  return released;
}

}  // namespace engine
