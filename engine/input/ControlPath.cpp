/*
 * Parses the text of a control path once and then tests controls against the parsed pieces. Parse
 * fills either usage_ or components_, and Matches picks its test by which one is set. A path that
 * was never parsed, or was parsed from empty text, has no pieces and is turned away first.
 */
#include "engine/input/ControlPath.h"

#include <stdexcept>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

bool NameMatches(const std::vector<std::string>& pattern, std::string_view path) {
  std::vector<std::string_view> parts = input_text::Split(path, '/');
  if (parts.size() != pattern.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!input_text::GlobMatchIgnoreCase(pattern[i], parts[i])) return false;
  }
  return true;
}

}  // namespace

ControlPath ControlPath::Parse(std::string_view text) {
  ControlPath path;
  path.text_ = std::string(text);
  if (text.empty()) return path;
  // This always throws, so the code after each check may rely on it, as rest.front() does on rest
  // not being empty.
  auto fail = [&](const std::string& why) {
    throw std::invalid_argument("control path \"" + std::string(text) + "\": " + why);
  };

  std::string_view rest;
  if (text.front() == '<') {
    size_t close = text.find('>');
    if (close == std::string_view::npos) fail("missing '>' after the device layout");
    path.layout_ = std::string(text.substr(1, close - 1));
    if (path.layout_.empty()) fail("the device layout between '<' and '>' is empty");
    rest = text.substr(close + 1);
  } else if (text.front() == '*') {
    rest = text.substr(1);
  } else {
    fail("a path starts with a device layout such as <Mouse>, or with * for any device");
  }
  if (rest.empty()) fail("it names a device but no control");
  if (rest.front() != '/') fail("expected '/' after the device");
  rest.remove_prefix(1);

  if (!rest.empty() && rest.front() == '{') {
    // A lone "{" fails here because its last character is not '}', which keeps rest.size() - 2
    // from wrapping below zero.
    if (rest.back() != '}') fail("missing '}' after the usage");
    path.usage_ = std::string(rest.substr(1, rest.size() - 2));
    if (path.usage_.empty()) fail("the usage between '{' and '}' is empty");
    if (path.usage_.find_first_of("{}/<>") != std::string::npos)
      fail("a usage stands alone after the device");
    return path;
  }
  for (std::string_view component : input_text::Split(rest, '/')) {
    if (component.empty()) fail("empty control name");
    if (component.find_first_of("{}<>") != std::string_view::npos) {
      fail("unexpected character in the control name \"" + std::string(component) + "\"");
    }
    path.components_.emplace_back(component);
  }
  return path;
}

bool ControlPath::Matches(const InputDevice& device, const InputControl& control) const {
  if (empty()) return false;
  if (!layout_.empty() && !device.IsOfLayout(layout_)) return false;
  if (!usage_.empty()) {
    for (const auto& usage : control.usages) {
      if (input_text::EqualsIgnoreCase(usage, usage_)) return true;
    }
    return false;
  }
  // An alias replaces the whole path of the control, so it is compared segment by segment in the
  // same way.
  if (NameMatches(components_, control.path)) return true;
  for (const auto& alias : control.aliases) {
    if (NameMatches(components_, alias)) return true;
  }
  return false;
}

}  // namespace engine
