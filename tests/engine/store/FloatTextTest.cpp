/*
 * Tests the conversion between floats and the decimal text used in save files. The central rule is
 * that a written float reads back with exactly the same bits, checked on chosen values and on
 * thousands of random ones sent through the save writer and reader. The last two tests switch the
 * C++ and the C locale to a decimal comma and expect the text to keep its point.
 */
#include "engine/store/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "engine/store/SaveModelReader.h"
#include "engine/store/SaveModelWriter.h"

namespace {

using engine::FloatText;

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0"},
      {-0.0f, "-0.0"},
      {1.0f, "1"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {1e-10f, "1e-10"},
      {3e9f, "3e+09"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FloatText::Format(value), text);
    const auto back = FloatText::Parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Bits are compared because 0.0f == -0.0f is true, so a lost minus sign would otherwise go
    // unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value)) << text;
  }
}

TEST(FloatText, ReadsOtherJsonNumbersAsTheNearestFloat) {
  EXPECT_EQ(FloatText::Parse("1.0E2"), 100.0f);
  // These are the digits of 0.3f written out as a double; they must land on the same float again.
  EXPECT_EQ(FloatText::Parse("0.30000001192092896"), 0.3f);
  EXPECT_EQ(FloatText::Parse("1e-60"), 0.0f);  // below the smallest float: as good as zero
  // Too large for a float, whose maximum is about 3.4e38, so there is no value, whereas a number
  // too small becomes zero.
  EXPECT_FALSE(FloatText::Parse("1e39").has_value());
  EXPECT_FALSE(FloatText::Parse("1.5x").has_value());
  EXPECT_THROW(FloatText::Format(std::nanf("")), std::invalid_argument);
}

TEST(FloatText, EveryFloatSurvivesTheSaveFile) {
  // Random bit patterns cover normal, subnormal and extreme values alike.
  std::mt19937 bits(20240531);
  engine::SaveModel model;
  while (model.floats.size() < 20000) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    // Infinities and NaNs are skipped, so the loop draws until 20000 finite values are collected.
    // All of them share one key, and the comparison by index below relies on the reader keeping
    // duplicates and their order.
    if (std::isfinite(value)) model.floats.push_back({"k", value});
  }
  model.floats.push_back({"negative zero", -0.0f});
  const auto back = engine::SaveModelReader::Read(engine::SaveModelWriter::Write(model));
  ASSERT_EQ(back.floats.size(), model.floats.size());
  for (size_t i = 0; i < model.floats.size(); ++i) {
    ASSERT_EQ(std::bit_cast<uint32_t>(back.floats[i].value), std::bit_cast<uint32_t>(model.floats[i].value))
        << FloatText::Format(model.floats[i].value);
  }
}

// A global C++ locale with a decimal comma, as a German system would give streams.
class DecimalComma : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
};

TEST(FloatText, DoesNotFollowTheGlobalLocale) {
  // The locale owns the facet and deletes it, so the bare new does not leak.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  const std::string text = FloatText::Format(0.25f);
  const auto back = FloatText::Parse("0.25");
  // The old locale returns before the checks, so a failing one cannot leave the comma in force for
  // later tests.
  std::locale::global(previous);
  EXPECT_EQ(text, "0.25");
  EXPECT_EQ(back, 0.25f);
}

TEST(FloatText, DoesNotFollowTheCLocale) {
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* commaLocale = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    // A successful call has already switched the locale, while a failed one changes nothing, so
    // the skip below has nothing to restore.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      commaLocale = name;
      break;
    }
  }
  if (commaLocale == nullptr) GTEST_SKIP() << "no C locale with a decimal comma is installed";
  const std::string text = FloatText::Format(0.25f);
  const auto back = FloatText::Parse("0.25");
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "0.25");
  EXPECT_EQ(back, 0.25f);
}

}  // namespace
