#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/SynthesisError.h"

namespace soundgen {

// Typed, range-checked access to an entry's key=value settings. Keys that no recipe step reads are
// reported by CheckAllUsed, so a misspelt setting cannot pass unnoticed.
class Params {
 public:
  explicit Params(const SoundEntry& entry);

  double Number(std::string_view key, double fallback, double low, double high) const;
  double RequiredNumber(std::string_view key, double low, double high) const;
  int Integer(std::string_view key, int fallback, int low, int high) const;
  std::string Word(std::string_view key, std::string_view fallback,
                   std::initializer_list<std::string_view> allowed) const;
  // A list of numbers split by ','.
  std::vector<double> Numbers(std::string_view key, const std::vector<double>& fallback, double low,
                              double high) const;
  // A list of words split by '+'.
  std::vector<std::string> Words(std::string_view key, std::string_view fallback,
                                 std::initializer_list<std::string_view> allowed) const;
  // A required free-form word.
  std::string Text(std::string_view key) const;
  bool Has(std::string_view key) const;

  void CheckAllUsed() const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const std::string* Find(std::string_view key) const;
  double ParseNumber(std::string_view key, const std::string& text, double low, double high) const;

  const SoundEntry& entry_;
  mutable std::set<std::string, std::less<>> used_;
};

}  // namespace soundgen
