/*
 * Turns parsed JSON into checked C++ values. A reader pairs one JSON value with its source name
 * and place; Child and Element make readers for nested values and extend the place. The typed
 * getters fetch a value through Required, test its type and limits, and report a mismatch through
 * Fail, which throws. ExpectObject belongs before OnlyKeys and ExpectList before Element, since
 * those two presume the right kind of value.
 */
#include "Scripts/Help/DataReader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

// value_ is a reference, so the parsed document must outlive this reader and the readers made from
// it.
DataReader::DataReader(const Json& value, std::string source, std::string place)
    : value_(value), source_(std::move(source)), place_(std::move(place)) {}

DataReader::Json DataReader::ParseText(std::string_view text, const std::string& source) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {  // a parse error, or a number too large for a double
    throw DataFileError(source + ": not valid JSON: " + error.what());
  }
}

std::string DataReader::ReadFile(const std::string& path) {
  // Binary mode keeps the line ends as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataFileError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void DataReader::Fail(const std::string& what, std::string_view key) const {
  const std::string where = key.empty() ? place_ : Place(key);
  throw DataFileError(source_ + ": " + (where.empty() ? std::string("top level") : where) + ": " + what);
}

std::string DataReader::Place(std::string_view key) const {
  return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
}

DataReader DataReader::Child(std::string_view key) const {
  return DataReader(Required(key), source_, Place(key));
}

DataReader DataReader::Element(size_t index) const {
  return DataReader(value_.at(index), source_, place_ + "[" + std::to_string(index) + "]");
}

void DataReader::ExpectObject() const {
  if (!value_.is_object()) Fail("must be an object");
}

void DataReader::ExpectList(std::optional<size_t> size) const {
  if (!value_.is_array()) Fail("must be a list");
  // The test is whether a size was given, not whether it is above zero, so a size of 0 demands an
  // empty list.
  if (size && value_.size() != *size) {
    Fail("must hold " + std::to_string(*size) + " entries (holds " + std::to_string(value_.size()) + ")");
  }
}

void DataReader::OnlyKeys(std::initializer_list<std::string_view> known) const {
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) Fail("unknown key", it.key());
  }
}

bool DataReader::Has(std::string_view key) const {
  // A key whose value is null still counts as present.
  return value_.is_object() && value_.contains(std::string(key));
}

const DataReader::Json& DataReader::Required(std::string_view key) const {
  if (!value_.is_object()) Fail("must be an object");
  const auto found = value_.find(std::string(key));
  if (found == value_.end()) Fail("is missing", key);
  return *found;
}

int DataReader::IntIn(std::string_view key, int low, int high) const {
  const Json& v = Required(key);
  // A number written 5.0 is stored as floating point and is refused here.
  if (!v.is_number_integer()) Fail("must be a whole number", key);
  if (!IsWholeIn(v, low, high))
    Fail("must be " + std::to_string(low) + " to " + std::to_string(high) + " (is " + v.dump() + ")", key);
  return v.get<int>();
}

bool DataReader::IsWholeIn(const Json& v, long long low, long long high) {
  // The library keeps parsed whole numbers without a minus sign as unsigned. With low -5 the lower
  // test is skipped, because -5 cast to unsigned would become huge and refuse ordinary values; a
  // negative high refuses at once.
  if (v.is_number_unsigned()) {
    const unsigned long long n = v.get<unsigned long long>();
    return high >= 0 && n <= static_cast<unsigned long long>(high) &&
           (low <= 0 || n >= static_cast<unsigned long long>(low));
  }
  if (!v.is_number_integer()) return false;
  const long long n = v.get<long long>();
  return n >= low && n <= high;
}

float DataReader::NumberIn(std::string_view key, float low, float high) const {
  const Json& v = Required(key);
  if (!v.is_number()) Fail("must be a number", key);
  const double n = v.get<double>();
  // Compared as double before narrowing to float, and phrased so that a NaN is refused too.
  if (!(n >= low && n <= high)) {
    std::ostringstream range;
    range << "must be " << low << " to " << high << " (is " << n << ")";
    Fail(range.str(), key);
  }
  return static_cast<float>(n);
}

std::string DataReader::Text(std::string_view key) const {
  const Json& v = Required(key);
  if (!v.is_string()) Fail("must be a text", key);
  return v.get<std::string>();
}

std::string DataReader::SpriteName(std::string_view key) const {
  const std::string name = Text(key);
  const auto plain = [](char c) {
    // The cast is needed because isalnum has undefined behaviour for a negative char other than
    // EOF.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  };
  // Exactly one slash passes, because the part after the first may not hold another:
  // Relics/old/crown is refused.
  const auto slash = name.find('/');
  const bool good = slash != std::string::npos && slash > 0 && slash + 1 < name.size() &&
                    std::all_of(name.begin(), name.begin() + slash, plain) &&
                    std::all_of(name.begin() + slash + 1, name.end(), plain);
  if (!good) Fail("must be a sprite name such as Relics/crown (is \"" + name + "\")", key);
  return name;
}

std::string DataReader::TextKey(std::string_view key) const {
  const std::string text = Text(key);
  const bool good = !text.empty() && text.find_first_of(";\n\r\"") == std::string::npos;
  if (!good) Fail("must be a localization key: one line of text without ';' or '\"'", key);
  return text;
}

engine::Color DataReader::Colour(std::string_view key) const {
  const std::string text = Text(key);
  const bool good = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                    std::all_of(text.begin() + 1, text.end(),
                                [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!good) Fail("must be a colour written #RRGGBB or #RRGGBBAA (is \"" + text + "\")", key);
  // The digits were checked above, so stoi cannot throw here. #FF8000 gives 1.0, 128 / 255 or
  // about 0.5, then 0.0, with alpha 1.
  const auto channel = [&text](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f; };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}
