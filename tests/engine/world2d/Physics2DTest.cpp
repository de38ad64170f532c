/*
 * Casts points and rays at boxes and circles and checks which collider is found. Where a point
 * lies on several colliders, the drawing order decides: the higher sorting order first, then the
 * later place in the hierarchy. A ray with a direction goes by distance instead. The helpers build
 * pressable objects and turn a hit into its object's name, so that expectations read as names,
 * with an empty one for no hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/TestWorld.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/Physics2D.h"
#include "engine/world2d/SpriteRenderer.h"

using namespace engine;

namespace {

// Two overlapping pressable things at the origin, "Low" made before "High"; each case changes the pair and
// names the one a press at the origin must hit ("" = none).
struct PointCase {
  const char* label;
  std::function<void(SceneObject& low, SceneObject& high)> change;
  const char* expected;
};

// Gives the object both parts a press needs here: a renderer, whose sorting order ranks it, and a
// 2 by 2 box that reaches one unit to each side of its position. Without a parent it is made at
// the top of the hierarchy.
SceneObject& Pressable(const char* name, int sortingOrder, Transform* parent = nullptr) {
  SceneObject& object = NewObject(name, parent);
  object.AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
  object.AddComponent<BoxCollider2D>().size = {2, 2};
  return object;
}

std::string HitName(Vector2 point) {
  // A direction of zero length turns the cast into a test of the point itself, and the length of
  // 100 plays no part.
  RaycastHit2D hit = Physics2D::Raycast(point, {0, 0}, 100);
  return hit ? hit.collider->gameObject().name : std::string();
}

TEST(Physics2DTest, APointCastFindsTheTopmostEnabledColliderOfAnActiveObject) {
  // Both objects start at order 3 with "High" later in the hierarchy, so "High" is hit unless the
  // change says otherwise.
  const PointCase cases[] = {
      {"higher sorting order wins over hierarchy",
       [](SceneObject& low, SceneObject&) { low.GetComponent<SpriteRenderer>()->sortingOrder = 9; }, "Low"},
      {"equal order: the later in the hierarchy", [](SceneObject&, SceneObject&) {}, "High"},
      {"equal order, order of siblings changed",
       [](SceneObject& low, SceneObject&) { low.transform().SetAsLastSibling(); }, "Low"},
      {"the top collider disabled",
       [](SceneObject&, SceneObject& high) { high.GetComponent<BoxCollider2D>()->SetEnabled(false); }, "Low"},
      {"the top object inactive", [](SceneObject&, SceneObject& high) { high.SetActive(false); }, "Low"},
      {"the top renderer disabled still sorts",
       [](SceneObject&, SceneObject& high) { high.GetComponent<SpriteRenderer>()->SetEnabled(false); },
       "High"},
      {"both disabled",
       [](SceneObject& low, SceneObject& high) {
         low.GetComponent<BoxCollider2D>()->SetEnabled(false);
         high.GetComponent<BoxCollider2D>()->SetEnabled(false);
       },
       ""},
      {"disabled then enabled again",
       [](SceneObject&, SceneObject& high) {
         high.GetComponent<BoxCollider2D>()->SetEnabled(false);
         high.GetComponent<BoxCollider2D>()->SetEnabled(true);
       },
       "High"},
      {"the top moved away",
       [](SceneObject&, SceneObject& high) {
         // The box now covers x from 4 to 6, which leaves the tested point at 0.5 to "Low".
         high.transform().localPosition = {5, 0, 0};
       },
       "Low"},
      {"the top scaled to nothing",
       [](SceneObject&, SceneObject& high) {
         // A box scaled to zero has no area and cannot contain the point.
         high.transform().localScale = {0, 0, 1};
       },
       "Low"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TestWorld test;
    SceneObject& low = Pressable("Low", 3);
    SceneObject& high = Pressable("High", 3);
    // No frame runs between the change and the queries, so they must see the new state at once.
    c.change(low, high);
    EXPECT_EQ(HitName({0.5f, 0.5f}), c.expected);
    // OverlapPoint has to agree with the point cast in each case, including the one where nothing
    // is found.
    Collider2D* overlap = Physics2D::OverlapPoint({0.5f, 0.5f});
    EXPECT_EQ(overlap ? overlap->gameObject().name : std::string(), c.expected);
  }
}

TEST(Physics2DTest, AColliderInsideAnInactiveParentIsNotHit) {
  TestWorld test;
  SceneObject& chests = NewObject("Chests");
  Pressable("Chest", 1, &chests.transform());
  EXPECT_EQ(HitName({0, 0}), "Chest");
  // The chest's own active flag is not touched; it is the inactive parent that takes it out of the
  // search.
  chests.SetActive(false);
  EXPECT_EQ(HitName({0, 0}), "");
  chests.SetActive(true);
  EXPECT_EQ(HitName({0, 0}), "Chest");
}

TEST(Physics2DTest, AColliderWithoutItsOwnRendererSortsByItsParentsPicture) {
  TestWorld test;
  SceneObject& board = NewObject("Board");
  board.AddComponent<SpriteRenderer>().sortingOrder = 10;
  SceneObject& cell = NewObject("Cell", &board.transform());
  // The cell has no renderer, so it takes the board's order of 10 and beats the cover's 5. By
  // hierarchy order alone the cover would win.
  cell.AddComponent<CircleCollider2D>().radius = 1;
  Pressable("Cover", 5);  // later in the hierarchy, but drawn lower
  EXPECT_EQ(HitName({0, 0}), "Cell");
}

TEST(Physics2DTest, CirclesBoxesTurnedAndScaledCoverWhatTheyShow) {
  TestWorld test;
  SceneObject& coin = NewObject("Coin");
  coin.transform().localPosition = {10, 0, 0};
  coin.transform().localScale = {2, 0.5f, 1};
  coin.AddComponent<CircleCollider2D>().radius = 0.5f;  // radius 1 in the world: the larger scale
  SceneObject& bar = NewObject("Bar");
  bar.transform().localPosition = {-10, 0, 0};
  bar.transform().localRotationZ = 90;
  auto& box = bar.AddComponent<BoxCollider2D>();
  box.size = {4, 1};
  // The box's centre ends up at (-10, 1). Its length of 4 now stands upright, so it covers y from
  // -1 to 3 and x from -10.5 to -9.5.
  box.offset = {1, 0};  // along the turned x axis: one unit up

  EXPECT_EQ(HitName({10.9f, 0}), "Coin");
  // A circle stays round under uneven scale: with the y scale of 0.5 its reach upwards would be
  // 0.25, and this point would miss.
  EXPECT_EQ(HitName({10, 0.95f}), "Coin");
  EXPECT_EQ(HitName({11.1f, 0}), "");
  EXPECT_EQ(HitName({-10, 2.9f}), "Bar");
  EXPECT_EQ(HitName({-10, -0.9f}), "Bar");
  EXPECT_EQ(HitName({-10, -1.1f}), "");
  // Would hit if the turn were ignored, since the unturned box would cover x from -11 to -7.
  EXPECT_EQ(HitName({-8.5f, 0}), "");
}

TEST(Physics2DTest, ARayHitsTheNearestColliderWithinItsLength) {
  TestWorld test;
  SceneObject& near = Pressable("Near", 0);
  near.transform().localPosition = {5, 0, 0};
  // The higher sorting order does not help here: along a ray the nearer collider wins.
  SceneObject& far = Pressable("Far", 9);
  far.transform().localPosition = {10, 0, 0};

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "Near");
  // The near box is centred at 5 and reaches one unit towards the start, so the ray enters it at
  // 4.
  EXPECT_NEAR(hit.distance, 4, 1e-4);
  EXPECT_NEAR(hit.point.x, 4, 1e-4);

  // Three ways to miss: a ray that ends at 3.5, before the box begins at 4; one that points away;
  // and one that passes at height 5, above boxes that end at 1.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 100));
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}, 100));
}

TEST(Physics2DTest, OverlapPointAllListsTopmostFirst) {
  TestWorld test;
  Pressable("A", 1);
  Pressable("B", 7);
  Pressable("C", 1);
  // "B" leads by its order of 7. "A" and "C" share order 1, so the later made "C" comes before
  // "A".
  auto all = Physics2D::OverlapPointAll({0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->gameObject().name, "B");
  EXPECT_EQ(all[1]->gameObject().name, "C");
  EXPECT_EQ(all[2]->gameObject().name, "A");
}

TEST(Physics2DTest, AKeptHitReadsEmptyOnceItsObjectIsDestroyed) {
  TestWorld test;
  SceneObject& potion = Pressable("Potion", 0);
  potion.tag = "Potion";
  RaycastHit2D kept = Physics2D::Raycast({0, 0}, {}, 100);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept.collider->gameObject().tag, "Potion");
  Destroy(potion);
  test.Frame();
  // The hit does not keep its collider alive: once the object is gone, the same variable tests as
  // false, so code that stores a hit must test it again before use.
  EXPECT_FALSE(kept);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {}, 100));
}

TEST(Physics2DTest, BadInputFindsNothing) {
  TestWorld test;
  Pressable("Thing", 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not a number is refused in the origin as well as in the direction, even though a thing lies at
  // the other coordinates.
  EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {}, 100));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 1}, 100));
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {}, -5));  // a negative length still casts the point
}

}  // namespace
