/*
 * Adds blur and dissolve by drawing the scene into a texture instead of straight to the window.
 * BeginFrame picks the target, BlurBackdrop and DrawThroughLayer work on the scene texture in
 * between, and EndFrame copies it to the window. inScene_ tells whether that texture is in use;
 * without it, backdrop blurs are skipped and layers are drawn as plain fades. Every change of
 * target goes through UseTarget, which flushes the shared batch first.
 */
#include "engine/backend/sdl/EffectCompositor.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// Maps a rectangle in output pixels to a chain level, where each level halves it: x 80 and width
// 88 become 10 and 11 at level 3. The minimum of 1 keeps a thin rectangle from vanishing.
SDL_Rect Shifted(const SDL_Rect& rect, int level) {
  return {rect.x >> level, rect.y >> level, std::max(1, rect.w >> level), std::max(1, rect.h >> level)};
}

}  // namespace

// multiplyAlpha_ ignores the source's colour and scales the target's colour and alpha by the
// source's alpha, which lets a mask cut holes. premultiplied_ adds the source colour as it is and
// dims the target by the source's alpha, for layers whose colour has already been multiplied by
// alpha.
EffectCompositor::EffectCompositor(SDL_Renderer* renderer, GeometryBatch& batch)
    : renderer_(renderer),
      batch_(batch),
      multiplyAlpha_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplied_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  supported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
  if (supported_) {
    // Custom blend modes are the renderer's to refuse; try them on a small texture.
    TexturePtr probe(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4));
    supported_ = probe && SDL_SetTextureBlendMode(probe.get(), multiplyAlpha_) == 0 &&
                 SDL_SetTextureBlendMode(probe.get(), premultiplied_) == 0;
  }
  if (!supported_) Log::Info("sdl: this renderer has no render targets; blur and dissolve draw as fades");
}

// A hash of the position, so the same texel always gets the same value. The arithmetic is unsigned
// and wraps by design; the result runs from 0 to 65535/65536 and never reaches 1.
float EffectCompositor::Noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

// Returns the cached texture, or makes a new one when the size differs. A new texture has
// undefined contents, and pointers to the replaced one become invalid.
SDL_Texture* EffectCompositor::Target(TexturePtr& texture, int width, int height) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
  if (!texture || w != width || h != height) {
    texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
      Log::Error(SdlErrorText("sdl: could not create a render target"));
      return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

SDL_Texture* EffectCompositor::ChainLevel(int level) {
  if (static_cast<int>(chain_.size()) <= level) chain_.resize(level + 1);
  // Rounded up, so texel i of a level covers output pixels [i, i + 1) times 2^level exactly.
  const int scale = 1 << level;
  // At level 4 the scale is 16, so an output height of 1080 gives (1080 + 15) / 16 = 68 texels,
  // enough to cover the last partial one.
  return Target(chain_[level], (output_.width + scale - 1) / scale, (output_.height + scale - 1) / scale);
}

SDL_Texture* EffectCompositor::Mask(int level) {
  TexturePtr& mask = masks_[level];
  if (mask) return mask.get();
  mask.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kNoiseTile,
                               kNoiseTile));
  if (!mask) return nullptr;
  // Noise stays below 1, so level 0 hides every texel and the top level shows them all. A texel
  // shown at one level is also shown at every higher one, so a rising level only adds texels.
  const float shown = static_cast<float>(level) / kDissolveLevels;
  std::vector<Uint32> pixels(kNoiseTile * kNoiseTile);
  for (int y = 0; y < kNoiseTile; ++y) {
    for (int x = 0; x < kNoiseTile; ++x)
      pixels[y * kNoiseTile + x] = Noise(x, y) < shown ? 0xFFFFFFFFu : 0x00FFFFFFu;
  }
  SDL_UpdateTexture(mask.get(), nullptr, pixels.data(), kNoiseTile * 4);
  SDL_SetTextureBlendMode(mask.get(), multiplyAlpha_);
  return mask.get();
}

