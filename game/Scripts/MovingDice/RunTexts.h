#pragma once

#include <string>

// Texts the run controller shows from localization keys.
namespace RunTexts {

// The key's text in the player's language; a key the sheets lack is logged and shown as it is, so a gap
// in the sheets never leaves a label blank or stops the screen. An empty key is an empty text.
std::string Translated(const std::string& key);

}  // namespace RunTexts
