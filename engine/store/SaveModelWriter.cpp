/*
 * Writes a SaveModel as compact JSON, appending to one string throughout. Write lays out the four
 * lists, AppendList writes the entries of each, and overload resolution on the entry's type picks
 * the AppendValue that formats its value.
 */
#include "engine/store/SaveModelWriter.h"

#include <charconv>

#include "engine/store/FloatText.h"

namespace engine {
namespace {

void AppendValue(std::string& out, const std::string& value) {
  SaveModelWriter::AppendJsonString(out, value);
}

void AppendValue(std::string& out, int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendValue(std::string& out, float value) {
  FloatText::Append(out, value);
}

void AppendValue(std::string& out, bool value) {
  out += value ? "true" : "false";
}

template <typename Value>
void AppendList(std::string& out, std::string_view member, const std::vector<SaveEntry<Value>>& entries) {
  out += '"';
  out += member;
  out += "\":[";
  bool first = true;
  for (const auto& entry : entries) {
    if (!first) out += ',';
    first = false;
    out += "{\"Key\":";
    SaveModelWriter::AppendJsonString(out, entry.key);
    out += ",\"Value\":";
    AppendValue(out, entry.value);
    out += '}';
  }
  out += ']';
}

}  // namespace

void SaveModelWriter::AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    // The unsigned copy matters for bytes from 0x80 up, which a signed char holds as negative
    // numbers: they would pass the test below 0x20 and give a bad index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string SaveModelWriter::Write(const SaveModel& model) {
  std::string out;
  // Rough size of the compact text, so a few hundred entries need one allocation.
  out.reserve(64 +
              32 * (model.texts.size() + model.integers.size() + model.floats.size() + model.flags.size()));
  // Empty lists are written too, as in "IntData":[], so the commas between members can be fixed.
  out += '{';
  AppendList(out, "StringData", model.texts);
  out += ',';
  AppendList(out, "IntData", model.integers);
  out += ',';
  AppendList(out, "FloatData", model.floats);
  out += ',';
  AppendList(out, "BoolData", model.flags);
  out += '}';
  return out;
}

}  // namespace engine
