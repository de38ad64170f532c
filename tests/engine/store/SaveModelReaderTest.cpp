/*
 * Checks that SaveModelReader::Read turns JSON text into a SaveModel and throws SaveDataError for
 * text of another shape. One test sends a model through SaveModelWriter and back, one feeds
 * hand-written JSON that must be accepted, one feeds JSON that must be refused, and the last pins
 * the wording of an error. Together they mark the border between harmless variation, such as
 * spacing or unknown members, and damage.
 */
#include "engine/store/SaveModelReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SaveDataError.h"
#include "engine/store/SaveModelWriter.h"

namespace {

using engine::SaveDataError;
using engine::SaveModel;
using engine::SaveModelReader;

TEST(SaveModelReader, ReadsWhatTheWriterWrites) {
  SaveModel model;
  // The control character, quote, backslash and newline need escapes in JSON, so this entry fails
  // if writer and reader disagree on them. "X" is also an integer key below, as each list has its
  // own keys.
  model.texts = {{"Language", "English"}, {"X", "a\"b\\c\n\x01"}};
  model.integers = {{"Gold", 5}, {"Min", INT32_MIN}, {"Max", INT32_MAX}, {"X", -1}};
  model.floats = {{"Music", 0.5f}, {"Sound", 1.0f}};
  model.flags = {{"IsTutor", true}, {"Off", false}};
  EXPECT_EQ(SaveModelReader::Read(engine::SaveModelWriter::Write(model)), model);
}

TEST(SaveModelReader, AcceptsTheLayoutWrittenInOtherWays) {
  engine::Log::SetEcho(false);
  struct Case {
    std::string json;
    SaveModel expected;
  };
  // The expected models are filled by position: texts, integers, floats, flags. A missing list
  // reads as empty, a repeated key keeps both entries in order, unknown members are skipped with
  // all they nest, and a leading byte order mark is passed over.
  const std::vector<Case> cases = {
      {R"({})", {}},
      {R"( { "BoolData" : [ ] , "IntData" : [ { "Value" : 3 , "Key" : "Gold" } ] } )",
       {{}, {{"Gold", 3}}, {}, {}}},
      {R"({"FloatData":[{"Key":"Music","Value":1},{"Key":"Sound","Value":2.5e-1}]})",
       {{}, {}, {{"Music", 1.0f}, {"Sound", 0.25f}}, {}}},
      {R"({"IntData":[{"Key":"Gold","Value":1},{"Key":"Gold","Value":2}]})",
       {{}, {{"Gold", 1}, {"Gold", 2}}, {}, {}}},
      {R"({"Version":{"a":[1,{"b":2}]},"IntData":[{"Key":"Gold","Value":4,"Note":[{}]}]})",
       {{}, {{"Gold", 4}}, {}, {}}},
      {"\xEF\xBB\xBF{}", {}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.json);
    EXPECT_EQ(SaveModelReader::Read(testCase.json), testCase.expected);
  }
}

TEST(SaveModelReader, RejectsWhatIsNotTheLayout) {
  // A repeated list or a repeated "Value" is refused, although a repeated key is not. Integers
  // take no fraction, not even 1.0, and -2147483649 is one below INT32_MIN. The last text needs
  // its length given, or it would end at the zero byte.
  const std::vector<std::string> cases = {
      "",
      "{",
      "null",
      R"([{"Key":"Gold","Value":1}])",
      R"({"IntData":{}})",
      R"({"IntData":3})",
      R"({"IntData":[3]})",
      R"({"IntData":[],"IntData":[]})",
      R"({"IntData":[{"Value":1}]})",
      R"({"IntData":[{"Key":"Gold"}]})",
      R"({"IntData":[{"Key":1,"Value":1}]})",
      R"({"IntData":[{"Key":"Gold","Value":1,"Value":2}]})",
      R"({"IntData":[{"Key":"Gold","Value":[1]}]})",
      R"({"IntData":[{"Key":"Gold","Value":"1"}]})",
      R"({"IntData":[{"Key":"Gold","Value":1.0}]})",
      R"({"IntData":[{"Key":"Gold","Value":-2147483649}]})",
      R"({"IntData":[{"Key":"Gold","Value":99999999999999999999}]})",
      R"({"FloatData":[{"Key":"Music","Value":"0.5"}]})",
      R"({"FloatData":[{"Key":"Music","Value":-1e39}]})",
      R"({"StringData":[{"Key":"Language","Value":null}]})",
      R"({"BoolData":[{"Key":"IsTutor","Value":0}]})",
      R"({} {})",
      std::string("{\"StringData\":[{\"Key\":\"a\",\"Value\":\"\xff\"}]}"),
      std::string("{\0}", 3),
  };
  for (const auto& json : cases) {
    EXPECT_THROW(SaveModelReader::Read(json), SaveDataError) << json;
  }
}

TEST(SaveModelReader, TheErrorNamesTheEntryThatIsWrong) {
  try {
    SaveModelReader::Read(R"({"IntData":[{"Key":"Gold","Value":1},{"Key":"Life","Value":true}]})");
    // Reached only when Read returns normally; without it the test would pass with no error
    // thrown.
    FAIL() << "no error";
  } catch (const SaveDataError& error) {
    // Entries are counted from 0, so "entry 1" is the second one, whose key is "Life".
    EXPECT_STREQ(error.what(), "entry 1 of \"IntData\" (key \"Life\"): \"Value\" is not a 32-bit integer");
  }
}

}  // namespace
