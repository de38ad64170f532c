#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace engine::sdl {

// Collects textured triangles that share a texture and hands them to SDL in one call. Anything else drawn
// in between (a clip change, a render-target switch) must Flush first.
class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Corners and texture coordinates in the order top left, top right, bottom right, bottom left.
  void AddQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
               const std::array<SDL_FPoint, 4>& uvs, SDL_Color color);
  void AddTriangle(SDL_Texture* texture, const std::array<SDL_FPoint, 3>& points,
                   const std::array<SDL_FPoint, 3>& uvs, SDL_Color color);
  void Flush();
  // Hands over what is collected with the renderer's draw blend mode set to `blend` (it decides how
  // untextured geometry blends), then restores the normal blend.
  void FlushWithDrawBlend(SDL_BlendMode blend);
  SDL_Renderer* renderer() const { return renderer_; }

  // Triangles handed to SDL since the counter was last reset, and the calls that carried them.
  int triangleCount() const { return triangles_; }
  int callCount() const { return calls_; }
  void ResetCounters() { triangles_ = calls_ = 0; }

 private:
  void Use(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int triangles_ = 0;
  int calls_ = 0;
};

}  // namespace engine::sdl
