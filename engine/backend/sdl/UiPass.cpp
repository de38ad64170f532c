/*
 * Paints UI canvases in list order by turning each item's screen corners into a transform from the
 * unit square and handing it to the image or text path. Draw fades each item by its group alpha
 * and sets its clip before choosing the path. Both paths read the material's look and paint
 * through PaintWithLook, which calls back with an alpha to apply. The current clip is remembered
 * in clip_ and must match the renderer's, so changes during a pass go through UseClip.
 */
#include "engine/backend/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontNames.h"
#include "engine/backend/sdl/LabelRuns.h"
#include "engine/backend/sdl/PaintedItem.h"
#include "engine/render/GroupAlpha.h"
#include "engine/render/MaterialLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

// Multiplies channel by channel without clamping, so factors above 1 carry through.
Color Times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Reads the anchor as a 3 by 3 grid counted row by row from the top left: 5 gives column 2 and row
// 1, which is right and middle. The order of the anchor's values must keep to this.
std::pair<HorizontalAlign, VerticalAlign> AlignmentOf(ui::TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  constexpr HorizontalAlign horizontal[3] = {HorizontalAlign::Left, HorizontalAlign::Center,
                                             HorizontalAlign::Right};
  constexpr VerticalAlign vertical[3] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
  return {horizontal[index % 3], vertical[std::clamp(index / 3, 0, 2)]};
}

// Maps all four corners, since on a turned quad any of them can be the outermost.
SDL_Rect BoundsOfQuad(const Affine2D& unitToScreen, PixelSize output) {
  const SDL_FPoint corners[4] = {unitToScreen.Apply(0, 0), unitToScreen.Apply(1, 0), unitToScreen.Apply(1, 1),
                                 unitToScreen.Apply(0, 1)};
  return BoundsOf(corners, output.width, output.height);
}

}  // namespace

UiPass::UiPass(SpriteCache& sprites, TextRenderer& text, QuadPainter& painter, EffectCompositor& effects,
               SDL_Renderer* renderer)
    : sprites_(sprites), text_(text), painter_(painter), effects_(effects), renderer_(renderer) {}

// Flips y, as items count up from the bottom: on an output 1080 high, a corner at y 1000 lands at
// 80. The result's first pair of values is the top edge, the second the left edge downwards, and
// the last the top left corner. The bottom right corner is not read, so the quad is taken to be a
// parallelogram.
Affine2D UiPass::UnitToScreen(const ui::UiDrawItem& item, PixelSize output) {
  const float height = static_cast<float>(output.height);
  // Corners come bottom left, top left, top right, bottom right, counted from the bottom of the screen.
  const SDL_FPoint bottomLeft{item.corners[0].x, height - item.corners[0].y};
  const SDL_FPoint topLeft{item.corners[1].x, height - item.corners[1].y};
  const SDL_FPoint topRight{item.corners[2].x, height - item.corners[2].y};
  return Affine2D{topRight.x - topLeft.x,
                  topRight.y - topLeft.y,
                  bottomLeft.x - topLeft.x,
                  bottomLeft.y - topLeft.y,
                  topLeft.x,
                  topLeft.y};
}

// Rounds outwards so that partly covered pixels stay visible: edges at 10.4 and 20.2 become 10 and
// 21, a width of 11. The flip makes yMax the top edge. An inverted rectangle gets size 0 rather
// than a negative one.
SDL_Rect UiPass::ClipRect(const ui::UiRect& clip, PixelSize output) {
  const int left = static_cast<int>(std::floor(clip.xMin()));
  const int right = static_cast<int>(std::ceil(clip.xMax()));
  const int top = static_cast<int>(std::floor(static_cast<float>(output.height) - clip.yMax()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(output.height) - clip.yMin()));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Looks only at materials and stops at the first that needs a layer. Alpha and clipping are
// ignored, so an item that ends up invisible can still make this true.
bool UiPass::WantsEffects(const std::vector<ui::UiCanvasDraw>& canvases) {
  for (const auto& canvas : canvases) {
    for (const auto& item : canvas.items) {
      if (item.graphic != nullptr && item.graphic->material &&
          NeedsLayer(LookOf(item.graphic->material.get()))) {
        return true;
      }
    }
  }
  return false;
}

void UiPass::UseClip(const std::optional<SDL_Rect>& clip) {
  const bool same =
      clip.has_value() == clip_.has_value() &&
      (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w && clip->h == clip_->h));
  // Neighbouring items often share a clip, and returning here lets their quads stay in one batch.
  if (same) return;
  // Quads already waiting belong to the old clip, so they must be drawn before the renderer's clip
  // changes.
  painter_.batch().Flush();
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
  clip_ = clip;
}

