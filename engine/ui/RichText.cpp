/*
 * Splits marked-up text into styled runs in a single pass. At each '<' a tag reader either
 * recognises a whole tag or declines, and then the character is plain text. Recognised tags change
 * a stack of open tags, from which the current style is rebuilt; text gathered so far is flushed
 * before the style changes. Stripping the tags reuses the same parser, so both agree on what
 * counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine::ui {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct OpenTag {
  TagKind kind;
  Color color;
  int size = 0;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view value) {
  // A lone quote mark would match itself as both ends, hence the minimum length of 2. Unmatched
  // quotes stay in the value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  Color color;
};

// Names must be lower case, since only the looked-up text is lowered before the exact comparison.
constexpr std::array<NamedColor, 16> kNamedColors{{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"clear", {0, 0, 0, 0}},
}};

// A tag found at the start of `text` (which begins with '<'): its length and what it does.
struct Tag {
  size_t length = 0;
  bool closing = false;
  OpenTag open{};
};

// Expects text to begin with '<'. Returns nothing for anything it does not fully understand, and
// the caller then shows the '<' as written.
std::optional<Tag> ReadTag(std::string_view text) {
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(1, end - 1);
  Tag tag;
  tag.length = end + 1;
  if (!inside.empty() && inside.front() == '/') {
    tag.closing = true;
    inside.remove_prefix(1);
  }
  const size_t equals = inside.find('=');
  // Without '=' the position is npos, and substr then takes the whole name. Spaces are not
  // trimmed, so "< b >" is not a tag.
  const std::string name = Lower(inside.substr(0, equals));
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view() : Unquote(inside.substr(equals + 1));
  if (tag.closing && equals != std::string_view::npos) return std::nullopt;
  if (name == "b" || name == "i") {
    if (equals != std::string_view::npos) return std::nullopt;
    tag.open.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    return tag;
  }
  if (name == "color") {
    tag.open.kind = TagKind::Color;
    if (tag.closing) return tag;
    auto color = ParseHtmlColor(value);
    if (!color) return std::nullopt;
    tag.open.color = *color;
    return tag;
  }
  if (name == "size") {
    tag.open.kind = TagKind::Size;
    if (tag.closing) return tag;
    int size = 0;
    const auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be a positive number that fits an int: "12px" stops early, "-5" is
    // not positive, and an empty or too large value sets the error.
    if (error != std::errc() || ptr != value.data() + value.size() || size <= 0) return std::nullopt;
    tag.open.size = size;
    return tag;
  }
  return std::nullopt;
}

// Goes from the outermost tag to the innermost, so the inner colour or size wins, and once it is
// closed the outer one applies again: in <color=red>a<color=blue>b</color>c the c is red.
TextRun StyleOf(const std::vector<OpenTag>& open) {
  TextRun style;
  for (const OpenTag& tag : open) {
    switch (tag.kind) {
      case TagKind::Color:
        style.color = tag.color;
        break;
      case TagKind::Bold:
        style.bold = true;
        break;
      case TagKind::Italic:
        style.italic = true;
        break;
      case TagKind::Size:
        style.size = tag.size;
        break;
    }
  }
  return style;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Without '#' the text can only be a colour name; bare hex digits are not accepted.
  if (text.front() != '#') {
    const std::string name = Lower(text);
    for (const auto& named : kNamedColors) {
      if (name == named.name) return named.color;
    }
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  for (char c : digits) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  // Alpha starts at 1 and stays there for the forms with 3 or 6 digits. A short digit times 17
  // repeats itself, so 8 becomes 0x88 = 136 and F becomes 255.
  std::array<float, 4> channels{1, 1, 1, 1};
  if (digits.size() == 3 || digits.size() == 4) {
    for (size_t i = 0; i < digits.size(); ++i)
      channels[i] = static_cast<float>(HexDigit(digits[i]) * 17) / 255.0f;
  } else if (digits.size() == 6 || digits.size() == 8) {
    for (size_t i = 0; i < digits.size() / 2; ++i) {
      channels[i] = static_cast<float>(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1])) / 255.0f;
    }
  } else {
    return std::nullopt;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<OpenTag> open;
  TextRun current;
  auto flush = [&] {
    if (current.text.empty()) return;
    // Tags that leave the style as it was do not split the text: "a<b></b>b" comes out as the
    // single run "ab".
    if (!runs.empty() && SameStyle(runs.back(), current)) {
      runs.back().text += current.text;
    } else {
      runs.push_back(current);
    }
    current.text.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (auto tag = ReadTag(text.substr(i))) {
        bool applied = true;
        if (tag->closing) {
          // Closes the latest open tag of its kind; one that closes nothing is shown as written.
          auto it = std::find_if(open.rbegin(), open.rend(),
                                 [&](const OpenTag& o) { return o.kind == tag->open.kind; });
          if (it == open.rend()) {
            applied = false;
          } else {
            // Has to come before current is replaced below, or the text gathered so far would move
            // into the new style.
            flush();
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // element itself. Tags opened after it stay open: in <b>x<i>y</b>z the z is still
            // italic.
            open.erase(std::next(it).base());
          }
        } else {
          flush();
          open.push_back(tag->open);
        }
        if (applied) {
          TextRun style = StyleOf(open);
          style.text = std::move(current.text);
          current = std::move(style);
          // Skips the whole tag; without the continue, the character after it would be added
          // unread, even if it began another tag.
          i += tag->length;
          continue;
        }
      }
    }
    // Also reached by a '<' that starts no usable tag. Only that one character is taken, so a real
    // tag right behind it is still found: "<b<i>" gives the text "<b" and then opens italic.
    current.text += text[i];
    ++i;
  }
  // The last run has no tag after it to flush it.
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace engine::ui
