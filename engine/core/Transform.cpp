/*
 * Converts between local and world placement by walking up the parents, and moves objects within
 * the tree. World values are not stored but worked out from the local fields at each call, so a
 * change to a parent shows at once in its descendants. The tree itself is held by the owning
 * SceneObject, and reparenting also passes activation changes to World.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vector3 RotateZ(Vector3 p, float degrees) {
  // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding; z is untouched.
  if (degrees == 0) return p;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale cannot be undone, so that axis maps to 0 rather than to an infinity.
float SafeDivide(float value, float by) {
  return by == 0 ? 0 : value / by;
}

}  // namespace

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

int Transform::childCount() const {
  return owner_->childCount();
}

Transform* Transform::GetChild(int index) const {
  SceneObject* child = owner_->GetChild(index);
  return child ? &child->transform_ : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = owner_->parent_ ? owner_->parent_->children_
                                         : (owner_->scene_ ? owner_->scene_->roots_ : owner_->children_);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings =
      owner_->parent_ ? &owner_->parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
  if (!siblings) return;
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(siblings->size()) - 1;
  // The target is the index after the move, so it needs no shift for the removed entry: in [A, B,
  // C], moving A to 2 gives [B, C, A].
  const int to = index < 0 ? 0 : (index > last ? last : index);
  if (from == to) return;
  auto moving = std::move((*siblings)[from]);
  siblings->erase(siblings->begin() + from);
  siblings->insert(siblings->begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  for (Transform* up = newParent; up; up = up->parent()) {
    if (up == this) return;  // an object cannot become its own descendant
  }
  // These are read while the old parents are still linked, since afterwards the values would come
  // from the new place.
  const Vector3 world = position();
  const float worldRotation = rotationZ();
  const bool wasActive = owner_->activeInHierarchy_;

  std::unique_ptr<SceneObject> self;
  if (owner_->parent_) {
    self = owner_->parent_->ReleaseChild(owner_);
  } else if (owner_->scene_) {
    self = owner_->scene_->ReleaseRoot(owner_);
  }
  // The owner is in neither list while its tree is still being built apart from the scene, as in
  // Instantiate with a prefab; it then stays as it is.
  if (!self) return;
  if (newParent) {
    newParent->owner_->AdoptChild(std::move(self), -1);
  } else {
    Scene* scene = owner_->scene_ ? owner_->scene_ : &World::Current().activeScene();
    scene->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    // Scale is not compensated: localScale stays, so the world size can change under the new
    // parent.
    SetPosition(world);
    const Transform* up = parent();
    localRotationZ = worldRotation - (up ? up->rotationZ() : 0);
  }
  owner_->RefreshActiveInHierarchy(owner_->parent_ ? owner_->parent_->activeInHierarchy_ : true);
  if (owner_->live_ && World::HasCurrent()) {
    if (!wasActive && owner_->activeInHierarchy_) World::Current().ActivateTree(*owner_);
    if (wasActive && !owner_->activeInHierarchy_) World::Current().DeactivateTree(*owner_);
  }
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* found = owner_->Find(path);
  return found ? &found->transform_ : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // The order is scale, rotate, move: (1, 0) with scale 2, rotation 90 and position (5, 0) becomes
  // (2, 0), (0, 2), then (5, 2).
  Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vector3 placed = RotateZ(scaled, localRotationZ) + localPosition;
  const Transform* up = parent();
  return up ? up->TransformPoint(placed) : placed;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* up = parent();
  // The steps of TransformPoint are undone in reverse, outermost parent first.
  Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
  Vector3 unrotated = RotateZ(inParent - localPosition, -localRotationZ);
  return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
          SafeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  // localPosition is in the parent's space, so the object's own scale and rotation play no part.
  return up ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* up = parent();
  localPosition = up ? up->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
  const Transform* up = parent();
  return localRotationZ + (up ? up->rotationZ() : 0);
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  if (!up) return localScale;
  Vector3 above = up->lossyScale();
  return {localScale.x * above.x, localScale.y * above.y, localScale.z * above.z};
}

}  // namespace engine
