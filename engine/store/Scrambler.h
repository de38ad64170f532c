#pragma once

#include <string>
#include <string_view>

namespace engine {

// The save file's scrambling: the text is taken as UTF-16 code units and unit i is XORed with unit
// (i modulo length) of the secret; the result is written back as UTF-8, so a unit that becomes 0 is a zero
// byte. Applying it twice with the same secret gives the text back.
//
// The secret must be 7-bit: XOR with a value below 0x80 keeps a surrogate a surrogate of the same half and
// every other unit outside the surrogate range, so the result is always valid UTF-8 of the same byte length.
class Scrambler {
 public:
  static bool IsUsableSecret(std::string_view secret);
  // Throws SaveDataError when `text` is not valid UTF-8, std::invalid_argument for an unusable secret.
  static std::string Apply(std::string_view text, std::string_view secret);
};

}  // namespace engine
