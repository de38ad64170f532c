/*
 * Keeps one node of the scene tree consistent: its children and components, the scene it is in and
 * whether it is shown. A change of visibility updates the flags of the whole subtree first, and
 * World then delivers the hooks if the object is live. Moving a child is a release followed by an
 * adoption, with the caller owning it in between.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Members would otherwise go in reverse order of declaration, components before children; this
  // frees the children first.
  children_.clear();
  components_.clear();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool was = activeInHierarchy_;
  // ActivateTree reads the flag of each object it visits, so the subtree is refreshed before it.
  // Under a hidden parent the result stays false and no hook runs.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (!live_ || !World::HasCurrent()) return;
  if (!was && activeInHierarchy_) World::Current().ActivateTree(*this);
  if (was && !activeInHierarchy_) World::Current().DeactivateTree(*this);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  // On a hidden or not yet live object the component waits for ActivateTree or Birth to wake it.
  if (live_ && activeInHierarchy_ && World::HasCurrent()) World::Current().Wake(added);
}

// Active flags are left to the caller, which runs RefreshActiveInHierarchy next.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
  child->parent_ = this;
  child->SetScene(scene_);
  child->live_ = live_ && child->live_;
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto released = std::move(*it);
  children_.erase(it);
  released->parent_ = nullptr;
  return released;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/A//B" reads as "A/B", and an empty path gives this object.
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace engine
