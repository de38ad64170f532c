/*
 * Tests partly filled images in two steps: the stored amount stays within 0 and 1, and each fill
 * method shows the right part of the unit square. FillTriangles gives the shape to draw and
 * FillCovers answers for a single point, so every shape case checks both against the same
 * settings. That way a change to one that is not made in the other shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestScene.h"
#include "engine/ui/ImageFill.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

struct ClampCase {
  float set;
  float expected;
};

class FillClamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(FillClamping, KeepsTheAmountWithinZeroAndOne) {
  UiScene scene;
  Image& image = scene.Box("Bar", {0, 0, 100, 10}).AddComponent<Image>();
  image.type = ImageType::Filled;
  image.SetFillAmount(GetParam().set);
  EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().expected);
}

// Values outside the range go to the nearer end, infinity included. NaN needs a case of its own:
// ordered comparisons with it are false, so std::clamp would hand it back, and here it has to
// become 0.
INSTANTIATE_TEST_SUITE_P(Cases, FillClamping,
                         ::testing::Values(ClampCase{0.3f, 0.3f}, ClampCase{0, 0}, ClampCase{1, 1},
                                           ClampCase{-0.5f, 0}, ClampCase{1.7f, 1},
                                           ClampCase{std::numeric_limits<float>::infinity(), 1},
                                           ClampCase{std::numeric_limits<float>::quiet_NaN(), 0}));

// Adds half the absolute cross product of two edges per triangle: for (0,0), (1,0), (0,1) that is
// 1 / 2 = 0.5. Taking the absolute value makes the winding irrelevant. Overlapping triangles would
// count twice, so a matching area also speaks against overlaps.
float Area(const std::vector<FillTriangle>& triangles) {
  float area = 0;
  for (const auto& t : triangles) {
    area += std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
  }
  return area;
}

// The drawn area of each method at a few amounts, and points that are shown or not.
struct FillCase {
  const char* what;
  // In order: the method, the side or corner the fill starts from, whether it runs clockwise, and
  // the amount.
  FillSettings fill;
  float area;
  // Points are in the unit square with y pointing up, so the full image has area 1 and the area
  // can be compared with the amount.
  Vector2 shown;
  Vector2 hidden;
};

class FillShapes : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillShapes, CoverTheExpectedPart) {
  const FillCase& c = GetParam();
  // The tolerance leaves room for float rounding in the computed corners.
  EXPECT_NEAR(Area(FillTriangles(c.fill)), c.area, 1e-4) << c.what;
  EXPECT_TRUE(FillCovers(c.fill, c.shown)) << c.what;
  EXPECT_FALSE(FillCovers(c.fill, c.hidden)) << c.what;
}

// The radial cases use quarters, halves and full turns, where the symmetry of the square makes the
// area equal the amount. Clockwise from the bottom climbs the left side first, so (0.2, 0.5) is
// shown at one half and (0.8, 0.5) is not. A full fill hides nothing inside the square, so its
// hidden point lies outside. The sliver case asks for a point exactly on the edge, which counts as
// covered. Cases are named by index because test names cannot hold the spaces in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillShapes,
    ::testing::Values(
        FillCase{"horizontal from the left",
                 {FillMethod::Horizontal, 0, true, 0.3f},
                 0.3f,
                 {0.2f, 0.5f},
                 {0.4f, 0.5f}},
        FillCase{"horizontal from the right",
                 {FillMethod::Horizontal, 1, true, 0.3f},
                 0.3f,
                 {0.8f, 0.5f},
                 {0.6f, 0.5f}},
        FillCase{"vertical from the bottom",
                 {FillMethod::Vertical, 0, true, 0.5f},
                 0.5f,
                 {0.5f, 0.4f},
                 {0.5f, 0.6f}},
        FillCase{"vertical from the top",
                 {FillMethod::Vertical, 1, true, 0.25f},
                 0.25f,
                 {0.5f, 0.9f},
                 {0.5f, 0.7f}},
        FillCase{"radial 360 half, clockwise from the bottom",
                 {FillMethod::Radial360, 0, true, 0.5f},
                 0.5f,
                 {0.2f, 0.5f},
                 {0.8f, 0.5f}},
        FillCase{"radial 360 half, counter-clockwise from the bottom",
                 {FillMethod::Radial360, 0, false, 0.5f},
                 0.5f,
                 {0.8f, 0.5f},
                 {0.2f, 0.5f}},
        FillCase{"radial 360 quarter, clockwise from the top",
                 {FillMethod::Radial360, 2, true, 0.25f},
                 0.25f,
                 {0.8f, 0.8f},
                 {0.2f, 0.8f}},
        FillCase{"radial 360 full", {FillMethod::Radial360, 0, true, 1}, 1, {0.99f, 0.01f}, {1.5f, 0.5f}},
        FillCase{"radial 180 half from the bottom, clockwise",
                 {FillMethod::Radial180, 0, true, 0.5f},
                 0.5f,
                 {0.1f, 0.9f},
                 {0.9f, 0.9f}},
        FillCase{"radial 90 half about the bottom left corner",
                 {FillMethod::Radial90, 0, true, 0.5f},
                 0.5f,
                 {0.2f, 0.9f},
                 {0.9f, 0.2f}},
        FillCase{"radial 90 full", {FillMethod::Radial90, 3, false, 1}, 1, {0.01f, 0.99f}, {-0.1f, 0.5f}},
        FillCase{"nothing but the edge at a sliver",
                 {FillMethod::Horizontal, 0, true, 0.01f},
                 0.01f,
                 {0, 0.5f},
                 {0.2f, 0.2f}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return "case" + std::to_string(info.index); });

// The centre is the point that every wedge of a 360 degree fill shares, so it would be covered by
// any wedge, however thin. An amount of zero has to exclude it as well.
TEST(FillShapesTest, AnEmptyFillCoversNothingEvenAtTheCentre) {
  const FillSettings empty{FillMethod::Radial360, 0, true, 0};
  EXPECT_FALSE(FillCovers(empty, {0.5f, 0.5f}));
}

}  // namespace
