/*
 * Turns SDL's physical scancodes into the names that control paths use. Letters, the digit row and
 * the function keys form unbroken scancode ranges, so their names are found by subtracting the
 * range's first code; the remaining keys go through a linear search of a table of pairs. The names
 * are views of string literals, so a returned name stays valid for the life of the program.
 */
#include "engine/backend/sdl/KeyNames.h"

#include <array>
#include <string>
#include <utility>

namespace engine::sdl {

namespace {

// Two codes may share a name: both Enter keys give "enter" and both minus keys give "minus", so a
// name cannot be turned back into one key.
constexpr std::array<std::pair<SDL_Scancode, std::string_view>, 37> kNamedKeys = {{
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_KP_ENTER, "enter"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_ESCAPE, "escape"},
    {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_DELETE, "delete"},
    {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},
    {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_LGUI, "leftMeta"},
    {SDL_SCANCODE_RGUI, "rightMeta"},
    {SDL_SCANCODE_CAPSLOCK, "capsLock"},
    {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},
    {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_COMMA, "comma"},
    {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},
    {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_MINUS, "minus"},
    {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_KP_MINUS, "minus"},
}};

constexpr std::array<std::string_view, 26> kLetters = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                       "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                       "s", "t", "u", "v", "w", "x", "y", "z"};
// SDL counts the digit row from 1 to 9, then 0.
constexpr std::array<std::string_view, 10> kDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr std::array<std::string_view, 12> kFunctionKeys = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                            "f7", "f8", "f9", "f10", "f11", "f12"};

}  // namespace

std::string_view KeyNameForScancode(SDL_Scancode scancode) {
  // The range check keeps the index within the array: SDL_SCANCODE_C lies two past SDL_SCANCODE_A
  // and picks kLetters[2], "c".
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return kLetters[scancode - SDL_SCANCODE_A];
  // SDL_SCANCODE_0 ends this range: it lies nine past SDL_SCANCODE_1 and picks the last entry,
  // "0".
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return kDigits[scancode - SDL_SCANCODE_1];
  // F13 and above have no name here or in the table, so they come back empty.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return kFunctionKeys[scancode - SDL_SCANCODE_F1];
  for (const auto& [code, name] : kNamedKeys) {
    if (code == scancode) return name;
  }
  return {};
}

}  // namespace engine::sdl
