/*
 * Exercises the object pool in a headless world: a scene with a single pool object is loaded,
 * copies are taken with Spawn and handed back with Despawn, and the pool's own cache lists are
 * read to see which copy was used. Both calls are static and find the pool through
 * ObjectPool::current, so the scene has to be loaded before the first Spawn. Objects that get
 * destroyed are watched through Ref, which turns empty once they are gone.
 */
#include <gtest/gtest.h>

#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The sound prefab carries DestroyAfterTime because the delayed return is started on the copy
// itself. The coin never gets a cache, so spawning it shows the path outside the pool.
struct ObjectPoolTest : ::testing::Test {
  TestWorld test;
  PrefabHandle sound = std::make_shared<Prefab>(
      Prefab{"Sound", [](SceneObject& object) { object.AddComponent<DestroyAfterTime>(); }});
  PrefabHandle coin = std::make_shared<Prefab>(Prefab{"Coin", {}});

  // The caches are captured by value since the scene keeps the builder after this call. The pool
  // fills itself while the scene loads, so the returned one already holds its copies.
  ObjectPool& MakePool(std::vector<ObjectPool::ObjectCache> caches) {
    test.world().RegisterScene(
        0, "T", [caches](Scene&) { NewObject("Pool").AddComponent<ObjectPool>().caches = caches; });
    test.LoadScene(0);
    return *test.Get("Pool").GetComponent<ObjectPool>();
  }
  ObjectPool::ObjectCache Cache(PrefabHandle prefab, int size) {
    ObjectPool::ObjectCache cache;
    cache.prefab = std::move(prefab);
    cache.cacheSize = size;
    return cache;
  }
};

TEST_F(ObjectPoolTest, FillMakesNumberedInactiveCopiesAndBecomesCurrent) {
  auto& pool = MakePool({Cache(sound, 3)});
  EXPECT_EQ(ObjectPool::current.get(), &pool);
  ASSERT_EQ(pool.caches[0].pooled.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pool.caches[0].pooled[i]->name, "Sound" + std::to_string(i));
    EXPECT_FALSE(pool.caches[0].pooled[i]->activeSelf());
  }
}

TEST_F(ObjectPoolTest, FreeCopiesAreHandedOutRoundRobin) {
  auto& pool = MakePool({Cache(sound, 3)});
  auto& cache = pool.caches[0];
  // Spawns 0, 1 and 2 take the copies in list order; after the third the index wraps from 2 to 0.
  for (int i = 0; i < 3; ++i) {
    SceneObject& spawned = ObjectPool::Spawn(sound, {1, 2, 0}, 45);
    EXPECT_EQ(&spawned, cache.pooled[i].get());
    EXPECT_TRUE(spawned.activeSelf());
    EXPECT_EQ(spawned.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(spawned.transform().localRotationZ, 45);
  }
  EXPECT_EQ(cache.nextIndex, 0);
}

TEST_F(ObjectPoolTest, AFullCacheReusesTheCopyBeforeTheStartWithAWarning) {
  auto& pool = MakePool({Cache(sound, 3)});
  auto& cache = pool.caches[0];
  for (int i = 0; i < 3; ++i) ObjectPool::Spawn(sound, {});
  // With the three copies out and the search starting at 1, copy 0 is expected, the one just
  // before the start, and the index moves on to 2.
  cache.nextIndex = 1;
  SceneObject& reused = ObjectPool::Spawn(sound, {});
  EXPECT_EQ(&reused, cache.pooled[0].get());
  EXPECT_EQ(cache.nextIndex, 2);
  EXPECT_TRUE(reused.activeSelf());
  EXPECT_TRUE(Log::Contains("Spawn of Sound exceeds cache size of 3! Reusing already active object."));
}

TEST_F(ObjectPoolTest, TheLaterOfTwoCachesWithOneTemplateServesEverySpawn) {
  auto& pool = MakePool({Cache(sound, 2), Cache(sound, 2)});
  // Copies alternate 0, 1, 0, 1 although each is given back at once: the index moves on and does
  // not return to a copy that has just become free.
  for (int i = 0; i < 4; ++i) {
    SceneObject& spawned = ObjectPool::Spawn(sound, {});
    EXPECT_EQ(&spawned, pool.caches[1].pooled[i % 2].get());
    ObjectPool::Despawn(spawned);
  }
  EXPECT_FALSE(pool.caches[0].pooled[0]->activeSelf());
}

TEST_F(ObjectPoolTest, DespawnGivesBackPooledCopiesAndDestroysPlainOnes) {
  auto& pool = MakePool({Cache(sound, 2)});
  SceneObject& pooled = ObjectPool::Spawn(sound, {});
  ObjectPool::Despawn(pooled);
  EXPECT_FALSE(pooled.activeSelf());
  EXPECT_FALSE(pool.IsHandedOut(pooled));
  ObjectPool::Despawn(pooled);  // a second give-back leaves it as it is
  EXPECT_FALSE(pooled.activeSelf());

  Ref<SceneObject> plain = &ObjectPool::Spawn(coin, {3, 0, 0});  // no cache for coins
  EXPECT_TRUE(plain->activeSelf());
  ObjectPool::Despawn(*plain);
  // Destruction takes effect at the end of the frame, so the Ref is checked after one has passed.
  test.Frame();
  EXPECT_FALSE(plain);
}

TEST_F(ObjectPoolTest, ACacheOfSizeZeroFallsBackToPlainCopies) {
  MakePool({Cache(sound, 0)});
  Ref<SceneObject> spawned = &ObjectPool::Spawn(sound, {});
  EXPECT_TRUE(spawned);
  EXPECT_TRUE(Log::Contains("holds no copies"));
}

TEST_F(ObjectPoolTest, WithoutAPoolSpawnMakesPlainCopies) {
  test.world().RegisterScene(0, "Empty", [](Scene&) {});
  test.LoadScene(0);
  // The pointer is static, so it is cleared by hand instead of relying on what an earlier scene
  // left in it.
  ObjectPool::current = nullptr;
  Ref<SceneObject> spawned = &ObjectPool::Spawn(sound, {});
  ObjectPool::Despawn(*spawned);
  test.Frame();
  EXPECT_FALSE(spawned);
}

TEST_F(ObjectPoolTest, DespawnAfterGivesTheCopyBackLaterAndAnEarlyReuseCancelsIt) {
  auto& pool = MakePool({Cache(sound, 1)});
  SceneObject& first = ObjectPool::Spawn(sound, {});
  first.GetComponent<DestroyAfterTime>()->DespawnAfter(1.0f);
  test.Seconds(0.5);
  SceneObject& again = ObjectPool::Spawn(sound, {});  // full cache: the same copy, handed out anew
  ASSERT_EQ(&again, &first);
  again.GetComponent<DestroyAfterTime>()->DespawnAfter(2.0f);
  // The clock now stands at 1.5 s, past the first return due at 1.0 s. The second was asked for at
  // 0.5 s with a delay of 2 s, so it falls due at 2.5 s.
  test.Seconds(1.0);
  EXPECT_TRUE(again.activeSelf());  // the first return was cut short with the reuse
  test.Seconds(1.0);
  EXPECT_FALSE(again.activeSelf());
  EXPECT_FALSE(pool.IsHandedOut(again));
}

}  // namespace
