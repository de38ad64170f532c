/*
 * Checks how an action asset is read from its JSON description and how its actions and maps are
 * then looked up. Each refusal case yields a text, mostly a valid document with one edit, and
 * FromJson must throw an InputDescriptionError that says where the fault lies and what it is. The
 * remaining tests read valid descriptions and check the defaults, which action each binding
 * belongs to, and the ways to name an action.
 */
#include <gtest/gtest.h>

#include <functional>

#include "InputTestSupport.h"
#include "engine/input/InputErrors.h"

namespace {

using input_test::Action;
using input_test::Binding;
using input_test::Composite;
using input_test::Part;
using nlohmann::json;

// Starting point for the edits: a single map "Test" with action "A" at actions[0] and its binding
// at bindings[0]. The edits reach into these positions by index, so changing this document affects
// most cases.
json ValidDocument() {
  return json::parse(input_test::Description({Action("A", "Button")}, {Binding("A", "<Mouse>/leftButton")}));
}

struct BadCase {
  std::string name;
  // A function rather than a string, so the document is built when the test runs and not while the
  // cases are being registered.
  std::function<std::string()> text;
  std::string message;  // a fragment of the error's message
};

// Turns a change to the valid document into a text source for a BadCase. The edit is captured by
// value because the returned function is called long after this one has ended.
std::function<std::string()> Edit(std::function<void(json&)> edit) {
  return [edit] {
    // Built anew on each call, so no edit can leak into another case.
    json document = ValidDocument();
    edit(document);
    // Written back to text so that the case goes through FromJson's own parsing like any other
    // input.
    return document.dump();
  };
}

class BadDescriptions : public testing::TestWithParam<BadCase> {};

// Only a fragment of the message is compared, but the error type is fixed: any other exception
// escapes the handler and fails the test.
TEST_P(BadDescriptions, AreRefusedWithAMessageThatSaysWhereAndWhat) {
  engine::InputSystem system;
  try {
    engine::InputActionAsset::FromJson(GetParam().text(), system);
    FAIL() << "accepted";
  } catch (const engine::InputDescriptionError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

// Messages lead from the outside in, joined by colons: maps[0] "Test", then actions[0] "A", then
// the fault. An element is shown with its name once that is known, so a map without one appears as
// a bare maps[0]. A binding is shown with its path instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescriptions,
    testing::Values(
        BadCase{"NotJson", [] { return std::string("{\"maps\": [}"); }, "input description: not valid JSON"},
        // The JSON reader reports a number beyond a double's range with an error of its own kind.
        BadCase{"NumberTooLarge", [] { return std::string("{\"version\": 1e400}"); },
                "input description: not valid JSON"},
        BadCase{"NotAnObject", [] { return std::string("[]"); }, "the document: must be an object"},
        BadCase{"Version", Edit([](json& d) { d["version"] = 2; }), "unsupported version 2 (expected 1)"},
        BadCase{"MapsNotAnArray", Edit([](json& d) { d["maps"] = "x"; }), "member \"maps\" must be an array"},
        BadCase{"MapWithoutName", Edit([](json& d) { d["maps"][0].erase("name"); }),
                "maps[0]: member \"name\" is missing"},
        BadCase{"SecondMapOfTheSameName", Edit([](json& d) {
                  // Differs from the existing "Test" only in case, which is enough to count as a
                  // duplicate.
                  d["maps"].push_back({{"name", "TEST"}});
                }),
                "maps[1] \"TEST\": a second map of the same name"},
        BadCase{"ActionWithoutType", Edit([](json& d) { d["maps"][0]["actions"][0].erase("type"); }),
                "input description: maps[0] \"Test\": actions[0] \"A\": member \"type\" is missing"},
        BadCase{"UnknownActionType", Edit([](json& d) { d["maps"][0]["actions"][0]["type"] = "Toggle"; }),
                "unknown action type \"Toggle\""},
        BadCase{"SecondActionOfTheSameName",
                Edit([](json& d) { d["maps"][0]["actions"].push_back(Action("a", "Value")); }),
                "actions[1] \"a\": a second action of the same name"},
        BadCase{"SlashInActionName", Edit([](json& d) { d["maps"][0]["actions"][0]["name"] = "A/B"; }),
                "must not contain '/'"},
        BadCase{"ActionProcessors", Edit([](json& d) { d["maps"][0]["actions"][0]["processors"] = "scale"; }),
                "processors \"scale\" are not supported"},
        BadCase{"UnknownInteraction",
                Edit([](json& d) { d["maps"][0]["actions"][0]["interactions"] = "Tap"; }),
                "interaction \"Tap\" is not supported"},
        BadCase{"HoldOutOfRange",
                Edit([](json& d) { d["maps"][0]["actions"][0]["interactions"] = "Hold(duration=-1)"; }),
                "\"duration\" is unknown or out of range"},
        BadCase{"HoldOnAValue",
                Edit([](json& d) { d["maps"][0]["actions"][0] = Action("A", "Value", "", false, "Hold"); }),
                "\"Hold\" needs a Button action"},
        BadCase{"FlagNotABool",
                Edit([](json& d) { d["maps"][0]["actions"][0]["initialStateCheck"] = "yes"; }),
                "member \"initialStateCheck\" must be true or false"},
        BadCase{"NameNotAString", Edit([](json& d) { d["maps"][0]["actions"][0]["name"] = 3; }),
                "member \"name\" must be a string"},
        BadCase{"BindingOfAnUnknownAction",
                Edit([](json& d) { d["maps"][0]["bindings"][0]["action"] = "Nope"; }),
                "bindings[0] (\"<Mouse>/leftButton\"): names the action \"Nope\", which the map lacks"},
        BadCase{"BadBindingPath",
                Edit([](json& d) { d["maps"][0]["bindings"][0]["path"] = "<Mouse/leftButton"; }),
                "bindings[0] (\"<Mouse/leftButton\"): control path \"<Mouse/leftButton\": missing '>'"},
        BadCase{"BindingInteractions",
                Edit([](json& d) { d["maps"][0]["bindings"][0]["interactions"] = "Hold"; }),
                "interactions on a binding are not supported"},
        BadCase{"PartWithoutComposite",
                Edit([](json& d) { d["maps"][0]["bindings"][0] = Part("A", "up", "<Keyboard>/w"); }),
                "a part of a composite that follows no composite"},
        BadCase{"UnknownComposite",
                Edit([](json& d) { d["maps"][0]["bindings"][0] = Composite("A", "Circle"); }),
                "unknown composite \"Circle\""},
        BadCase{
            "UnknownPart", Edit([](json& d) {
              // Replaces the whole list. The composite comes first because a part belongs to the
              // composite before it; here only the part's name is wrong.
              d["maps"][0]["bindings"] = {Composite("A", "2DVector"), Part("A", "forward", "<Keyboard>/w")};
            }),
            "the composite has no part \"forward\""},
        BadCase{"CompositeAndPart", Edit([](json& d) {
                  // Each flag is allowed alone; setting both on one binding is the fault.
                  d["maps"][0]["bindings"][0]["isComposite"] = true;
                  d["maps"][0]["bindings"][0]["isPartOfComposite"] = true;
                }),
                "a composite cannot be part of a composite"},
        BadCase{"SchemeWithoutName", Edit([](json& d) {
                  // The braces nest as array, object, member, so this makes a list with one
                  // scheme.
                  d["controlSchemes"] = {{{"bindingGroup", "x"}}};
                }),
                "controlSchemes[0]: member \"name\" is missing"},
        BadCase{"SchemeDeviceWithoutPath", Edit([](json& d) {
                  // The scheme has its name, so reading gets as far as its device entry, and the
                  // message gives both positions.
                  d["controlSchemes"] = {{{"name", "Pad"}, {"devices", {{{"isOR", false}}}}}};
                }),
                "controlSchemes[0] \"Pad\": devices[0]: member \"devicePath\" is missing"}),
    [](const auto& info) { return info.param.name; });

// No version, ids, groups or control schemes are given. The type "button" and the action reference
// "go" are in lower case and must still resolve.
TEST(Description, OptionalMembersMayBeLeftOut) {
  engine::InputSystem system;
  auto asset = engine::InputActionAsset::FromJson(
      R"({"maps": [{"name": "M", "actions": [{"name": "Go", "type": "button"}],
                    "bindings": [{"path": "<Keyboard>/g", "action": "go"}]}]})",
      system);
  // With true as second argument a missing action throws instead of giving null, so the result can
  // be dereferenced directly.
  engine::InputAction& go = *asset->FindAction("M/Go", true);
  EXPECT_EQ(go.type(), engine::InputActionType::Button);
  EXPECT_FALSE(go.initialStateCheck());
  // Stops the test before binding(0) is read if the list is empty.
  ASSERT_EQ(go.bindingCount(), 1u);
  EXPECT_EQ(go.binding(0).path, "<Keyboard>/g");
  EXPECT_TRUE(asset->controlSchemes().empty());
}

