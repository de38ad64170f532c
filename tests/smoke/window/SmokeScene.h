#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace smoke {

// Where the smoke scene puts its pictures on a 1280 x 720 window (output pixels from the top left).
struct SmokeLayout {
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  // The red sprite (sorting order 0) and the green one drawn over its right half (sorting order 1).
  static constexpr int kRedX = 270, kRedY = 360;
  static constexpr int kOverlapX = 352, kOverlapY = 360;
  // The radial fill: a quarter from the top, clockwise, of a 200 x 200 square centred here.
  static constexpr int kFillX = 907, kFillY = 260;
  // The labels: Latin on the left, CJK on the right, each in this box.
  static constexpr int kLatinLeft = 200, kCjkLeft = 700, kLabelTop = 500, kLabelWidth = 380,
                       kLabelHeight = 90;
  // A panel half transparent by its canvas group, and a masked child that reaches outside its mask.
  static constexpr int kGroupX = 1100, kGroupY = 560;
  static constexpr int kMaskLeft = 1000, kMaskTop = 80, kMaskSize = 120;
  // A dissolving sprite (half shown) and a blur panel over a black and white edge.
  static constexpr int kDissolveX = 640, kDissolveY = 180, kDissolveSize = 144;
  static constexpr int kEdgeX = 640, kEdgeY = 360, kBlurSize = 100;
};

// Writes the test's picture (a white square) into `folder`.
void WriteSmokeSprites(const std::filesystem::path& folder);
// Registers scene 0: a camera with a dark blue background, the sprites, the fill, the labels and the effects.
void RegisterSmokeScene(engine::World& world);

}  // namespace smoke
