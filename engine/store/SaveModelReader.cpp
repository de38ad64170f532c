/*
 * Parses save JSON into a SaveModel in one pass, without building a document tree. The parser
 * calls SaveModelEvents for each token; `place_` tracks where in the layout the token stands, and
 * `skipDepth_` passes over the contents of unknown members. Key and Value are collected while an
 * entry is open, then converted to the list's type and appended when it closes. The first mismatch
 * stores a message and returns false, which stops the parser, and Read turns that into a
 * SaveDataError.
 */
#include "engine/store/SaveModelReader.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/FloatText.h"
#include "engine/store/SaveDataError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct FloatToken {
  double value;
  std::string text;
};

// One JSON value that is not a container; std::monostate stands for null.
using Scalar = std::variant<std::monostate, bool, int64_t, uint64_t, FloatToken, std::string>;

// The first four values must keep the order of kMemberNames: KindOfMember casts an index to this
// type and ListName casts it back. Unknown is 4, one past the end of that array.
enum class ListKind { Texts, Integers, Floats, Flags, Unknown };

constexpr std::array<std::string_view, 4> kMemberNames = {"StringData", "IntData", "FloatData", "BoolData"};

ListKind KindOfMember(std::string_view name) {
  for (size_t i = 0; i < kMemberNames.size(); ++i) {
    if (kMemberNames[i] == name) return static_cast<ListKind>(i);
  }
  return ListKind::Unknown;
}

// Moves the string out of `value`, so it can be asked for once only.
std::optional<std::string> AsText(Scalar& value) {
  if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
  return std::nullopt;
}

