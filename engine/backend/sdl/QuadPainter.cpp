/*
 * Turns pictures into triangles for the shared batch. Drawing ends in EmitPass, which maps each
 * unit-square point both to the screen and into the texture rectangle, so a piece of the square
 * shows its own part of the picture. Ordinary drawing goes through Emit, which adds an additive
 * pass for colour above 1, while a glow goes straight to an additive pass. An additive pass
 * flushes the batch around itself, because blending is set on the texture or renderer and not per
 * triangle.
 */
#include "engine/backend/sdl/QuadPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/ColorConvert.h"

namespace engine::sdl {

namespace {

constexpr std::array<UnitTriangle, 2> kWholeQuad = {
    {{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}, {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)}}};

SDL_FPoint UvAt(const UvRect& uv, Vector2 unit) {
  return {uv.u0 + (uv.u1 - uv.u0) * unit.x, uv.v0 + (uv.v1 - uv.v0) * unit.y};
}

}  // namespace

void QuadPainter::EmitPass(SDL_Texture* texture, const Affine2D& unitToScreen,
                           std::span<const UnitTriangle> triangles, UvRect uv, SDL_Color color, Blend blend) {
  if (blend == Blend::Add) {
    // Triangles already queued must be drawn before the blend mode changes, or they would be added
    // to the screen too.
    batch_.Flush();
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  }
  for (const UnitTriangle& triangle : triangles) {
    batch_.AddTriangle(
        texture,
        {unitToScreen.Apply(triangle[0].x, triangle[0].y), unitToScreen.Apply(triangle[1].x, triangle[1].y),
         unitToScreen.Apply(triangle[2].x, triangle[2].y)},
        {UvAt(uv, triangle[0]), UvAt(uv, triangle[1]), UvAt(uv, triangle[2])}, color);
  }
  if (blend == Blend::Add) {
    if (texture == nullptr) {
      // Untextured geometry follows the renderer's draw blend mode.
      batch_.FlushWithDrawBlend(SDL_BLENDMODE_ADD);
    } else {
      // The additive triangles must go out before the texture returns to ordinary blending, which
      // the Normal pass relies on without setting it.
      batch_.Flush();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
}

void QuadPainter::Emit(SDL_Texture* texture, const Affine2D& unitToScreen,
                       std::span<const UnitTriangle> triangles, UvRect uv, Color color) {
  if (color.a <= 0) return;
  EmitPass(texture, unitToScreen, triangles, uv, ToSdlColor(color), Blend::Normal);
  // A red of 1.5 leaves 0.5 for the additive pass; a channel at or below 1 leaves 0.
  const Color above(std::max(0.0f, color.r - 1), std::max(0.0f, color.g - 1), std::max(0.0f, color.b - 1),
                    color.a);
  // 0.004 is about one step of an 8-bit channel, so a smaller excess is not worth a second pass
  // and its flushes.
  if (above.r > 0.004f || above.g > 0.004f || above.b > 0.004f) {
    EmitPass(texture, unitToScreen, triangles, uv, ToSdlColor(above), Blend::Add);
  }
}

void QuadPainter::Quad(SDL_Texture* texture, const Affine2D& unitToScreen, UvRect uv, Color color) {
  Emit(texture, unitToScreen, kWholeQuad, uv, color);
}

void QuadPainter::GlowQuad(SDL_Texture* texture, const Affine2D& unitToScreen, UvRect uv, Color color) {
  if (color.a <= 0) return;
  EmitPass(texture, unitToScreen, kWholeQuad, uv, ToSdlColor(color), Blend::Add);
}

void QuadPainter::Triangles(SDL_Texture* texture, const Affine2D& unitToScreen,
                            std::span<const UnitTriangle> triangles, UvRect uv, Color color) {
  Emit(texture, unitToScreen, triangles, uv, color);
}

void QuadPainter::ScrollingQuad(SDL_Texture* texture, UvRect region, const Affine2D& unitToScreen,
                                Vector2 offset, Color color) {
  // The texture coordinate at the quad's left edge; the quad is cut where the texture repeats, so every
  // piece shows one stretch of the texture without wrapping.
  const float startU = offset.x - std::floor(offset.x);
  // The offset counts up the picture, texture rows count down it.
  const float startV = -offset.y - std::floor(-offset.y);
  // An offset.x of 0.25 gives two columns: x from 0 to 0.75 shows u from 0.25 to 1, and x from
  // 0.75 to 1 shows u from 0 to 0.25.
  std::vector<std::pair<float, float>> columns;  // unit x range
  if (startU <= 0) {
    columns.emplace_back(0.0f, 1.0f);
  } else {
    columns.emplace_back(0.0f, 1 - startU);
    columns.emplace_back(1 - startU, 1.0f);
  }
  std::vector<std::pair<float, float>> rows;
  if (startV <= 0) {
    rows.emplace_back(0.0f, 1.0f);
  } else {
    rows.emplace_back(0.0f, 1 - startV);
    rows.emplace_back(1 - startV, 1.0f);
  }
  for (const auto& [x0, x1] : columns) {
    for (const auto& [y0, y1] : rows) {
      // The piece's own unit square is first scaled and moved to its place in the whole quad, then
      // mapped to the screen.
      const Affine2D piece = unitToScreen * Affine2D{x1 - x0, 0, 0, y1 - y0, x0, y0};
      const float u0 = x0 == 0 ? startU : 0, v0 = y0 == 0 ? startV : 0;
      Emit(texture, piece, kWholeQuad, region.Within(UvRect{u0, v0, u0 + (x1 - x0), v0 + (y1 - y0)}), color);
    }
  }
}

}  // namespace engine::sdl