void EffectCompositor::UseTarget(SDL_Texture* target) {
  // Geometry still in the batch belongs to the old target and would otherwise land on the new one.
  // The clip is dropped as well, so that passes over the whole target aren't cut off.
  batch_.Flush();
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void EffectCompositor::RestoreClip(const std::optional<SDL_Rect>& clip) {
  batch_.Flush();
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

void EffectCompositor::BeginFrame(PixelSize output, bool wanted) {
  output_ = output;
  inScene_ = false;
  // If the scene texture can't be made, the frame is drawn straight to the window and the effects
  // take their fallbacks.
  if (wanted && supported_ && Target(scene_, output.width, output.height) != nullptr) {
    UseTarget(scene_.get());
    inScene_ = true;
  } else {
    UseTarget(nullptr);
  }
}

void EffectCompositor::EndFrame() {
  if (!inScene_) return;
  UseTarget(nullptr);
  // The scene replaces the window's contents; blending would let the old contents show through
  // wherever the scene's alpha is below 1.
  SDL_SetTextureBlendMode(scene_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, scene_.get(), nullptr, nullptr);
  inScene_ = false;
}

void EffectCompositor::Blur(SDL_Texture* source, SDL_Texture* target, SDL_Rect area, float radius) {
  // Each level doubles the reach: a radius of 8 gives 3 levels and 12 rounds up to 4. Anything
  // below 2 counts as 2, and 6 levels is the limit.
  const int levels = std::clamp(static_cast<int>(std::lround(std::log2(std::max(2.0f, radius)))), 1, 6);
  const int scale = 1 << levels;
  // The area with a margin, on whole texels of the smallest level, so that every halving is exact and the
  // blur near the area's edges takes in what lies around it.
  const int margin = scale * 2;
  // With radius 8 the scale is 8 and the margin 16, so an area from x 100 to 150 is padded to
  // 80..168, both multiples of 8.
  const int left = std::max(0, (area.x - margin) / scale * scale);
  const int top = std::max(0, (area.y - margin) / scale * scale);
  const int right = std::min(output_.width, (area.x + area.w + margin + scale - 1) / scale * scale);
  const int bottom = std::min(output_.height, (area.y + area.h + margin + scale - 1) / scale * scale);
  const SDL_Rect padded{left, top, right - left, bottom - top};
  if (padded.w <= 0 || padded.h <= 0) return;

  // Down in halvings: each smoothly filtered halving averages four texels.
  SDL_Texture* from = source;
  SDL_Rect fromRect = padded;
  for (int level = 1; level <= levels; ++level) {
    SDL_Texture* to = ChainLevel(level);
    if (to == nullptr) return;
    const SDL_Rect toRect = Shifted(padded, level);
    UseTarget(to);
    // Copied without blending, so leftovers from an earlier blur in the chain texture don't mix
    // in.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from, &fromRect, &toRect);
    from = to;
    fromRect = toRect;
  }
  // Back up level by level, which spreads the average smoothly instead of in blocks.
  for (int level = levels - 1; level >= 1; --level) {
    // Needs no null check: the way down has already made this level at the same size. With a
    // single level this loop doesn't run, and the last step reads level 1 directly.
    SDL_Texture* to = ChainLevel(level);
    const SDL_Rect toRect = Shifted(padded, level);
    UseTarget(to);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from, &fromRect, &toRect);
    from = to;
    fromRect = toRect;
  }
  // The last step lands exactly on the area: texture coordinates of level 1 are output pixels halved.
  UseTarget(target);
  int width = 0, height = 0;
  SDL_QueryTexture(from, nullptr, nullptr, &width, &height);
  // Pixel 480 on a level 1 texture 960 wide gives 480 / 2 / 960 = 0.25. Float coordinates allow an
  // area with odd edges, which an integer source rectangle couldn't express at half size.
  const auto u = [&](int x) { return static_cast<float>(x) / 2.0f / static_cast<float>(width); };
  const auto v = [&](int y) { return static_cast<float>(y) / 2.0f / static_cast<float>(height); };
  const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
  const float x1 = static_cast<float>(area.x + area.w), y1 = static_cast<float>(area.y + area.h);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex vertices[4] = {{{x0, y0}, white, {u(area.x), v(area.y)}},
                                  {{x1, y0}, white, {u(area.x + area.w), v(area.y)}},
                                  {{x1, y1}, white, {u(area.x + area.w), v(area.y + area.h)}},
                                  {{x0, y1}, white, {u(area.x), v(area.y + area.h)}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, from, vertices, 4, indices, 6);
  // The first downward copy switched the source to no blending.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
}

void EffectCompositor::BlurBackdrop(const SDL_Rect& area, float radius) {
  if (!inScene_ || radius <= 0.5f || area.w <= 0 || area.h <= 0) return;
  Blur(scene_.get(), scene_.get(), area, radius);
  // Blur can return early with a chain texture still bound, so the scene is bound again for
  // whatever is drawn next.
  UseTarget(scene_.get());
}

// The callback receives the opacity to draw with: `shown` itself in the fallbacks, or 1 when
// drawing into the layer, where the dissolve mask does the hiding instead. It isn't called at all
// when nothing would show.
void EffectCompositor::DrawThroughLayer(const SDL_Rect& area, float radius, float shown,
                                        const std::function<void(float)>& draw) {
  shown = std::clamp(shown, 0.0f, 1.0f);
  if (!inScene_) {
    if (shown > 0) draw(shown);
    return;
  }
  if (shown <= 0 || area.w <= 0 || area.h <= 0) return;
  SDL_Texture* layer = Target(layer_, output_.width, output_.height);
  if (layer == nullptr) {
    draw(shown);
    return;
  }
  UseTarget(layer);
  // With blending on, a fill of alpha 0 would change nothing; without it, the area is really wiped
  // to transparent.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw(1.0f);
  batch_.Flush();
  if (radius > 0.5f) Blur(layer, layer, area, radius);
  if (shown < 1) {
    UseTarget(layer);
    const int level = std::clamp(static_cast<int>(std::lround(shown * kDissolveLevels)), 0, kDissolveLevels);
    if (SDL_Texture* mask = Mask(level)) {
      // Tiles start at the area's corner and may stick out past its right and bottom edges, so the
      // clip keeps the mask inside the area.
      SDL_RenderSetClipRect(renderer_, &area);
      for (int y = area.y; y < area.y + area.h; y += kNoiseTile) {
        for (int x = area.x; x < area.x + area.w; x += kNoiseTile) {
          const SDL_Rect tile{x, y, kNoiseTile, kNoiseTile};
          SDL_RenderCopy(renderer_, mask, nullptr, &tile);
        }
      }
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
  UseTarget(scene_.get());
  // Blending onto a transparent layer leaves its colours already multiplied by alpha. Ordinary
  // blending would multiply them a second time and darken soft edges.
  SDL_SetTextureBlendMode(layer, premultiplied_);
  SDL_RenderCopy(renderer_, layer, &area, &area);
}

}  // namespace engine::sdl
