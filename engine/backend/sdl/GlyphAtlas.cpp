/*
 * Get looks a glyph up by font pointer and code point, and on a miss Render draws it, trims it to
 * its covered pixels and uploads them to a page. A full atlas is cleared in the middle of Render,
 * so a reference from an earlier Get may no longer be valid after the next one; generation tells
 * callers that this happened.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <algorithm>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// The smallest rectangle that holds every pixel with some coverage; empty when there is none.
SDL_Rect CoveredArea(const SDL_Surface& surface) {
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      // In ARGB8888 the top eight bits of a pixel are its alpha.
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return SDL_Rect{0, 0, 0, 0};
  // Both edges are inclusive, hence the added 1: columns 3 to 7 give a width of 5.
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, int pageSize) : pages_(renderer, pageSize, kMaximumPages, 1) {}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.Clear();
  ++generation_;
}

const AtlasGlyph& GlyphAtlas::Get(TTF_Font* font, char32_t codepoint) {
  Key key{font, codepoint};
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  // Glyphs without a texture are stored too, so a failed rendering is not tried again until a
  // clear.
  return glyphs_.emplace(key, Render(font, codepoint)).first->second;
}

AtlasGlyph GlyphAtlas::Render(TTF_Font* font, char32_t codepoint) {
  AtlasGlyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
  glyph.advance = advance;
  // Blank characters keep their advance but take no room on a page.
  if (codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000) return glyph;

  SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}));
  if (!rendered) return glyph;
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) return glyph;
  const SDL_Rect covered = CoveredArea(*pixels);
  if (covered.w == 0) return glyph;

  auto slot = pages_.Place(covered.w, covered.h);
  if (!slot) {
    Log::Warning("sdl: the glyph atlas is full; starting it over");
    Clear();
    slot = pages_.Place(covered.w, covered.h);
    // A glyph that does not fit even into emptied pages keeps only its advance.
    if (!slot) return glyph;
  }
  const auto* start = static_cast<const Uint8*>(pixels->pixels) + covered.y * pixels->pitch + covered.x * 4;
  pages_.Upload(*slot, start, pixels->pitch);

  // SDL2_ttf draws a one-glyph string with the pen origin moved right by the glyph's overhang to the left and
  // down by its rise above the ascent, both plus the outline width.
  const int outline = TTF_GetFontOutline(font);
  const int startX = std::max(0, -minX) + outline;
  const int startY = std::max(0, maxY - TTF_FontAscent(font)) + outline;
  glyph.texture = slot->texture;
  glyph.source = slot->rect;
  const float page = static_cast<float>(pages_.pageSize());
  // On a page of 1024, a slot at x 512 with width 256 runs from 0.5 to 0.75.
  glyph.uv0 = {static_cast<float>(slot->rect.x) / page, static_cast<float>(slot->rect.y) / page};
  glyph.uv1 = {static_cast<float>(slot->rect.x + slot->rect.w) / page,
               static_cast<float>(slot->rect.y + slot->rect.h) / page};
  // Trimming moved the pixels' origin, so the offset puts it back. With no outline, minX -2 and
  // covered.x 0 give -2, left of the pen.
  glyph.offsetX = covered.x - startX;
  glyph.offsetY = covered.y - startY;
  return glyph;
}

}  // namespace engine::sdl
