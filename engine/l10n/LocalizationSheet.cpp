#include "engine/l10n/LocalizationSheet.h"

#include "engine/l10n/TextUtil.h"

namespace engine {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ';';

struct QuotedSpan {
  size_t start;
  size_t length;
};

// Every quoted span of `text`, left to right, not overlapping: a double quote, at least one character of any
// kind (a double quote or a line feed included), then the nearest following double quote.
std::vector<QuotedSpan> FindQuotedSpans(std::string_view text) {
  std::vector<QuotedSpan> spans;
  size_t searchFrom = 0;
  while (true) {
    const size_t open = text.find(kQuote, searchFrom);
    if (open == std::string_view::npos || open + 2 >= text.size()) break;
    const size_t close = text.find(kQuote, open + 2);
    if (close == std::string_view::npos) break;
    spans.push_back({open, close - open + 1});
    searchFrom = close + 1;
  }
  return spans;
}

// A quoted span as it is kept in the text: without its quotes, with its separators and line feeds escaped so
// that splitting the text into rows and cells leaves it whole.
std::string EscapeQuotedSpan(std::string_view span) {
  std::string withoutQuotes = ReplaceAll(span, "\"", "");
  return ReplaceAll(ReplaceAll(withoutQuotes, ";", "[comma]"), "\n", "[newline]");
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(separator, start);
    if (found == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, found - start));
    start = found + 1;
  }
}

std::string ReadCell(std::string_view raw) {
  return ReplaceAll(ReplaceAll(TrimWhitespace(raw), "[comma]", ";"), "[newline]", "\n");
}

}  // namespace

LocalizationSheet LocalizationSheet::Parse(std::string_view source) {
  const std::string unescaped = ReplaceAll(source, "[Newline]", "\n");
  // Each span is rewritten where it stands, in one pass: a sheet of many quoted cells takes no longer than
  // one of plain cells.
  std::string text;
  text.reserve(unescaped.size());
  size_t copiedUpTo = 0;
  for (const QuotedSpan& span : FindQuotedSpans(unescaped)) {
    text.append(unescaped, copiedUpTo, span.start - copiedUpTo);
    text += EscapeQuotedSpan(std::string_view(unescaped).substr(span.start, span.length));
    copiedUpTo = span.start + span.length;
  }
  text.append(unescaped, copiedUpTo);

  LocalizationSheet sheet;
  for (const auto line : Split(text, '\n')) {
    if (line.empty()) continue;
    const auto cells = Split(line, kSeparator);
    if (!sheet.hasHeader_) {
      sheet.hasHeader_ = true;
      for (size_t i = 1; i < cells.size(); ++i) sheet.languages_.emplace_back(TrimWhitespace(cells[i]));
      continue;
    }
    std::vector<std::string> row;
    row.reserve(cells.size());
    for (const auto cell : cells) row.push_back(ReadCell(cell));
    sheet.rows_.push_back(std::move(row));
  }
  return sheet;
}

}  // namespace engine