void UiPass::DrawImage(const ui::Image& image, const ui::UiDrawItem& item, PixelSize output) {
  Affine2D unitToScreen = UnitToScreen(item, output);
  // The lengths of the transformed edges give the size in pixels even when the item is turned.
  // Anything under half a pixel either way is skipped, which also keeps the aspect division below
  // away from zero.
  float pixelWidth = Length(unitToScreen.a, unitToScreen.b);
  float pixelHeight = Length(unitToScreen.c, unitToScreen.d);
  if (pixelWidth < 0.5f || pixelHeight < 0.5f) return;

  // Stays null for an image without a sprite, which is then painted in plain colour.
  SDL_Texture* texture = nullptr;
  UvRect region;
  if (!image.sprite.empty()) {
    if (image.preserveAspect) {
      // The sprite at its own aspect, as large as fits, centred in the rectangle.
      const float aspect = sprites_.Aspect(image.sprite);
      const float boxAspect = pixelWidth / pixelHeight;
      // Both factors are parts of the rectangle. A sprite of aspect 2 in a square box gets width 1
      // and height 0.5, and is moved down by 0.25 to the middle.
      const float width = aspect >= boxAspect ? 1.0f : aspect / boxAspect;
      const float height = aspect >= boxAspect ? boxAspect / aspect : 1.0f;
      unitToScreen = unitToScreen * Affine2D{width, 0, 0, height, (1 - width) / 2, (1 - height) / 2};
      pixelWidth *= width;
      pixelHeight *= height;
    }
    // The size asked for is the one after the aspect fit, so it matches what is drawn. Without a
    // raster the image is left out of this pass.
    auto raster = sprites_.Get(image.sprite, pixelWidth, pixelHeight);
    if (!raster) return;
    texture = raster->texture;
    region = raster->region;
  }
  const MaterialLook look = LookOf(image.material.get());
  const Color color = Times(item.color, look.tint);
  std::vector<UnitTriangle> triangles;
  if (image.type == ui::ImageType::Filled) {
    const ui::FillSettings fill = image.fill();
    if (fill.amount <= 0) return;
    // Fill triangles count up from the bottom; the unit square counts down.
    for (const ui::FillTriangle& triangle : ui::FillTriangles(fill)) {
      triangles.push_back({Vector2(triangle[0].x, 1 - triangle[0].y),
                           Vector2(triangle[1].x, 1 - triangle[1].y),
                           Vector2(triangle[2].x, 1 - triangle[2].y)});
    }
    // This return is needed: the paint step below takes an empty list to mean an ordinary quad, so
    // a fill without triangles would otherwise show the whole image.
    if (triangles.empty()) return;
  }
  const std::optional<SDL_Rect> clip = clip_;
  const bool scrolls = look.textureOffset.x != 0 || look.textureOffset.y != 0;
  PaintWithLook(effects_, look, static_cast<float>(output.height), BoundsOfQuad(unitToScreen, output), clip,
                [&](float alpha) {
                  // Fades a copy, so the captured colour stays as it was for any further call.
                  Color faded = color;
                  faded.a *= alpha;
                  // Fill triangles come first, so a filled image does not scroll even if its look
                  // has a texture offset.
                  if (!triangles.empty()) {
                    painter_.Triangles(texture, unitToScreen, triangles, region, faded);
                  } else if (scrolls && texture != nullptr) {
                    painter_.ScrollingQuad(texture, region, unitToScreen, look.textureOffset, faded);
                  } else {
                    painter_.Quad(texture, unitToScreen, region, faded);
                  }
                });
}

