/*
 * Passes argument lists to ParseArguments and checks the two things it returns together: the
 * options, and an error text that stays empty on success.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Taking a vector by value lets the tests write a braced list; the views point at string literals,
// which outlive the result.
ParsedArguments Parse(std::vector<std::string_view> arguments) {
  return ParseArguments(arguments);
}

TEST(AppOptions, DefaultsRunWindowedUntilClosed) {
  const auto parsed = Parse({});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.options.fullscreen);
  // 0 stands for no frame limit, which is why "--frames 0" is refused as an argument below.
  EXPECT_EQ(parsed.options.frames, 0);
  EXPECT_FALSE(parsed.options.dataDir.has_value());
  EXPECT_TRUE(parsed.options.screenshot.empty());
}

TEST(AppOptions, ReadsEveryOption) {
  const auto parsed =
      Parse({"--data-dir", "/tmp/save", "--fullscreen", "--frames", "30", "--screenshot", "a.png"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/save"));
  EXPECT_TRUE(parsed.options.fullscreen);
  EXPECT_EQ(parsed.options.frames, 30);
  EXPECT_EQ(parsed.options.screenshot, std::filesystem::path("a.png"));
}

TEST(AppOptions, TheLaterWindowModeWins) {
  EXPECT_FALSE(Parse({"--fullscreen", "--windowed"}).options.fullscreen);
  EXPECT_TRUE(Parse({"--windowed", "--fullscreen"}).options.fullscreen);
}

TEST(AppOptions, BadArgumentsAreErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* error;
  };
  // A number must be used up whole ("12x" fails) and fit its type: 99999999999 is beyond a 32-bit
  // int and gets the same message as 0. An empty file name counts as a missing one.
  for (const Case& c :
       {Case{{"--frames"}, "--frames needs"}, Case{{"--frames", "0"}, "above 0"},
        Case{{"--frames", "-3"}, "above 0"}, Case{{"--frames", "12x"}, "above 0"},
        Case{{"--frames", "99999999999"}, "above 0"}, Case{{"--data-dir"}, "--data-dir needs"},
        Case{{"--screenshot", ""}, "--screenshot needs"}, Case{{"--fast"}, "unknown option"}}) {
    const auto parsed = Parse(c.arguments);
    // Only a fragment is matched, so the rest of the wording may change freely.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

TEST(AppOptions, HelpIsAskedFor) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_NE(UsageText().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
