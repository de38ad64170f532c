#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/GlyphSource.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine::sdl {

struct TextDrawRequest {
  // The label being drawn, when it is one: it keeps one layout, replaced as its text or style changes, so a
  // label whose text changes every frame (a counter) does not fill the cache. None: cached by content.
  const void* owner = nullptr;
  std::string_view text;
  bool richText = false;
  // When not empty, drawn as they stand in place of `text` (a label's lines, already broken and sized).
  std::vector<StyledRun> runs;
  TextLayoutStyle style;
  float boxWidth = 0;  // pixels
  float boxHeight = 0;
  int outlineWidth = 0;  // pixels; 0 draws no outline
  Color outlineColor = Color::Black();
};

// Draws labels from the glyph atlas. The placed quads of every label are kept between frames, keyed by
// everything that shapes them, so a label that does not change costs one lookup and its geometry.
class TextRenderer : public GlyphSource {
 public:
  TextRenderer(FontCache& fonts, GlyphAtlas& atlas, GeometryBatch& batch, RunParser parser = PlainRuns);

  // `boxToScreen` maps the box (pixels, y down from its top left) to the output; `multiply` tints and fades
  // the whole label as drawn (a button's state, the groups' alpha) without laying it out again.
  void Draw(const TextDrawRequest& request, const Affine2D& boxToScreen, Color multiply = Color::White());
  // The size the text takes laid out in the request's box.
  TextLayout Measure(const TextDrawRequest& request);

  // Forgets labels not drawn for a while; call once a frame.
  void EndFrame();
  size_t cachedLabelCount() const { return cache_.size() + owned_.size(); }
  // Labels laid out afresh since the counter was last reset (a cache miss each).
  int layoutCount() const { return layouts_; }
  void ResetCounters() { layouts_ = 0; }

  // GlyphSource
  Typeface FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) override;
  int Advance(Typeface typeface, int pixelSize, char32_t codepoint) override;
  int Kerning(Typeface typeface, int pixelSize, char32_t previous, char32_t codepoint) override;
  int Ascent(Typeface typeface, int pixelSize) override;
  int LineSkip(Typeface typeface, int pixelSize) override;

  static constexpr int kFramesKept = 120;

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_FRect target;  // in the box
    SDL_FPoint uv0, uv1;
    SDL_Color color;
  };
  struct Label {
    std::vector<Quad> quads;
    long long lastFrame = 0;
    std::string key;  // what shaped it, for a label kept by its owner
  };

  static std::string KeyOf(const TextDrawRequest& request);
  void Build(const TextDrawRequest& request, Label& label);
  Label& Find(const TextDrawRequest& request);
  void AddGlyphQuad(Label& label, TTF_Font* font, const PlacedGlyph& placed, SDL_Color color);

  std::vector<StyledRun> RunsOf(const TextDrawRequest& request) const;

  FontCache& fonts_;
  GlyphAtlas& atlas_;
  GeometryBatch& batch_;
  RunParser parser_;
  std::unordered_map<std::string, Label> cache_;
  std::unordered_map<const void*, Label> owned_;
  long long frame_ = 0;
  int layouts_ = 0;
  int atlasGeneration_ = 0;
};

}  // namespace engine::sdl
