#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/AtlasPages.h"

namespace engine::sdl {

// One glyph rendered into the atlas: where its pixels are and where they go relative to the pen position on
// the line's top edge.
struct AtlasGlyph {
  SDL_Texture* texture = nullptr;  // none for a glyph without pixels (a space)
  SDL_Rect source{};
  SDL_FPoint uv0{}, uv1{};  // the source in texture coordinates
  int offsetX = 0;
  int offsetY = 0;
  int advance = 0;
};

// Glyphs rendered once with SDL2_ttf (white, so vertex colours tint them) and packed in shelves on a few
// large textures. Text that changes every frame then costs a layout and one geometry call per page, never a
// new texture.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(SDL_Renderer* renderer, int pageSize = 1024);

  // The font must stay open while the atlas holds its glyphs (the font cache keeps fonts for its life).
  const AtlasGlyph& Get(TTF_Font* font, char32_t codepoint);
  int pageCount() const { return pages_.pageCount(); }
  size_t glyphCount() const { return glyphs_.size(); }
  // Drops every glyph; they are rendered again when next asked for.
  void Clear();
  // Counts the clears: textures of glyphs taken before a clear are gone.
  int generation() const { return generation_; }

  // A full atlas starts over rather than grow without end (a long session in every language).
  static constexpr int kMaximumPages = 8;

 private:
  struct Key {
    TTF_Font* font;
    char32_t codepoint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.font) ^
             (static_cast<size_t>(key.codepoint) * 0x9E3779B97F4A7C15ull);
    }
  };
  AtlasGlyph Render(TTF_Font* font, char32_t codepoint);

  AtlasPages pages_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  int generation_ = 0;
};

}  // namespace engine::sdl
