#pragma once

#include <SDL.h>

#include <array>
#include <span>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/UvRect.h"
#include "engine/core/Math.h"

namespace engine::sdl {

using UnitTriangle = std::array<Vector2, 3>;

// Draws pictures placed by an affine map of the unit square (x right, y down; (0, 0) the top left corner)
// onto the output. Colours may exceed 1 to brighten: the picture is drawn at the colour clamped to 1, then an
// additive copy adds what is above 1.
class QuadPainter {
 public:
  explicit QuadPainter(GeometryBatch& batch) : batch_(batch) {}

  // A null texture paints the colour alone.
  void Quad(SDL_Texture* texture, const Affine2D& unitToScreen, UvRect uv, Color color);
  // The picture (at `region` of the texture) shifted by `offset` picture sizes and repeated across the quad
  // (a scrolling background).
  void ScrollingQuad(SDL_Texture* texture, UvRect region, const Affine2D& unitToScreen, Vector2 offset,
                     Color color);
  // Triangles of the unit square; each point shows the texture where the quad would.
  void Triangles(SDL_Texture* texture, const Affine2D& unitToScreen, std::span<const UnitTriangle> triangles,
                 UvRect uv, Color color);
  // An additive copy (a glow) of the quad.
  void GlowQuad(SDL_Texture* texture, const Affine2D& unitToScreen, UvRect uv, Color color);

  GeometryBatch& batch() { return batch_; }

 private:
  enum class Blend { Normal, Add };
  void Emit(SDL_Texture* texture, const Affine2D& unitToScreen, std::span<const UnitTriangle> triangles,
            UvRect uv, Color color);
  void EmitPass(SDL_Texture* texture, const Affine2D& unitToScreen, std::span<const UnitTriangle> triangles,
                UvRect uv, SDL_Color color, Blend blend);

  GeometryBatch& batch_;
};

}  // namespace engine::sdl
