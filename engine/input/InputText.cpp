/*
 * Text helpers for comparing names without regard to case, matching wildcards, splitting lists and
 * reading a number or a name with parameters. Split returns views into the caller's text, which
 * must outlive them, while ParseNameAndParameters copies its pieces into owned strings. The
 * parsers report malformed text by throwing std::invalid_argument; the comparisons just return
 * false.
 */
#include "engine/input/InputText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine::input_text {
namespace {

// std::tolower is undefined for a negative value, which a byte above 127 is wherever char is
// signed, hence the cast.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string_view StripBraces(std::string_view id) {
  if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
  return id;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text) {
  // Iterative wildcard match with one back-track point: linear in practice, no recursion.
  size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    // Tested before the literal comparison, so a '*' in the pattern stays a wildcard even when the
    // text holds a '*' here.
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
      ++p;
      ++t;
    } else if (starP != std::string_view::npos) {
      // The last star takes one more character and matching resumes just after it. For "*ab" on
      // "aab", 'b' fails against the second 'a', so starT becomes 1 and "ab" then matches from
      // there.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Gives one part more than there are separators: "a,,b" yields "a", "" and "b", and empty text
// yields one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

NameAndParameters ParseNameAndParameters(std::string_view text) {
  text = Trim(text);
  NameAndParameters result;
  size_t open = text.find('(');
  if (open == std::string_view::npos) {
    if (text.find(')') != std::string_view::npos) throw std::invalid_argument("unexpected ')'");
    result.name = std::string(text);
    return result;
  }
  // The '(' found above proves the text is not empty, so back() is valid. With ')' last, the
  // length taken below cannot wrap: "Tap()" gives 5 - 3 - 2 = 0.
  if (text.back() != ')') throw std::invalid_argument("missing ')' at the end");
  result.name = std::string(Trim(text.substr(0, open)));
  std::string_view inner = Trim(text.substr(open + 1, text.size() - open - 2));
  if (inner.empty()) return result;
  for (std::string_view item : Split(inner, ',')) {
    size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
      throw std::invalid_argument("parameter \"" + std::string(Trim(item)) + "\" has no '='");
    }
    std::string key(Trim(item.substr(0, equals)));
    std::string value(Trim(item.substr(equals + 1)));
    if (key.empty()) throw std::invalid_argument("a parameter has no name");
    // A repeated key keeps its last value.
    result.parameters[key] = value;
  }
  return result;
}

float ParseFloat(std::string_view text) {
  text = Trim(text);
  float value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars accepts no leading plus sign.
  if (!text.empty() && *begin == '+') ++begin;
  auto [ptr, error] = std::from_chars(begin, end, value);
  // The ptr check rejects trailing text, as in "0.5s"; isfinite rejects "inf" and "nan", which
  // from_chars parses.
  if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value)) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
  }
  return value;
}

bool IdEquals(std::string_view a, std::string_view b) {
  a = StripBraces(a);
  b = StripBraces(b);
  // An empty id, or "{}", equals nothing, not even another empty one.
  return !a.empty() && EqualsIgnoreCase(a, b);
}

}  // namespace engine::input_text
