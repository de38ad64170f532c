/*
 * Covers materials from their stored properties to what is drawn. A material holds floats, colours
 * and texture offsets by name; copies and override tables let one figure look different without
 * touching the shared original; LookOf turns the properties into drawing values. Tweens change the
 * properties over time, and the tests step them by whole frames, where 60 frames make one second.
 * The last test covers group alpha, which is inherited through the object hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/render/GroupAlpha.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/MaterialOverrides.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MaterialTweens.h"

using namespace engine;
namespace P = engine::MaterialProperties;

namespace {

// Starts fully shown, as a dissolve value of 2 means the whole picture and 0 means none of it.
MaterialPtr DissolveTemplate() {
  auto material = Material::Create("Dissolve");
  material->SetFloat(P::kDissolve, 2);
  material->SetColor(P::kTint, {1, 1, 1, 1});
  material->SetTextureOffset(P::kMainTexture, {0.25f, 0});
  return material;
}

TEST(MaterialTest, CopyTakesEveryPropertyUnderItsNewNameAndThenGoesItsOwnWay) {
  auto original = DissolveTemplate();
  auto copy = original->Copy("dissapear");

  EXPECT_EQ(copy->name, "dissapear");
  EXPECT_EQ(original->name, "Dissolve");
  EXPECT_NE(copy, original);
  EXPECT_FLOAT_EQ(copy->GetFloat(P::kDissolve), 2);
  EXPECT_EQ(copy->GetColor(P::kTint), Color::White());
  EXPECT_EQ(copy->GetTextureOffset(P::kMainTexture), (Vector2{0.25f, 0}));

  // Changing the copy must leave the original alone, or every user of the template would dissolve
  // along with one figure.
  copy->SetFloat(P::kDissolve, 0);
  copy->SetColor(P::kTint, {0.05f, 0.05f, 0.05f, 1});
  EXPECT_FLOAT_EQ(original->GetFloat(P::kDissolve), 2);
  EXPECT_EQ(original->GetColor(P::kTint), Color::White());
}

TEST(MaterialTest, UnsetPropertiesReadTheirFallback) {
  Material material;
  EXPECT_FALSE(material.HasFloat("x"));
  EXPECT_FLOAT_EQ(material.GetFloat("x"), 0);
  EXPECT_FLOAT_EQ(material.GetFloat("x", 7), 7);
  EXPECT_EQ(material.GetColor("c"), Color::White());
  EXPECT_EQ(material.GetTextureOffset("t"), (Vector2{}));
}

TEST(MaterialOverridesTest, EachFigureReplacesOnlyInItsOwnTable) {
  auto normal = Material::Create("Normal");
  auto dissolveA = normal->Copy("dissapear");
  auto other = Material::Create("Other");
  MaterialOverrides dying;
  MaterialOverrides alive;

  dying.Set(normal, dissolveA);

  // A material without an entry resolves to itself and null stays null, so callers can resolve any
  // material without checking first. The second table shows that entries are not shared.
  EXPECT_EQ(dying.Resolve(normal), dissolveA);
  EXPECT_EQ(dying.Resolve(other), other);
  EXPECT_EQ(alive.Resolve(normal), normal);
  EXPECT_EQ(dying.Resolve(nullptr), nullptr);
}

TEST(MaterialOverridesTest, ASecondReplacementWinsAndANullOneRemovesTheEntry) {
  auto normal = Material::Create("Normal");
  auto first = Material::Create("First");
  auto second = Material::Create("Second");
  MaterialOverrides table;

  table.Set(normal, first);
  table.Set(normal, second);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.Resolve(normal), second);

  // A null replacement erases the entry instead of storing null; otherwise Resolve would return
  // null for a material that exists.
  table.Set(normal, nullptr);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Resolve(normal), normal);
}

struct LookCase {
  const char* label;
  float dissolve;
  float shown;
};

TEST(MaterialLookTest, TheDissolveFloatIsTheShareOfThePictureShown) {
  // The share is the float divided by 2 and held between 0 and 1: 1 gives 0.5, 3 would give 1.5
  // and is cut to 1, and -1 becomes 0.
  const LookCase cases[] = {
      {"fully dissolved", 0, 0}, {"half", 1, 0.5f}, {"fully shown", 2, 1}, {"above", 3, 1}, {"below", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Material material;
    material.SetFloat(P::kDissolve, c.dissolve);
    EXPECT_FLOAT_EQ(LookOf(&material).shown, c.shown);
  }
}

TEST(MaterialLookTest, TintBlurAndOffsetReadTheirProperties) {
  Material material;
  // Tint components above 1 brighten the picture and must come through unclamped.
  material.SetColor(P::kTint, {1.3f, 1.3f, 1.3f, 1});
  material.SetFloat(P::kBlurRadius, 3.5f);
  material.SetTextureOffset(P::kMainTexture, {-0.1f, 0});
  const MaterialLook look = LookOf(&material);
  EXPECT_EQ(look.tint, (Color{1.3f, 1.3f, 1.3f, 1}));
  EXPECT_FLOAT_EQ(look.blurRadius, 3.5f);
  EXPECT_EQ(look.textureOffset, (Vector2{-0.1f, 0}));
  // No dissolve value was set on this material. Its look must be fully shown, so the general float
  // fallback of 0, which would hide it, cannot apply here.
  EXPECT_FLOAT_EQ(look.shown, 1);

  material.SetFloat(P::kBlurRadius, -2);
  EXPECT_FLOAT_EQ(LookOf(&material).blurRadius, 0);

  const MaterialLook plain = LookOf(nullptr);
  EXPECT_FLOAT_EQ(plain.shown, 1);
  EXPECT_EQ(plain.tint, Color::White());
  EXPECT_FLOAT_EQ(plain.blurRadius, 0);
}

TEST(MaterialTweenTest, FloatAndColourPropertiesTweenToTheirEnds) {
  TestWorld test;
  auto dissolve = DissolveTemplate()->Copy("dissapear");
  Tweens::MaterialFloat(*dissolve, P::kDissolve, 0, 1).SetEase(Ease::Linear);
  Tweens::MaterialColor(*dissolve, P::kTint, {0.05f, 0.05f, 0.05f, 1}, 1.0f / 3).SetEase(Ease::Linear);

  // After half a second the float is halfway from 2 to 0, at 1. The colour tween lasts a third of
  // a second, 20 frames, so it has already reached its end.
  test.Frames(30);
  EXPECT_NEAR(dissolve->GetFloat(P::kDissolve), 1, 1e-3);
  EXPECT_EQ(dissolve->GetColor(P::kTint), (Color{0.05f, 0.05f, 0.05f, 1}));
  test.Frames(30);
  EXPECT_FLOAT_EQ(dissolve->GetFloat(P::kDissolve), 0);
}

TEST(MaterialTweenTest, ATweenOfAReleasedMaterialEndsSilently) {
  TestWorld test;
  auto material = Material::Create("Blur");
  bool called = false;
  Tweens::MaterialFloat(*material, P::kBlurRadius, 3.5f, 0.2f).OnComplete([&] { called = true; });
  test.Frame();
  // Drops the test's only reference while the tween is running. The tween must not keep the
  // material alive or write to it afterwards; it leaves the active list without calling
  // OnComplete, even though the 20 frames outlast its 0.2 seconds.
  material.reset();
  test.Frames(20);
  EXPECT_FALSE(called);
  EXPECT_EQ(test.world().tweens().ActiveCount(), 0u);
}

TEST(MaterialTweenTest, TextureOffsetTweens) {
  TestWorld test;
  auto material = Material::Create("Background");
  Tweens::MaterialOffset(*material, P::kMainTexture, {1, 0}, 0.5f).SetEase(Ease::Linear);
  // 15 frames are 0.25 seconds, half the duration, so x is halfway to 1.
  test.Frames(15);
  EXPECT_NEAR(material->GetTextureOffset(P::kMainTexture).x, 0.5f, 1e-3);
}

TEST(MaterialTweenTest, ThePropertyNameIsKeptByTheTweenNotByTheCaller) {
  TestWorld test;
  auto material = Material::Create("Glow");
  {
    std::string name = "glow_";
    name += "strength";
    Tweens::MaterialFloat(*material, std::string_view(name), 4, 0.5f).SetEase(Ease::Linear);
    // The new text has the same 13 characters, so it overwrites the buffer in place. A tween that
    // kept just the view would see thirteen x's, the name checked at the end.
    name.assign(name.size(), 'x');  // the caller's buffer changes and then dies
  }
  test.Frames(30);
  EXPECT_FLOAT_EQ(material->GetFloat("glow_strength"), 4);
  EXPECT_FALSE(material->HasFloat("xxxxxxxxxxxxx"));
}

TEST(GroupAlphaTest, AlphasMultiplyDownTheHierarchy) {
  TestWorld test;
  SceneObject& root = NewObject("Window");
  SceneObject& panel = NewObject("Panel", &root.transform());
  SceneObject& label = NewObject("Label", &panel.transform());
  EXPECT_FLOAT_EQ(GroupAlpha::Of(label), 1);

  root.AddComponent<GroupAlpha>().alpha = 0.5f;
  panel.AddComponent<GroupAlpha>().alpha = 0.5f;
  // The label has no group of its own and gets 0.5 from the panel times 0.5 from the window. An
  // object's own group counts too, as the root shows.
  EXPECT_FLOAT_EQ(GroupAlpha::Of(label), 0.25f);
  EXPECT_FLOAT_EQ(GroupAlpha::Of(root), 0.5f);
}

}  // namespace