// The parser reports negative whole numbers as signed and the others as unsigned, so both are
// range-checked: 2147483647 fits, 2147483648 does not. A number written 1.0 arrives as a
// FloatToken and is refused.
std::optional<int32_t> AsInteger(const Scalar& value) {
  if (const auto* signedValue = std::get_if<int64_t>(&value)) {
    if (*signedValue < std::numeric_limits<int32_t>::min() ||
        *signedValue > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(*signedValue);
  }
  if (const auto* unsignedValue = std::get_if<uint64_t>(&value)) {
    if (*unsignedValue > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(*unsignedValue);
  }
  return std::nullopt;
}

std::optional<float> AsFloat(const Scalar& value) {
  // The number's own text is read, not the parser's double, so no second rounding can move the value.
  if (const auto* token = std::get_if<FloatToken>(&value)) return FloatText::Parse(token->text);
  // Whole floats take this path or the next: 3.0f is saved as "3", which the parser reports as an
  // integer.
  if (const auto* signedValue = std::get_if<int64_t>(&value)) return static_cast<float>(*signedValue);
  if (const auto* unsignedValue = std::get_if<uint64_t>(&value)) return static_cast<float>(*unsignedValue);
  return std::nullopt;
}

std::optional<bool> AsFlag(const Scalar& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

// Builds the model straight from the parser's events and stops at the first thing that is not the save
// layout.
class SaveModelEvents : public nlohmann::json_sax<Json> {
 public:
  explicit SaveModelEvents(SaveModel& model) : model_(model) {}

  const std::string& Error() const { return error_; }

  bool null() override { return OnScalar(std::monostate{}); }
  bool boolean(bool value) override { return OnScalar(value); }
  bool number_integer(number_integer_t value) override { return OnScalar(int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override { return OnScalar(uint64_t{value}); }
  bool number_float(number_float_t value, const string_t& text) override {
    return OnScalar(FloatToken{value, text});
  }
  bool string(string_t& value) override { return OnScalar(std::move(value)); }
  bool binary(binary_t&) override { return Fail("the save data holds binary data"); }
  bool start_object(std::size_t) override { return OnContainerStart(true); }
  bool start_array(std::size_t) override { return OnContainerStart(false); }
  bool end_object() override { return OnContainerEnd(); }
  bool end_array() override { return OnContainerEnd(); }
  bool key(string_t& name) override { return OnKey(name); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    return Fail(error.what());
  }

 private:
  // A good file goes BeforeRoot, Root, then List and Entry and back for each array and object, and
  // ends in AfterRoot.
  enum class Place { BeforeRoot, Root, List, Entry, AfterRoot };

  // Keeps the first message only. The false it returns is passed back to the parser, which stops
  // there.
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // `list_` must name a known list here, since Unknown would index past kMemberNames. OnKey sets
  // it before any message about a list can be built.
  std::string ListName() const {
    std::string name(1, '"');
    name += kMemberNames[static_cast<size_t>(list_)];
    name += '"';
    return name;
  }
  std::string EntryName() const { return "entry " + std::to_string(entryIndex_) + " of " + ListName(); }

  bool OnContainerStart(bool isObject) {
    // Depth counts the open containers inside a skipped value: for "Extra":{"a":[1]} it goes 1, 2,
    // 1, 0, and normal handling resumes at 0.
    if (skipDepth_ > 0) {
      ++skipDepth_;
      return true;
    }
    switch (place_) {
      case Place::BeforeRoot:
        if (!isObject) return Fail("the save data is not a JSON object");
        place_ = Place::Root;
        return true;
      case Place::Root:
        if (member_ == ListKind::Unknown) {
          skipDepth_ = 1;
          return true;
        }
        list_ = member_;
        if (isObject) return Fail(ListName() + " is not an array");
        place_ = Place::List;
        entryIndex_ = 0;
        return true;
      case Place::List:
        if (!isObject) return Fail(EntryName() + " is not an object");
        place_ = Place::Entry;
        entryKey_.reset();
        entryValue_.reset();
        return true;
      case Place::Entry:
        // A container under another entry member is skipped, but these two must be scalars for the
        // conversion in FinishEntry.
        if (entryMember_ == "Key" || entryMember_ == "Value") {
          return Fail(EntryName() + ": \"" + entryMember_ + "\" is not a plain value");
        }
        skipDepth_ = 1;
        return true;
      case Place::AfterRoot:
        break;
    }
    return Fail("the save data holds more than one JSON value");
  }

  bool OnContainerEnd() {
    if (skipDepth_ > 0) {
      --skipDepth_;
      return true;
    }
    switch (place_) {
      case Place::Root:
        place_ = Place::AfterRoot;
        return true;
      case Place::List:
        place_ = Place::Root;
        return true;
      case Place::Entry:
        // The entry is judged at its closing brace because Key and Value may come in either order.
        place_ = Place::List;
        return FinishEntry();
      case Place::BeforeRoot:
      case Place::AfterRoot:
        break;
    }
    return Fail("the save data is not one JSON object");
  }

  bool OnKey(const std::string& name) {
    // Names inside a skipped value are ignored, so a nested "Key" cannot touch the entry around
    // it.
    if (skipDepth_ > 0) return true;
    if (place_ == Place::Root) {
      member_ = KindOfMember(name);
      // `member_` stays Unknown, which tells OnContainerStart or OnScalar to pass over the value
      // that follows.
      if (member_ == ListKind::Unknown) {
        Log::Warning("Save data: the unknown member \"" + name + "\" is left out");
        return true;
      }
      auto& seen = seenMembers_[static_cast<size_t>(member_)];
      // Set before the duplicate check because the failure text names the list.
      list_ = member_;
      if (seen) return Fail(ListName() + " appears twice");
      seen = true;
      return true;
    }
    entryMember_ = name;
    // True when the slot for this name is already filled, so a repeated "Key" or "Value" fails
    // instead of replacing the first.
    if (name == "Key" ? entryKey_.has_value() : name == "Value" ? entryValue_.has_value() : false) {
      return Fail(EntryName() + ": \"" + name + "\" appears twice");
    }
    // Warns once per read, not once per entry, so a file with thousands of such entries does not
    // flood the log.
    if (name != "Key" && name != "Value" && !warnedEntryMember_) {
      warnedEntryMember_ = true;
      Log::Warning("Save data: the unknown entry member \"" + name + "\" is left out");
    }
    return true;
  }

  bool OnScalar(Scalar value) {
    if (skipDepth_ > 0) return true;
    switch (place_) {
      case Place::BeforeRoot:
      case Place::AfterRoot:
        return Fail("the save data is not a JSON object");
      case Place::Root:
        if (member_ == ListKind::Unknown) return true;
        return Fail(ListName() + " is not an array");
      case Place::List:
        return Fail(EntryName() + " is not an object");
      case Place::Entry:
        if (entryMember_ == "Key") {
          auto key = AsText(value);
          if (!key) return Fail(EntryName() + ": \"Key\" is not a string");
          entryKey_ = std::move(*key);
        } else if (entryMember_ == "Value") {
          // Kept unconverted until the entry closes. A null is held as std::monostate, so it
          // counts as present and then fails the conversion, rather than being reported as a
          // missing "Value".
          entryValue_ = std::move(value);
        }
        return true;
    }
    return false;
  }

  template <typename Value, typename Convert>
  bool Append(std::vector<SaveEntry<Value>>& entries, Convert convert, std::string_view typeName) {
    auto value = convert(*entryValue_);
    if (!value)
      return Fail(EntryName() + " (key \"" + *entryKey_ + "\"): \"Value\" is not " + std::string(typeName));
    // The key is moved only after the conversion has succeeded, as the failure text above still
    // needs it.
    entries.push_back({std::move(*entryKey_), std::move(*value)});
    return true;
  }

  bool FinishEntry() {
    if (!entryKey_) return Fail(EntryName() + " has no \"Key\"");
    if (!entryValue_) return Fail(EntryName() + " has no \"Value\"");
    bool appended = false;
    switch (list_) {
      case ListKind::Texts:
        appended = Append(model_.texts, AsText, "a string");
        break;
      case ListKind::Integers:
        appended = Append(model_.integers, AsInteger, "a 32-bit integer");
        break;
      case ListKind::Floats:
        appended = Append(model_.floats, AsFloat, "a number in the float range");
        break;
      case ListKind::Flags:
        appended = Append(model_.flags, AsFlag, "true or false");
        break;
      case ListKind::Unknown:
        break;
    }
    // Counted up after the conversion, so messages number entries from 0: the first entry of a
    // list is "entry 0".
    ++entryIndex_;
    return appended;
  }

  SaveModel& model_;
  std::string error_;
  Place place_ = Place::BeforeRoot;
  int skipDepth_ = 0;  // above 0 while the value of an unknown member is passed over
  ListKind member_ = ListKind::Unknown;
  ListKind list_ = ListKind::Unknown;
  std::array<bool, 4> seenMembers_{};
  size_t entryIndex_ = 0;
  std::string entryMember_;
  std::optional<std::string> entryKey_;
  std::optional<Scalar> entryValue_;
  bool warnedEntryMember_ = false;
};

}  // namespace

SaveModel SaveModelReader::Read(std::string_view json) {
  SaveModel model;
  SaveModelEvents events(model);
  bool parsed = false;
  try {
    // False means either broken JSON, reported through parse_error, or a handler that returned
    // false. Entries appended before that are dropped with the local model when the exception
    // leaves.
    parsed = Json::sax_parse(json.begin(), json.end(), &events);
  } catch (const Json::exception& error) {
    throw SaveDataError(error.what());
  }
  if (!parsed)
    throw SaveDataError(events.Error().empty() ? "the save data could not be parsed" : events.Error());
  return model;
}

}  // namespace engine
