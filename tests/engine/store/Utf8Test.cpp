/*
 * Checks that Utf8::Repair puts U+FFFD in place of invalid bytes and leaves valid text alone, and
 * that Utf8::IsValid agrees on the same inputs.
 */
#include "engine/store/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

TEST(Utf8, RepairReplacesEachInvalidSequenceAndKeepsValidText) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The last input is split into two literals because a hex escape would otherwise take in the
  // following A as another digit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"a\xffz", "a" + replacement + "z"},
      {"cut \xE2\x82", "cut " + replacement},                     // a truncated sequence counts once
      {"\xC0\xAF", replacement + replacement},                    // overlong
      {"\xED\xA0\x80", replacement + replacement + replacement},  // an encoded surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // above U+10FFFF
      {"\xE2\x82"
       "A",
       replacement + "A"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Utf8::Repair(input), expected);
    // A row whose expected text equals its input is a valid one, so only the first two rows expect
    // true.
    EXPECT_EQ(Utf8::IsValid(input), input == expected);
  }
}

}  // namespace
