/*
 * Reads an entry's text settings as typed values and throws a SynthesisError, through Fail, at the
 * first one that is missing, malformed or out of range. The getters look keys up with Find, which
 * records each key it finds in used_. CheckAllUsed compares that record with the entry's keys, so
 * it has to run after the last read. The entry is held by reference and must outlive this object.
 */
#include "tools/soundgen/Params.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace soundgen {

namespace {

std::string Joined(std::initializer_list<std::string_view> words) {
  std::string joined;
  for (std::string_view word : words) {
    if (!joined.empty()) joined += ", ";
    joined += word;
  }
  return joined;
}

// Empty text gives no parts, and a trailing separator adds none: "1,2," gives two. "1,,2" keeps an
// empty middle part, which ParseNumber then rejects.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

}  // namespace

Params::Params(const SoundEntry& entry) : entry_(entry) {}

// Never returns, so callers may dereference a pointer right after `if (!text) Fail(...)`. A
// message reads like "sounds.txt:12: 'theme': needs bpm=".
void Params::Fail(const std::string& message) const {
  throw SynthesisError(entry_.where + ": '" + entry_.name + "': " + message);
}

// The pointer refers to the entry's own map, so it stays valid while the entry is unchanged. used_
// is mutable so that the const getters can record their reads here.
const std::string* Params::Find(std::string_view key) const {
  const auto found = entry_.params.find(std::string(key));
  if (found == entry_.params.end()) return nullptr;
  used_.insert(found->first);
  return &found->second;
}

std::string Params::Text(std::string_view key) const {
  const std::string* text = Find(key);
  if (!text) Fail("needs " + std::string(key) + "=");
  return *text;
}

// Does not record the key: one that is only tested here still counts as unused in CheckAllUsed.
bool Params::Has(std::string_view key) const {
  return entry_.params.contains(std::string(key));
}

double Params::ParseNumber(std::string_view key, const std::string& text, double low, double high) const {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12ms" fails instead of reading as 12. from_chars also
  // accepts "inf" and "nan", which the isfinite test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail(std::string(key) + "=" + text + " is not a number");
  }
  if (value < low || value > high) {
    std::ostringstream message;
    message << key << "=" << text << " is outside " << low << " to " << high;
    Fail(message.str());
  }
  return value;
}

// Only text from the entry is range-checked; the fallback is returned as given.
double Params::Number(std::string_view key, double fallback, double low, double high) const {
  const std::string* text = Find(key);
  return text ? ParseNumber(key, *text, low, high) : fallback;
}

double Params::RequiredNumber(std::string_view key, double low, double high) const {
  const std::string* text = Find(key);
  if (!text) Fail("needs " + std::string(key) + "=");
  return ParseNumber(key, *text, low, high);
}

int Params::Integer(std::string_view key, int fallback, int low, int high) const {
  const double value = Number(key, fallback, low, high);
  // Parsing as a double first means "4.0" passes as 4 while "4.5" is refused rather than
  // truncated.
  if (value != std::floor(value)) Fail(std::string(key) + " must be a whole number");
  return static_cast<int>(value);
}

std::string Params::Word(std::string_view key, std::string_view fallback,
                         std::initializer_list<std::string_view> allowed) const {
  const std::string* text = Find(key);
  const std::string value = text ? *text : std::string(fallback);
  // The fallback goes through the same test, so it has to be one of the allowed words too.
  if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
    Fail(std::string(key) + "=" + value + " is not one of " + Joined(allowed));
  }
  return value;
}

std::vector<double> Params::Numbers(std::string_view key, const std::vector<double>& fallback, double low,
                                    double high) const {
  const std::string* text = Find(key);
  if (!text) return fallback;
  std::vector<double> values;
  for (const std::string& part : Split(*text, ',')) values.push_back(ParseNumber(key, part, low, high));
  if (values.empty()) Fail(std::string(key) + " needs at least one number");
  return values;
}

std::vector<std::string> Params::Words(std::string_view key, std::string_view fallback,
                                       std::initializer_list<std::string_view> allowed) const {
  const std::string* text = Find(key);
  const std::vector<std::string> values = Split(text ? *text : std::string(fallback), '+');
  if (values.empty()) Fail(std::string(key) + " needs at least one word");
  for (const std::string& value : values) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
      Fail(std::string(key) + ": '" + value + "' is not one of " + Joined(allowed));
    }
  }
  return values;
}

void Params::CheckAllUsed() const {
  // The map is sorted, so with several unused keys the alphabetically first one is reported.
  for (const auto& [key, value] : entry_.params) {
    if (!used_.contains(key)) Fail("'" + key + "' has no effect on recipe '" + entry_.recipe + "'");
  }
}

}  // namespace soundgen
