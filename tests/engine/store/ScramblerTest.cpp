/*
 * Checks Scrambler::Apply, which XORs text with a repeating secret by UTF-16 code unit and takes
 * and returns UTF-8. The same call scrambles and restores, so the tests compare known bytes and
 * then apply the secret a second time. The rest covers the two kinds of refusal, for bad text and
 * for a bad secret.
 */
#include "engine/store/Scrambler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/SaveDataError.h"

namespace {

using engine::Scrambler;

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // Read as unsigned, since a negative char would give a negative index into the digits.
  for (unsigned char byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
  }
  return out;
}

struct ScrambleCase {
  std::string name;
  std::string text;
  std::string expectedHex;
};

TEST(Scrambler, XorsEachUtf16CodeUnitWithTheSecretInTurn) {
  // In the first case 'a' ^ 'Q' is 0x61 ^ 0x51 = 0x30 and 'Q' ^ 'u' is 0x51 ^ 0x75 = 0x24. In the
  // third, U+00E9 ^ 0x51 gives U+00B8, which is again two bytes, C2 B8.
  const std::vector<ScrambleCase> cases = {
      {"ascii", "aQ", "3024"},
      {"units equal to the secret become zero bytes", "Quiet", "0000000000"},
      {"two- and three-byte characters keep their length", "\xC3\xA9\xE2\x82\xAC", "c2b8e28399"},
      // U+1F600 is the pair D83D DE00; with 'Q' and 'u' it becomes D86C DE75, U+2B275; 'a' then meets 'i'.
      {"outside the basic plane: two units",
       "\xF0\x9F\x98\x80"
       "a",
       "f0ab89b508"},
      // Three units of CJK and the pair of U+1F600 use five secret units, so "Haven" meets "Haven".
      {"a pair moves the secret on by two", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x98\x80Haven",
       "e696b4e69d99e8abb7f0a689b40000000000"},
      {"empty", "", ""},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const std::string scrambled = Scrambler::Apply(testCase.text, "QuietHaven");
    EXPECT_EQ(Hex(scrambled), testCase.expectedHex);
    EXPECT_EQ(Scrambler::Apply(scrambled, "QuietHaven"), testCase.text);
  }
}

TEST(Scrambler, TheSecretRepeatsOverLongText) {
  const std::string text(25, 'a');
  const std::string scrambled = Scrambler::Apply(text, "ab");
  // Even places give 'a' ^ 'a' = 0 and odd ones 'a' ^ 'b' = 3.
  for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(scrambled[i], i % 2 == 0 ? '\0' : '\x03') << i;
}

TEST(Scrambler, EveryCodePointScramblesToValidTextAndBack) {
  // Every scalar value, with a secret that sets all seven low bits somewhere.
  std::string text;
  // Takes each code point below 0x3000 and one in 97 from there on. As 97 is odd, the steps still
  // run through all patterns of the low seven bits.
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; codePoint += codePoint < 0x3000 ? 1 : 97) {
    // Surrogates are halves of pairs and have no UTF-8 form of their own.
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    if (codePoint < 0x80) {
      text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
      // For example U+00E9 becomes 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
      text += {static_cast<char>(0xC0 | (codePoint >> 6)), static_cast<char>(0x80 | (codePoint & 0x3F))};
    } else if (codePoint < 0x10000) {
      text +=
          {static_cast<char>(0xE0 | (codePoint >> 12)), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
           static_cast<char>(0x80 | (codePoint & 0x3F))};
    } else {
      text +=
          {static_cast<char>(0xF0 | (codePoint >> 18)), static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)),
           static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)), static_cast<char>(0x80 | (codePoint & 0x3F))};
    }
  }
  const std::string secret = "\x7f\x01QuietHaven\x40";
  const std::string scrambled = Scrambler::Apply(text, secret);
  // A seven-bit secret changes only the low seven bits of a unit. The limits between UTF-8 lengths
  // and around the surrogates are multiples of 0x80, so no unit crosses one and the size stays the
  // same.
  EXPECT_EQ(scrambled.size(), text.size());
  EXPECT_EQ(Scrambler::Apply(scrambled, secret), text);
}

TEST(Scrambler, TextThatIsNotUtf8IsSaveDataError) {
  // In turn: a byte UTF-8 never uses, a sequence cut short, an encoded surrogate (U+D800) and an
  // overlong '/'.
  for (const std::string text : {"\xff", "ab\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
    EXPECT_THROW(Scrambler::Apply(text, "QuietHaven"), engine::SaveDataError) << Hex(text);
  }
}

TEST(Scrambler, OnlyNonEmptySevenBitSecretsAreUsable) {
  EXPECT_TRUE(Scrambler::IsUsableSecret("QuietHaven"));
  EXPECT_TRUE(Scrambler::IsUsableSecret("\x7f"));
  EXPECT_FALSE(Scrambler::IsUsableSecret(""));
  EXPECT_FALSE(Scrambler::IsUsableSecret("Quiet\x80"));
  // Apply checks the secret itself, and a bad one is an invalid_argument, not the SaveDataError
  // used for bad text.
  EXPECT_THROW(Scrambler::Apply("x", "\xC3\xA9"), std::invalid_argument);
}

}  // namespace
