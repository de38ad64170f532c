/*
 * Keeps a measurer that is never null, falling back to the estimate, and pairs each one put in
 * place with a fresh id.
 */
#include "engine/ui/TextMeasuring.h"

#include <atomic>

#include "engine/ui/EstimatedTextMeasurer.h"

namespace engine::ui {
namespace {

long long NextId() {
  // One counter serves all instances, so measurers of two worlds never share an id; the first id
  // handed out is 1.
  static std::atomic<long long> next{0};
  return ++next;
}

}  // namespace

TextMeasuring::TextMeasuring() : measurer_(std::make_unique<EstimatedTextMeasurer>()), id_(NextId()) {}

TextMeasuring::TextMeasuring(World&) : TextMeasuring() {}

TextMeasuring& TextMeasuring::Current() {
  if (World::HasCurrent()) return Of(World::Current());
  static TextMeasuring estimate;
  return estimate;
}

void TextMeasuring::Install(std::unique_ptr<TextMeasurer> measurer) {
  measurer_ = measurer ? std::move(measurer) : std::make_unique<EstimatedTextMeasurer>();
  id_ = NextId();
}

}  // namespace engine::ui
