#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"

// Ready-made inactive copies of a few templates, taken and given back instead of created and destroyed
// during play. The pool created last is the current one for the whole process.
class ObjectPool : public engine::Behaviour<ObjectPool> {
 public:
  struct ObjectCache {
    engine::PrefabHandle prefab;  // the template the cache copies
    int cacheSize = 10;
    int nextIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> pooled;

    void Fill();
    engine::SceneObject* TakeNext();
  };

  std::vector<ObjectCache> caches;

  static engine::Ref<ObjectPool> current;

  static engine::SceneObject& Spawn(const engine::PrefabHandle& prefab, engine::Vector3 position,
                                    float rotationZ = 0);
  static void Despawn(engine::SceneObject& object);

  bool IsHandedOut(const engine::SceneObject& object) const;

 protected:
  void Awake() override;

 private:
  std::unordered_map<const engine::SceneObject*, bool> activeCachedObjects;
};
