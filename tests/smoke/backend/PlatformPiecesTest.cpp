/*
 * Exercises small parts of the SDL backend that need neither a window nor a renderer: key names,
 * the list of display sizes, the font search and UTF-8 decoding. The font tests build their own
 * folders under the temp directory, except the collection test, which relies on the fonts a
 * default FontLocator finds on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/KeyNames.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/Utf8Decoder.h"
#include "engine/input/Keyboard.h"

namespace engine::sdl {
namespace {

TEST(KeyNames, EveryNameIsAKeyOfTheKeyboard) {
  const auto& names = Keyboard::KeyNames();
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const std::string_view name = KeyNameForScancode(static_cast<SDL_Scancode>(code));
    // An empty name marks a scancode without a key here, so the check runs one way: a name missing
    // from the keyboard's list fails, a listed key that no scancode gives does not.
    if (name.empty()) continue;
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(KeyNames, PhysicalKeys) {
  struct Case {
    SDL_Scancode code;
    std::string_view name;
  };
  for (const Case& c : {Case{SDL_SCANCODE_A, "a"}, Case{SDL_SCANCODE_0, "0"}, Case{SDL_SCANCODE_1, "1"},
                        Case{SDL_SCANCODE_F12, "f12"}, Case{SDL_SCANCODE_RETURN, "enter"},
                        Case{SDL_SCANCODE_LSHIFT, "leftShift"}, Case{SDL_SCANCODE_UP, "upArrow"},
                        Case{SDL_SCANCODE_VOLUMEUP, ""}}) {
    EXPECT_EQ(KeyNameForScancode(c.code), c.name);
  }
}

TEST(SdlPlatform, EachDisplaySizeOnceLargestFirst) {
  const std::vector<Resolution> modes = {
      {1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}, {800, 600, 75}, {1280, 720, 50}};
  // Of two equal sizes the higher refresh rate stays, 144 over 60 and 60 over 50, wherever it
  // stands in the input.
  const std::vector<Resolution> expected = {{1920, 1080, 144}, {1280, 720, 60}, {800, 600, 75}};
  EXPECT_EQ(SdlPlatform::UniqueModes(modes), expected);
}

TEST(FontLocator, MissingFontNamesTheFileAndThePackage) {
  FontLocator locator({std::filesystem::temp_directory_path() / "halvane-no-fonts-here"});
  try {
    locator.Find(Typeface::CjkKorean);
    FAIL() << "no error";
  } catch (const FontMissingError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("NotoSansCJK-Regular.ttc"), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-noto-cjk"), std::string::npos) << message;
    EXPECT_NE(message.find("halvane-no-fonts-here"), std::string::npos) << message;
  }
}

TEST(FontLocator, FindsInTheFirstFolderThatHasIt) {
  const auto root = std::filesystem::temp_directory_path() / "halvane-font-locator";
  std::filesystem::create_directories(root / "b");
  std::ofstream(root / "b" / "NotoSans-Regular.ttf") << "x";
  // Folder "a" was not created, so the search has to get past a missing folder before it reaches
  // "b".
  FontLocator locator({root / "a", root / "b"});
  EXPECT_EQ(locator.Find(Typeface::Sans).path, root / "b" / "NotoSans-Regular.ttf");
  std::filesystem::remove_all(root);
}

TEST(FontLocator, CjkFacesOfTheCollection) {
  FontLocator locator;
  EXPECT_EQ(locator.Find(Typeface::CjkJapanese).faceIndex, 0);
  EXPECT_EQ(locator.Find(Typeface::CjkKorean).faceIndex, 1);
  EXPECT_EQ(locator.Find(Typeface::CjkChinese).faceIndex, 2);
}

TEST(Utf8Decoder, ReadsAndReplaces) {
  std::u32string read;
  // Sequences of one to four bytes, then 0xff, which cannot start a sequence, and a lead byte cut
  // off by the end. The last two give one replacement each.
  Utf8Decoder decoder("a\xc3\xa9\xe6\xb1\x89\xf0\x9f\x8e\xb2\xff\xc3");
  while (!decoder.done()) read += decoder.Next();
  EXPECT_EQ(read, U"a\u00e9\u6c49\U0001F3B2\uFFFD\uFFFD");
}

TEST(Utf8Decoder, OverlongFormIsReplaced) {
  // Two bytes for a character that fits in one; UTF-8 allows just the shortest form.
  Utf8Decoder decoder("\xc0\xaf");
  EXPECT_EQ(decoder.Next(), Utf8Decoder::kReplacement);
}

}  // namespace
}  // namespace engine::sdl
