/*
 * Builds one button control per key name and keeps a ButtonState beside each under the same index.
 * A fed key is looked up by name, then updates its state and its control together, so direct reads
 * and the control agree.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& Keyboard::KeyNames() {
  // Built once, on the first call. The order fixes the order in which controls are added: letters
  // fill places 0 to 25, digits start at 26, "f1" is at 36 and "space" at 48.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (char c = 'a'; c <= 'z'; ++c) list.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) list.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f) list.push_back("f" + std::to_string(f));
    for (const char* name :
         {"space",      "enter",     "tab",        "escape",      "backspace",    "delete",    "insert",
          "home",       "end",       "pageUp",     "pageDown",    "upArrow",      "downArrow", "leftArrow",
          "rightArrow", "leftShift", "rightShift", "leftCtrl",    "rightCtrl",    "leftAlt",   "rightAlt",
          "leftMeta",   "rightMeta", "capsLock",   "backquote",   "quote",        "semicolon", "comma",
          "period",     "slash",     "backslash",  "leftBracket", "rightBracket", "minus",     "equals"}) {
      list.emplace_back(name);
    }
    return list;
  }();
  return names;
}

Keyboard::Keyboard() : InputDevice("Keyboard", {}, "Keyboard") {
  for (const auto& name : KeyNames()) {
    InputControl control{name, {}, {}, ControlKind::Button, {}};
    if (name == "enter") control.usages = {"Submit"};
    if (name == "escape") control.usages = {"Back", "Cancel"};
    AddControl(std::move(control));
  }
  // Sized after the last AddControl, so that any index FindControlIndex finds also fits keys_.
  keys_.resize(controls().size());
}

ButtonState Keyboard::key(std::string_view name) const {
  int index = FindControlIndex(name);
  // Returned by value, since an unknown name has no stored state to refer to.
  return index < 0 ? ButtonState{} : keys_[index];
}

bool Keyboard::FeedKey(std::string_view name, bool down) {
  if (!CheckConnected("a key")) return false;
  int index = FindControlIndex(name);
  if (index < 0) {
    Log::Warning("input: the keyboard has no key \"" + std::string(name) + "\"; ignored");
    return false;
  }
  keys_[index].Set(down);
  SetControl(index, InputValue::OfBool(down));
  return true;
}

void Keyboard::ClearFrameEdges() {
  for (auto& key : keys_) key.ClearEdges();
}

void Keyboard::ResetState() {
  for (auto& key : keys_) key = {};
}

}  // namespace engine
