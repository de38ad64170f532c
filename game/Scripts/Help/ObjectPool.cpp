/*
 * Spawn looks for the prefab's cache in the current pool, takes a copy from it, then places,
 * activates and records it. Despawn deactivates recorded objects and destroys others, so callers
 * can use the same pair whether or not a prefab has a cache. The record in activeCachedObjects is
 * what tells the two kinds apart.
 */
#include "Scripts/Help/ObjectPool.h"

#include <string>

#include "engine/core/Log.h"

using engine::Log;
using engine::SceneObject;

engine::Ref<ObjectPool> ObjectPool::current;

void ObjectPool::Awake() {
  current = this;
  size_t total = 0;
  for (auto& cache : caches) {
    cache.Fill();
    total += cache.pooled.size();
  }
  activeCachedObjects.clear();
  activeCachedObjects.reserve(total);
}

void ObjectPool::ObjectCache::Fill() {
  pooled.clear();
  if (!prefab) return;
  for (int i = 0; i < cacheSize; ++i) {
    SceneObject& copy = engine::Instantiate(*prefab);
    copy.SetActive(false);
    copy.name += std::to_string(i);
    pooled.emplace_back(&copy);
  }
}

SceneObject* ObjectPool::ObjectCache::TakeNext() {
  const int n = static_cast<int>(pooled.size());
  if (n < 1) return nullptr;
  // Brings any index, even a negative one, into 0 to n - 1: -1 with 10 copies gives 9.
  nextIndex = ((nextIndex % n) + n) % n;
  const int start = nextIndex;
  SceneObject* result = nullptr;
  for (int examined = 0; examined < n; ++examined) {
    SceneObject* candidate = pooled[nextIndex].get();
    if (candidate && !candidate->activeSelf()) {
      result = candidate;
      break;
    }
    nextIndex = (nextIndex + 1) % n;
  }
  if (!result) {
    // With no free copy the scan has come full circle, and the copy just before its start is
    // taken: start 0 of 10 gives copy 9.
    result = pooled[(start + n - 1) % n].get();
    Log::Warning("Spawn of " + (prefab ? prefab->name : std::string("?")) + " exceeds cache size of " +
                 std::to_string(n) + "! Reusing already active object.");
    if (!result) return nullptr;  // a copy destroyed behind the pool's back cannot be reused
    // Deactivating first ends a return still pending from the earlier use, which would otherwise
    // cut the new one short.
    Despawn(*result);
  }
  nextIndex = (nextIndex + 1) % n;
  return result;
}

SceneObject& ObjectPool::Spawn(const engine::PrefabHandle& prefab, engine::Vector3 position,
                               float rotationZ) {
  ObjectCache* found = nullptr;
  if (ObjectPool* pool = current.get()) {
    for (auto& cache : pool->caches) {
      // The search goes on after a match, so of two caches for one prefab the last is used.
      if (cache.prefab == prefab) found = &cache;
    }
  }
  if (found) {
    // A cache sized below one has nothing to hand out; it falls back to a plain copy like a missing cache.
    if (SceneObject* object = found->TakeNext()) {
      // Placed before activation, so code that runs on enabling sees the final position.
      object->transform().SetPosition(position);
      object->transform().localRotationZ = rotationZ;
      object->SetActive(true);
      current->activeCachedObjects[object] = true;
      return *object;
    }
    Log::Warning("the cache of " + prefab->name + " holds no copies; making a plain one");
  }
  SceneObject& copy = engine::Instantiate(*prefab, nullptr, position);
  copy.transform().localRotationZ = rotationZ;
  return copy;
}

void ObjectPool::Despawn(SceneObject& object) {
  ObjectPool* pool = current.get();
  if (pool) {
    auto entry = pool->activeCachedObjects.find(&object);
    if (entry != pool->activeCachedObjects.end()) {
      object.SetActive(false);
      // The entry stays, marked as not in use: a repeated Despawn finds it and does not destroy
      // the pooled copy.
      entry->second = false;
      return;
    }
  }
  engine::Destroy(object);
}

bool ObjectPool::IsHandedOut(const SceneObject& object) const {
  auto entry = activeCachedObjects.find(&object);
  return entry != activeCachedObjects.end() && entry->second;
}
