/*
 * Draws text requests as textured quads and keeps the placed quads between frames. Draw asks Find
 * for the label, which either returns a cached one or has Build lay the text out, with this class
 * serving as the layout's GlyphSource. Requests with an owner keep one entry per owner, while the
 * others are stored by their content key. Cached quads point into the atlas, so both maps are
 * dropped whenever the atlas generation changes. EndFrame advances the frame count on which
 * eviction depends.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <array>

#include "engine/backend/sdl/ColorConvert.h"

namespace engine::sdl {

// An empty parser is replaced by PlainRuns, so RunsOf can call parser_ without a check; calling an
// empty std::function would throw.
TextRenderer::TextRenderer(FontCache& fonts, GlyphAtlas& atlas, GeometryBatch& batch, RunParser parser)
    : fonts_(fonts),
      atlas_(atlas),
      batch_(batch),
      parser_(parser ? std::move(parser) : RunParser(PlainRuns)),
      atlasGeneration_(atlas.generation()) {}

// Ready-made runs win over the text, and then richText is not consulted.
std::vector<StyledRun> TextRenderer::RunsOf(const TextDrawRequest& request) const {
  if (!request.runs.empty()) return request.runs;
  return request.richText ? parser_(request.text) : PlainRuns(request.text);
}

Typeface TextRenderer::FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) {
  return fonts_.FaceFor(preferred, codepoint, pixelSize);
}

// Reads the advance from the atlas entry of the font without outline, the same entry that Build
// uses for a glyph's fill. Measuring therefore goes through the atlas as well, not only drawing.
int TextRenderer::Advance(Typeface typeface, int pixelSize, char32_t codepoint) {
  return atlas_.Get(fonts_.Get(typeface, pixelSize), codepoint).advance;
}

int TextRenderer::Kerning(Typeface typeface, int pixelSize, char32_t previous, char32_t codepoint) {
  return TTF_GetFontKerningSizeGlyphs32(fonts_.Get(typeface, pixelSize), previous, codepoint);
}

int TextRenderer::Ascent(Typeface typeface, int pixelSize) {
  return TTF_FontAscent(fonts_.Get(typeface, pixelSize));
}

int TextRenderer::LineSkip(Typeface typeface, int pixelSize) {
  return TTF_FontLineSkip(fonts_.Get(typeface, pixelSize));
}

// Joins the raw bytes of the style values with the text and the runs. The result is a byte string
// that may hold zero bytes, so it suits comparing and hashing, not printing. Any new request field
// that affects the quads must be added here, or a changed label would keep its old look. The tint
// passed to Draw is left out on purpose of the key, as it is applied to finished quads.
std::string TextRenderer::KeyOf(const TextDrawRequest& request) {
  const TextLayoutStyle& style = request.style;
  const Color& color = style.color;
  const Color& outline = request.outlineColor;
  const std::array<float, 20> shape = {static_cast<float>(style.typeface),
                                       static_cast<float>(style.pixelSize),
                                       style.runSizeScale,
                                       request.richText ? 1.0f : 0.0f,
                                       static_cast<float>(style.horizontal),
                                       static_cast<float>(style.vertical),
                                       style.wrap ? 1.0f : 0.0f,
                                       style.lineSpacing,
                                       request.boxWidth,
                                       request.boxHeight,
                                       static_cast<float>(request.outlineWidth),
                                       color.r,
                                       color.g,
                                       color.b,
                                       color.a,
                                       outline.r,
                                       outline.g,
                                       outline.b,
                                       outline.a};
  std::string key(reinterpret_cast<const char*>(shape.data()), sizeof(float) * shape.size());
  key.append(request.text);
  for (const StyledRun& run : request.runs) {
    // The flag in front of the colour tells a run without a colour from one whose colour is
    // explicitly clear.
    const Color runColor = run.color.value_or(Color::Clear());
    const std::array<float, 7> style = {run.color ? 1.0f : 0.0f,
                                        runColor.r,
                                        runColor.g,
                                        runColor.b,
                                        runColor.a,
                                        run.bold ? 1.0f : 0.0f,
                                        static_cast<float>(run.size.value_or(0))};
    key.append(reinterpret_cast<const char*>(style.data()), sizeof(float) * style.size());
    // The length in front keeps run borders apart: "ab" and "c" give 2:ab and 1:c, while "a" and
    // "bc" give 1:a and 2:bc.
    key.append(std::to_string(run.text.size())).append(":").append(run.text);
  }
  return key;
}

TextLayout TextRenderer::Measure(const TextDrawRequest& request) {
  return LayOutText(RunsOf(request), request.style, request.boxWidth, request.boxHeight, *this);
}

void TextRenderer::AddGlyphQuad(Label& label, TTF_Font* font, const PlacedGlyph& placed, SDL_Color color) {
  const AtlasGlyph& glyph = atlas_.Get(font, placed.codepoint);
  // An entry without a texture has nothing to draw, so it adds no quad, though its advance has
  // already counted in the layout.
  if (glyph.texture == nullptr) return;
  const SDL_FRect target{placed.penX + static_cast<float>(glyph.offsetX),
                         placed.top + static_cast<float>(glyph.offsetY), static_cast<float>(glyph.source.w),
                         static_cast<float>(glyph.source.h)};
  label.quads.push_back(Quad{glyph.texture, target, glyph.uv0, glyph.uv1, color});
}

// Replaces the label's quads but leaves its key and lastFrame to Find. The layout is measured
// without the outline, so an outline does not move the text.
void TextRenderer::Build(const TextDrawRequest& request, Label& label) {
  ++layouts_;
  label.quads.clear();
  const TextLayout layout = Measure(request);
  // All outlines go in before the first fill, so a glyph's outline cannot cover the fill of its
  // neighbour.
  if (request.outlineWidth > 0) {
    const SDL_Color outlineColor = ToSdlColor(request.outlineColor);
    for (const PlacedGlyph& placed : layout.glyphs) {
      SDL_Color color = outlineColor;
      // A run's transparency fades its outline too: an outline alpha of 200 with a run alpha of
      // 0.5 gives 100.
      color.a = static_cast<Uint8>(color.a * Clamp01(placed.color.a) + 0.5f);
      AddGlyphQuad(label, fonts_.Get(placed.typeface, placed.pixelSize, request.outlineWidth), placed, color);
    }
  }
  for (const PlacedGlyph& placed : layout.glyphs) {
    AddGlyphQuad(label, fonts_.Get(placed.typeface, placed.pixelSize), placed, ToSdlColor(placed.color));
  }
}

// Returns a label whose quads match the request. The reference points into one of the maps, so it
// holds only until that entry is erased.
TextRenderer::Label& TextRenderer::Find(const TextDrawRequest& request) {
  // The atlas may have started over since the last call, which leaves the texture coordinates of
  // every stored quad out of date.
  if (atlas_.generation() != atlasGeneration_) {
    cache_.clear();
    owned_.clear();
    atlasGeneration_ = atlas_.generation();
  }
  std::string key = KeyOf(request);
  Label* label = nullptr;
  if (request.owner != nullptr) {
    label = &owned_[request.owner];
    // A new entry has lastFrame 0, and Find stores at least 1 before building, so a value above 0
    // means that the label has been built.
    if (label->key == key && label->lastFrame > 0) return *label;
    label->key = std::move(key);
  } else {
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    label = &cache_[std::move(key)];
  }
  label->lastFrame = frame_ + 1;
  Build(request, *label);
  if (atlas_.generation() != atlasGeneration_) {
    // The atlas filled up and started over while this label was built: its first glyphs are gone.
    atlasGeneration_ = atlas_.generation();
    // Clearing the maps destroys the entry that label points to, so its key is moved out first.
    // The content key was already moved into the map, which is why KeyOf runs again for a request
    // without an owner.
    Label rebuilt = std::move(*label);
    cache_.clear();
    owned_.clear();
    Label& fresh = request.owner != nullptr ? owned_[request.owner] : cache_[KeyOf(request)];
    fresh.key = std::move(rebuilt.key);
    fresh.lastFrame = frame_ + 1;
    Build(request, fresh);
    return fresh;
  }
  return *label;
}

void TextRenderer::Draw(const TextDrawRequest& request, const Affine2D& boxToScreen, Color multiply) {
  if ((request.text.empty() && request.runs.empty()) || multiply.a <= 0) return;
  Label& label = Find(request);
  // Find returns a hit without touching its lastFrame, so it is renewed here; otherwise a label
  // drawn every frame would still go stale. A call that returned early for zero alpha does not
  // renew it.
  label.lastFrame = frame_ + 1;
  for (const Quad& quad : label.quads) {
    // Scales a channel and rounds to the nearest value: 255 by 0.5 gives 128. Factors are clamped
    // to 0 to 1, so a tint can darken but not brighten.
    const auto scaled = [](Uint8 channel, float by) {
      return static_cast<Uint8>(static_cast<float>(channel) * Clamp01(by) + 0.5f);
    };
    const SDL_Color color{scaled(quad.color.r, multiply.r), scaled(quad.color.g, multiply.g),
                          scaled(quad.color.b, multiply.b), scaled(quad.color.a, multiply.a)};
    if (color.a == 0) continue;
    const SDL_FRect& r = quad.target;
    // Points and texture coordinates run in the same order, top left, top right, bottom right,
    // bottom left, and must stay paired.
    batch_.AddQuad(
        quad.texture,
        {boxToScreen.Apply(r.x, r.y), boxToScreen.Apply(r.x + r.w, r.y),
         boxToScreen.Apply(r.x + r.w, r.y + r.h), boxToScreen.Apply(r.x, r.y + r.h)},
        {quad.uv0, SDL_FPoint{quad.uv1.x, quad.uv0.y}, quad.uv1, SDL_FPoint{quad.uv0.x, quad.uv1.y}}, color);
  }
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Sweeps only every 30th frame, so a label can outlive kFramesKept a little. One last drawn
  // while frame_ was 0 has lastFrame 1: the sweep at 120 sees an age of 119 and keeps it, and the
  // sweep at 150 removes it.
  if (frame_ % 30 != 0) return;
  const auto stale = [this](const auto& entry) { return frame_ - entry.second.lastFrame > kFramesKept; };
  std::erase_if(cache_, stale);
  std::erase_if(owned_, stale);
}

}  // namespace engine::sdl
