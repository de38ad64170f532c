/*
 * Appends vertices and indices for one texture at a time; adding a shape with another texture
 * first sends what is pending, which keeps the drawing order. The last run stays in memory until
 * someone calls Flush.
 */
#include "engine/backend/sdl/GeometryBatch.h"

namespace engine::sdl {

void GeometryBatch::Use(SDL_Texture* texture) {
  // The flush has to come before the assignment, since Flush draws with texture_.
  if (texture != texture_ && !vertices_.empty()) Flush();
  texture_ = texture;
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                            const std::array<SDL_FPoint, 4>& uvs, SDL_Color color) {
  Use(texture);
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{corners[i], color, uvs[i]});
  // Two triangles share the diagonal from corner 0 to corner 2. With four vertices already stored,
  // the indices are 4, 5, 6, 4, 6, 7.
  for (int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
}

void GeometryBatch::AddTriangle(SDL_Texture* texture, const std::array<SDL_FPoint, 3>& points,
                                const std::array<SDL_FPoint, 3>& uvs, SDL_Color color) {
  Use(texture);
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 3; ++i) {
    vertices_.push_back(SDL_Vertex{points[i], color, uvs[i]});
    indices_.push_back(first + i);
  }
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  triangles_ += static_cast<int>(indices_.size() / 3);
  ++calls_;
  vertices_.clear();
  indices_.clear();
}

void GeometryBatch::FlushWithDrawBlend(SDL_BlendMode blend) {
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  Flush();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
