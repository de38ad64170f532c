/*
 * Decides which of two objects is drawn on top by comparing sorting orders first and hierarchy
 * paths only when those are equal.
 */
#include "engine/world2d/DrawOrder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {

std::vector<int> HierarchyPath(const SceneObject& object) {
  std::vector<int> path;
  for (const SceneObject* at = &object; at; at = at->parent())
    path.push_back(at->transform().GetSiblingIndex());
  // The walk runs from the object up, but lexicographic comparison needs the root's index first.
  std::reverse(path.begin(), path.end());
  return path;
}

int SortingOrderOf(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->parent()) {
    if (const auto* renderer = at->GetComponent<SpriteRenderer>()) return renderer->sortingOrder;
  }
  return 0;
}

bool DrawsAbove(const SceneObject& a, const SceneObject& b) {
  const int orderA = SortingOrderOf(a);
  const int orderB = SortingOrderOf(b);
  if (orderA != orderB) return orderA > orderB;
  // The later path is above: {0, 2} beats {0, 1} and its parent {0}. Equal paths give false, as a
  // sort predicate requires.
  return HierarchyPath(b) < HierarchyPath(a);
}

}  // namespace engine
