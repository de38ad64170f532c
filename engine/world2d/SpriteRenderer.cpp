/*
 * Keeps enabled sprite renderers in the current world's list and builds the frame's draw order
 * from it. Materials stay shared until OwnMaterial() is called, which swaps in a private copy once
 * and returns that from then on.
 */
#include "engine/world2d/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"
#include "engine/world2d/DrawOrder.h"

namespace engine {

// ownsMaterial_ is left out and starts false: the copy shares the source's material, so its first
// OwnMaterial() call must make a new instance instead of changing the source's.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Behaviour(other),
      sprite(other.sprite),
      color(other.color),
      sortingOrder(other.sortingOrder),
      flipX(other.flipX),
      flipY(other.flipY),
      material(other.material) {}

Material& SpriteRenderer::OwnMaterial() {
  if (!ownsMaterial_) {
    material =
        material ? material->Copy(material->name + " (Instance)") : Material::Create("Default (Instance)");
    ownsMaterial_ = true;
  }
  return *material;
}

Vector2 SpriteRenderer::WorldSize() const {
  if (!sprite) return {};
  const Vector3 scale = transform().lossyScale();
  // A mirrored object has negative scale, but its size must stay positive.
  return {sprite->worldSize.x * std::abs(scale.x), sprite->worldSize.y * std::abs(scale.y)};
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawList() {
  std::vector<std::pair<std::vector<int>, SpriteRenderer*>> keyed;
  ActiveComponents<SpriteRenderer>::Of(World::Current()).ForEach([&](SpriteRenderer& renderer) {
    // The path is built once per renderer here, since building it inside the comparison would
    // repeat the walk up the hierarchy many times.
    if (renderer.sprite) keyed.emplace_back(HierarchyPath(renderer.gameObject()), &renderer);
  });
  // Lower orders come first, then earlier paths: at equal order {0} precedes {0, 1}, so a child is
  // painted over its parent.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second->sortingOrder != b.second->sortingOrder)
      return a.second->sortingOrder < b.second->sortingOrder;
    return a.first < b.first;
  });
  std::vector<SpriteRenderer*> list;
  list.reserve(keyed.size());
  for (auto& [path, renderer] : keyed) list.push_back(renderer);
  return list;
}

void SpriteRenderer::OnEnable() {
  ActiveComponents<SpriteRenderer>::Of(World::Current()).Add(this);
}

void SpriteRenderer::OnDisable() {
  ActiveComponents<SpriteRenderer>::Of(World::Current()).Remove(this);
}

}  // namespace engine