void UiPass::DrawText(const ui::Text& label, const ui::UiDrawItem& item, PixelSize output) {
  if (label.text.empty()) return;
  const Affine2D unitToScreen = UnitToScreen(item, output);
  const float boxWidth = Length(unitToScreen.a, unitToScreen.b);
  const float boxHeight = Length(unitToScreen.c, unitToScreen.d);
  // Also protects the divisions by boxWidth and boxHeight further down.
  if (boxWidth < 0.5f || boxHeight < 0.5f) return;

  // The label has broken and sized its lines with the backend's font metrics; they are drawn as they stand.
  const ui::ResolvedText& resolved = label.Resolve(item.pixelScale);
  if (resolved.lines.empty()) return;
  TextDrawRequest request;
  // Ties the stored layout to this label, so a change of text replaces its entry instead of adding
  // another.
  request.owner = &label;
  request.runs = LabelRuns(resolved);
  request.boxWidth = boxWidth;
  request.boxHeight = boxHeight;
  request.style.typeface = TypefaceForFont(label.font);
  // A font size of 20 at a pixel scale of 1.5 gives 30 pixels, and never less than 1. Run sizes
  // are in the label's units and get the same factor through runSizeScale.
  request.style.pixelSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(resolved.fontSize) * item.pixelScale)));
  request.style.runSizeScale = item.pixelScale;
  request.style.color = label.color;
  const auto [horizontal, vertical] = AlignmentOf(label.alignment);
  request.style.horizontal = horizontal;
  request.style.vertical = vertical;
  // Wrapping again could break a line that comes out slightly wider than the box after rounding.
  request.style.wrap = false;
  request.style.lineSpacing = label.lineSpacing;
  if (label.outlineWidth > 0) {
    // A thin outline on a small scale would round to 0, which means no outline, so it is kept at 1
    // pixel or more.
    request.outlineWidth = std::max(1, static_cast<int>(std::lround(label.outlineWidth * item.pixelScale)));
    request.outlineColor = label.outlineColor;
  }
  // Box pixels are first brought to the unit square, then to the screen: in a box 200 wide, x = 50
  // becomes 0.25 of the top edge.
  const Affine2D boxToScreen = unitToScreen * Affine2D::Scaling(1 / boxWidth, 1 / boxHeight);
  const MaterialLook look = LookOf(label.material.get());
  // The item's colour and the tint go in at draw time and not into the request, so a fade or tint
  // does not cause a new layout. The label's own colour is part of the style and does.
  const Color multiply = Times(item.color, look.tint);
  const std::optional<SDL_Rect> clip = clip_;
  PaintWithLook(effects_, look, static_cast<float>(output.height), BoundsOfQuad(unitToScreen, output), clip,
                [&](float alpha) {
                  Color faded = multiply;
                  faded.a *= alpha;
                  text_.Draw(request, boxToScreen, faded);
                });
}

void UiPass::Draw(const std::vector<ui::UiCanvasDraw>& canvases, PixelSize output) {
  // Sets the remembered clip and the renderer's to none together. UseClip skips a clip equal to
  // the remembered one, so a leftover from elsewhere would otherwise go unnoticed.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const auto& canvas : canvases) {
    for (const auto& item : canvas.items) {
      if (item.graphic == nullptr) continue;
      // Animators fade whole windows through the group alpha of their objects.
      ui::UiDrawItem faded = item;
      // The fade is put on a copy, as the draw list is const. Items faded to nothing are dropped
      // before their clip is set, which avoids a needless flush.
      faded.color.a *= GroupAlpha::Of(item.graphic->gameObject());
      if (faded.color.a <= 0) continue;
      UseClip(item.clip ? std::optional<SDL_Rect>(ClipRect(*item.clip, output)) : std::nullopt);
      // A graphic that is neither an image nor a text draws nothing.
      if (const auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
        DrawImage(*image, faded, output);
      } else if (const auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
        DrawText(*text, faded, output);
      }
    }
  }
  // Leaves the renderer without a clip for whatever draws next. If none was set, this returns
  // without a flush, so quads may still be waiting in the batch.
  UseClip(std::nullopt);
}

}  // namespace engine::sdl
