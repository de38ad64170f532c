#include "engine/ui/Text.h"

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

}  // namespace engine::ui
