#pragma once

#include <vector>

namespace engine {

class SceneObject;

// Where an object stands in its scene's hierarchy: the sibling indices from its root down to it. Comparing
// two paths lexicographically gives the hierarchy order (a parent before its children, earlier siblings
// first).
std::vector<int> HierarchyPath(const SceneObject& object);

// The sorting order of the picture that stands for an object: its own SpriteRenderer's, else the nearest
// ancestor's, else 0.
int SortingOrderOf(const SceneObject& object);

// True when `a` is drawn above `b`: a higher sorting order, or the same order and later in the hierarchy.
bool DrawsAbove(const SceneObject& a, const SceneObject& b);

}  // namespace engine