// A part with an empty action name goes to the action of the composite before it. Move thus owns
// the composite and both parts, 3 in all, Jump owns 1, and with the unassigned binding the asset
// holds 5.
TEST(Description, CompositePartsBelongToTheActionOfTheirComposite) {
  engine::InputSystem system;
  auto asset = engine::InputActionAsset::FromJson(
      input_test::Description(
          {Action("Move", "Value", "Vector2"), Action("Jump", "Button")},
          {Composite("Move", "Dpad"), Part("", "up", "<Keyboard>/w"), Part("Move", "down", "<Keyboard>/s"),
           Binding("Jump", "<Keyboard>/space"), Binding("", "<Keyboard>/x")}),
      system);
  EXPECT_EQ(asset->FindAction("Move")->bindingCount(), 3u);
  EXPECT_EQ(asset->FindAction("Jump")->bindingCount(), 1u);
  EXPECT_EQ(asset->bindings().size(),
            5u);  // the unassigned binding stays in the map and belongs to no action
}

// One argument serves for a plain name, "map/name", an id, or an id in braces. The ids expected
// here are those that the Description() helper writes.
TEST(Lookups, ByNameIgnoringCaseByIdAndByMapAndName) {
  engine::InputSystem system;
  auto asset =
      engine::InputActionAsset::FromJson(input_test::Description({Action("Fire", "Button")}, {}), system);
  engine::InputAction* fire = asset->FindAction("Fire");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(asset->FindAction("fire"), fire);
  EXPECT_EQ(asset->FindAction("test/FIRE"), fire);
  EXPECT_EQ(asset->FindAction("id-Fire"), fire);
  EXPECT_EQ(asset->FindAction("{id-Fire}"), fire);
  EXPECT_EQ(asset->FindActionMap("map-id"), asset->FindActionMap("Test"));
  // The action exists, but under another map: a map given in the path has to match too.
  EXPECT_EQ(asset->FindAction("Other/Fire"), nullptr);
  EXPECT_EQ(asset->FindAction("Nope"), nullptr);
  // The same failed lookup that gave null above throws when the second argument is true.
  EXPECT_THROW(asset->FindAction("Nope", true), engine::InputLookupError);
  EXPECT_THROW(asset->FindActionMap("Nope", true), engine::InputLookupError);
  EXPECT_TRUE(asset->Contains(*fire));
  EXPECT_EQ(fire->fullName(), "Test/Fire");
}

}  // namespace
