/*
 * Declares the node that scenes are built from, along with the typed component searches, which are
 * templates and so live in the header. Ownership runs downwards through unique pointers, while
 * parent_ and scene_ are plain pointers back up. The private methods change the tree and its
 * flags, and are open to the few classes named as friends.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// One object of a scene: name, tag, active flag, a transform, owned children and owned components.
class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;
  // Children, components and the transform point back at this address, so it is neither copied nor
  // moved; World::Instantiate makes copies of a tree.
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // On a live, shown object this runs Awake and OnEnable before the caller gets the reference,
    // so those hooks do not see fields the caller sets afterwards.
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      // The cast also matches when T is a base class; the earliest attached match wins.
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // This object's component, else the first found depth-first among its children (active ones unless asked).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  SceneObject* Find(std::string_view path) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const;
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // Path of names from the root, joined by "/".
  std::string Path() const;

  bool isLive() const { return live_; }
  // True from the call to Destroy until the object is freed; a child is not marked along with its
  // parent.
  bool isDestroyed() const { return destroyPending_; }
  Scene* scene() const { return scene_; }

 private:
  friend class Transform;
  friend class Component;
  friend class World;
  friend class Scene;

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void AdoptChild(std::unique_ptr<SceneObject> child, int index);
  std::unique_ptr<SceneObject> ReleaseChild(SceneObject* child);
  void RefreshActiveInHierarchy(bool parentActive);
  void SetScene(Scene* scene);

  Transform transform_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // Holds activeSelf_ combined with the parent's value, kept by RefreshActiveInHierarchy, so reads
  // need no walk up the tree.
  bool activeInHierarchy_ = true;
  // Hooks are delivered only once this is set; until then a tree can be built without waking
  // anything.
  bool live_ = false;
  bool destroyPending_ = false;
};

// Defined here because it needs the complete SceneObject.
template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
