/*
 * Checks what sprite renderers draw and in which order, how they share materials, how large they
 * are in the world and how their colours tween. A helper makes renderers with a sprite and a
 * sorting order, and another reads the draw list as names. The material tests turn on one rule: a
 * renderer uses the shared material until OwnMaterial gives it a copy.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/world2d/SpriteRenderer.h"
#include "engine/world2d/WorldTweens.h"

using namespace engine;

namespace {

// Sets a sprite because a renderer without one is left out of the draw list.
SpriteRenderer& Picture(const char* name, int order, Transform* parent = nullptr) {
  SpriteRenderer& renderer = NewObject(name, parent).AddComponent<SpriteRenderer>();
  renderer.sprite = MakeSprite(name);
  renderer.sortingOrder = order;
  return renderer;
}

std::vector<std::string> DrawNames() {
  std::vector<std::string> names;
  for (SpriteRenderer* renderer : SpriteRenderer::DrawList()) names.push_back(renderer->gameObject().name);
  return names;
}

TEST(SpriteRendererTest, TheDrawListRunsFromLowSortingOrderToHighThenInHierarchyOrder) {
  TestWorld test;
  SpriteRenderer& back = Picture("Back", -5);
  Picture("Enemy", 2);
  Picture("Hero", 2);
  // A child of "Back", yet placed by its own order of 1 and not by its parent's -5.
  Picture("Shadow", 1, &back.transform());
  Picture("Hidden", 0).gameObject().SetActive(false);
  Picture("Off", 0).SetEnabled(false);
  NewObject("Empty").AddComponent<SpriteRenderer>();  // no sprite: nothing to draw
  EXPECT_EQ(DrawNames(), (std::vector<std::string>{"Back", "Shadow", "Enemy", "Hero"}));
}

TEST(SpriteRendererTest, OwnMaterialCopiesTheSharedOneOnce) {
  TestWorld test;
  auto shared = Material::Create("Background");
  shared->SetTextureOffset("_MainTex", {0.5f, 0});
  SpriteRenderer& a = Picture("A", 0);
  SpriteRenderer& b = Picture("B", 0);
  a.material = shared;
  b.material = shared;

  Material& own = a.OwnMaterial();
  own.SetTextureOffset("_MainTex", {0.9f, 0});
  // The second call hands back the copy made by the first, so references to it stay good and
  // earlier changes are kept.
  EXPECT_EQ(&a.OwnMaterial(), &own);
  EXPECT_EQ(own.name, "Background (Instance)");
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0}));
  EXPECT_EQ(b.material, shared);
}

TEST(SpriteRendererTest, WorldSizeFollowsSpriteAndScale) {
  TestWorld test;
  SpriteRenderer& renderer = Picture("Card", 0);
  renderer.sprite = MakeSprite("Card", {2, 3});
  renderer.transform().localScale = {0.5f, -2, 1};
  // The negative scale flips the picture but does not make its size negative: 2 * 0.5 = 1 and 3 *
  // 2 = 6.
  EXPECT_EQ(renderer.WorldSize(), (Vector2{1, 6}));
}

TEST(SpriteRendererTest, ColourAndFadeTween) {
  TestWorld test;
  SpriteRenderer& renderer = Picture("Coin", 0);
  Tweens::SpriteColor(renderer, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
  // Fifteen frames are 0.25 s, half of the tween, so green is half way from 1 to 0.
  test.Frames(15);
  EXPECT_NEAR(renderer.color.g, 0.5f, 1e-3);
  test.Frames(15);
  EXPECT_EQ(renderer.color, (Color{1, 0, 0, 1}));
  // A duration of zero takes effect within the call, with no frame needed; the colour stays red
  // and loses its alpha.
  Tweens::SpriteFade(renderer, 0, 0);
  EXPECT_EQ(renderer.color, (Color{1, 0, 0, 0}));
}

TEST(SpriteRendererTest, ACopyOfARendererSharesTheMaterialUntilItTakesItsOwn) {
  TestWorld test;
  SpriteRenderer& original = Picture("Die", 4);
  original.material = Material::Create("Dice");
  // The original now holds its own copy, and it is this one that the instantiated object shares at
  // first.
  original.OwnMaterial();
  SceneObject& copy = Instantiate(original.gameObject());
  auto* copied = copy.GetComponent<SpriteRenderer>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->sortingOrder, 4);
  EXPECT_EQ(copied->material, original.material);
  copied->OwnMaterial();
  EXPECT_NE(copied->material, original.material);
}

}  // namespace
