#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// A refused game data file; the message names the file and the place in it.
class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one JSON value of a game data file and says where it is when something is wrong: every failure
// throws DataFileError with "<file>: <place>: <what>", the place written as keys and list positions
// ("relics[3].name").
class DataReader {
 public:
  using Json = nlohmann::json;

  DataReader(const Json& value, std::string source, std::string place);

  // Parses a whole file's text; text that is not JSON is refused naming the file.
  static Json ParseText(std::string_view text, const std::string& source);
  // Reads a whole file; a file that cannot be read is refused naming it.
  static std::string ReadFile(const std::string& path);

  [[noreturn]] void Fail(const std::string& what, std::string_view key = {}) const;

  const Json& value() const { return value_; }
  const std::string& place() const { return place_; }
  std::string Place(std::string_view key) const;
  DataReader Child(std::string_view key) const;
  DataReader Element(size_t index) const;

  void ExpectObject() const;
  // A list; with `size`, of exactly that many entries.
  void ExpectList(std::optional<size_t> size = {}) const;
  // Refuses keys the reader does not know, so a misspelt optional key is not silently dropped.
  void OnlyKeys(std::initializer_list<std::string_view> known) const;
  bool Has(std::string_view key) const;
  const Json& Required(std::string_view key) const;

  int IntIn(std::string_view key, int low, int high) const;
  // Whether the value is a whole number from low to high, compared wide: a number beyond the range of int
  // (or of long long) is never cut down to one inside it.
  static bool IsWholeIn(const Json& v, long long low, long long high);
  float NumberIn(std::string_view key, float low, float high) const;
  std::string Text(std::string_view key) const;
  // A sprite name: a folder and a name of letters, digits, '_' and '-' ("Relics/crown").
  std::string SpriteName(std::string_view key) const;
  // A localization key: non-empty text without line breaks or the sheets' separator.
  std::string TextKey(std::string_view key) const;
  // "#RRGGBB" or "#RRGGBBAA".
  engine::Color Colour(std::string_view key) const;

 private:
  const Json& value_;
  std::string source_;
  std::string place_;
};
