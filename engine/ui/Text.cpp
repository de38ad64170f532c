/*
 * Gathers a label's fields into a layout request, has FitText lay it out and keeps the last
 * result. Resolve compares the inputs with the stored key and lays out again when one differs.
 * There is a single slot, so asking for two pixel scales in turn lays out each time.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasuring.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::vector<TextRun> Text::Runs() const {
  if (richText) return ParseRichText(text);
  if (text.empty()) return {};
  TextRun run;
  run.text = text;
  return {run};
}

std::string Text::VisibleText() const {
  return richText ? StripRichText(text) : text;
}

size_t Text::characterCount() const {
  return Utf8Length(VisibleText());
}

float Text::PixelScale() const {
  const RectTransform* rect = RectTransform::Of(gameObject());
  if (!rect) return 1;
  const float height = rect->rect().height;
  const auto corners = rect->ScreenCorners();
  const float screenHeight = (corners[1] - corners[0]).Length();
  // A box 50 units high that covers 100 pixels gives 2; a collapsed one falls back to 1.
  return height != 0 && screenHeight > 0 ? screenHeight / height : 1;
}

const ResolvedText& Text::Resolve() const {
  return Resolve(PixelScale());
}

const ResolvedText& Text::Resolve(float pixelScale) const {
  TextMeasuring& measuring = TextMeasuring::Current();
  const RectTransform* rect = RectTransform::Of(gameObject());
  // A new field that affects layout must go both here and into the request below, or stale lines
  // are returned.
  ResolvedKey key{.text = text,
                  .font = font,
                  .fontSize = fontSize,
                  .minFontSize = minFontSize,
                  .wrap = wrap,
                  .overflow = overflow,
                  .richText = richText,
                  .lineSpacing = lineSpacing,
                  .box = rect ? rect->size() : Vector2{},
                  .pixelScale = pixelScale,
                  .measurer = measuring.id()};
  // The reference is to the cached member, so a later Resolve may overwrite what it shows.
  if (key == resolvedKey_) return resolved_;
  TextFitRequest request;
  request.runs = Runs();
  request.font = font;
  request.fontSize = fontSize;
  request.minFontSize = minFontSize;
  request.wrap = wrap;
  request.overflow = overflow;
  request.lineSpacing = lineSpacing;
  request.box = key.box;
  request.pixelScale = pixelScale;
  resolved_ = FitText(request, measuring.measurer());
  resolvedKey_ = std::move(key);
  return resolved_;
}

}  // namespace engine::ui
