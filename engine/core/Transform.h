#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// Where a scene object stands: its local placement relative to its parent, and the tree it belongs to.
// Every scene object has exactly one, living and dying with it.
class Transform : public Object {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *owner_; }

  Vector3 localPosition;
  float localRotationZ = 0;  // degrees, counter-clockwise
  Vector3 localScale = Vector3::One();

  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // A child found by a path of names separated by "/", relative to this transform.
  Transform* Find(std::string_view path) const;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotationZ() const;
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  SceneObject* owner_;
};

}  // namespace engine
