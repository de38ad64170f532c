/*
 * Pins down the description that MyControl builds: its maps, actions, bindings, control schemes
 * and ids, and the lookups its wrapper passes on. The expected contents stand in tables, which the
 * tests compare in order with what the controls report, so a changed, moved or added entry fails.
 * Bindings are first turned into short text rows, which keeps the tables readable. Changing an
 * action or binding means changing its table row and, if their number changes, the totals 23 and
 * 82 too.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "MyControl/MyControl.h"

namespace {

using engine::InputActionType;

// The expected properties of one action. The name also serves as the trace text when a check
// fails.
struct ActionRow {
  std::string name;
  InputActionType type;
  std::string expectedControlType;
  std::string interactions;
  bool initialStateCheck;
};

// Compared by index, so the rows must stay in the order in which the map declares its actions. In
// this map the initial state check is on for exactly the Value actions.
const std::vector<ActionRow> kPlayerActions = {
    {"Move", InputActionType::Value, "Vector2", "", true},
    {"Look", InputActionType::Value, "Vector2", "", true},
    {"Attack", InputActionType::Button, "", "", false},
    {"Interact", InputActionType::Button, "", "Hold", false},
    {"Crouch", InputActionType::Button, "Button", "", false},
    {"Jump", InputActionType::Button, "", "", false},
    {"Previous", InputActionType::Button, "Button", "", false},
    {"Next", InputActionType::Button, "Button", "", false},
    {"Sprint", InputActionType::Button, "", "", false},
    {"ClickMouseLeft", InputActionType::Button, "", "", false},
    {"Touch", InputActionType::Button, "", "", false},
    {"TouchPosition", InputActionType::Value, "", "", true},
    {"ClickMouseRight", InputActionType::Button, "", "", false},
};

// Also compared by index. Point is the one action here with an initial state check, though it is
// PassThrough like most of its neighbours.
const std::vector<ActionRow> kUiActions = {
    {"Navigate", InputActionType::PassThrough, "Vector2", "", false},
    {"Submit", InputActionType::Button, "", "", false},
    {"Cancel", InputActionType::Button, "", "", false},
    {"Point", InputActionType::PassThrough, "Vector2", "", true},
    {"Click", InputActionType::PassThrough, "Button", "", false},
    {"RightClick", InputActionType::PassThrough, "Button", "", false},
    {"MiddleClick", InputActionType::PassThrough, "Button", "", false},
    {"ScrollWheel", InputActionType::PassThrough, "Vector2", "", false},
    {"TrackedDevicePosition", InputActionType::PassThrough, "Vector3", "", false},
    {"TrackedDeviceOrientation", InputActionType::PassThrough, "Quaternion", "", false},
};

// One binding as "path (groups)"; a composite as "composite NAME KIND", a part as "  part: path (groups)".
std::string Row(const engine::InputBinding& b) {
  // A composite's path holds its kind, not a control: Move's gives "composite WASD Dpad". Its
  // parts follow as rows of their own.
  if (b.isComposite) return "composite " + b.name + " " + b.path;
  std::string text = b.path + " (" + b.groups + ")";
  // The two leading spaces mark a part, so a part that lost its flag would no longer match its
  // row.
  return b.isPartOfComposite ? "  " + b.name + ": " + text : text;
}

// Keyed by the action's bare name, which works because no name occurs in both maps. Groups are
// compared as written: "(;Gamepad)" and "(Gamepad)" are different rows, and "()" means no group.
// Row order is the order of the action's bindings, with composite parts right after their
// composite. The 13 Player actions hold 43 rows and the 10 UI actions 39.
const std::map<std::string, std::vector<std::string>> kBindings = {
    {"Move",
     {"<Gamepad>/leftStick (;Gamepad)", "composite WASD Dpad", "  up: <Keyboard>/w (;Keyboard&Mouse)",
      "  up: <Keyboard>/upArrow (;Keyboard&Mouse)", "  down: <Keyboard>/s (;Keyboard&Mouse)",
      "  down: <Keyboard>/downArrow (;Keyboard&Mouse)", "  left: <Keyboard>/a (;Keyboard&Mouse)",
      "  left: <Keyboard>/leftArrow (;Keyboard&Mouse)", "  right: <Keyboard>/d (;Keyboard&Mouse)",
      "  right: <Keyboard>/rightArrow (;Keyboard&Mouse)", "<XRController>/{Primary2DAxis} (XR)",
      "<Joystick>/stick (Joystick)"}},
    {"Look",
     {"<Gamepad>/rightStick (;Gamepad)", "<Pointer>/delta (;Keyboard&Mouse;Touch)",
      "<Joystick>/{Hatswitch} (Joystick)"}},
    {"Attack",
     {"<Gamepad>/buttonWest (;Gamepad)", "<Mouse>/leftButton (;Keyboard&Mouse)",
      "<Touchscreen>/primaryTouch/tap (;Touch)", "<Joystick>/trigger (Joystick)",
      "<XRController>/{PrimaryAction} (XR)", "<Keyboard>/enter (Keyboard&Mouse)"}},
    {"Interact", {"<Keyboard>/e (Keyboard&Mouse)", "<Gamepad>/buttonNorth (Gamepad)"}},
    {"Crouch", {"<Gamepad>/buttonEast (Gamepad)", "<Keyboard>/c (Keyboard&Mouse)"}},
    {"Jump",
     {"<Keyboard>/space (Keyboard&Mouse)", "<Gamepad>/buttonSouth (Gamepad)",
      "<XRController>/secondaryButton (XR)"}},
    {"Previous", {"<Keyboard>/1 (Keyboard&Mouse)", "<Gamepad>/dpad/left (Gamepad)"}},
    {"Next", {"<Keyboard>/2 (Keyboard&Mouse)", "<Gamepad>/dpad/right (Gamepad)"}},
    {"Sprint",
     {"<Keyboard>/leftShift (Keyboard&Mouse)", "<Gamepad>/leftStickPress (Gamepad)",
      "<XRController>/trigger (XR)"}},
    {"ClickMouseLeft",
     {"<Gamepad>/rightShoulder (;Joystick;Gamepad)", "<Gamepad>/leftShoulder (;Joystick;Gamepad)",
      "<Gamepad>/leftTrigger (;Joystick;Gamepad)", "<Gamepad>/rightTrigger (;Joystick;Gamepad)",
      "<Gamepad>/buttonSouth (;Gamepad;Joystick)"}},
    {"Touch", {"<Touchscreen>/Press ()"}},
    {"TouchPosition", {"<Touchscreen>/position ()"}},
    {"ClickMouseRight", {"<Gamepad>/buttonNorth (;Gamepad;Joystick)"}},
    {"Navigate",
     {"composite Gamepad 2DVector",
      "  up: <Gamepad>/leftStick/up (;Gamepad)",
      "  up: <Gamepad>/rightStick/up (;Gamepad)",
      "  down: <Gamepad>/leftStick/down (;Gamepad)",
      "  down: <Gamepad>/rightStick/down (;Gamepad)",
      "  left: <Gamepad>/leftStick/left (;Gamepad)",
      "  left: <Gamepad>/rightStick/left (;Gamepad)",
      "  right: <Gamepad>/leftStick/right (;Gamepad)",
      "  right: <Gamepad>/rightStick/right (;Gamepad)",
      "<Gamepad>/dpad (;Gamepad)",
      "composite Joystick 2DVector",
      "  up: <Joystick>/stick/up (Joystick)",
      "  down: <Joystick>/stick/down (Joystick)",
      "  left: <Joystick>/stick/left (Joystick)",
      "  right: <Joystick>/stick/right (Joystick)",
      "composite Keyboard 2DVector",
      "  up: <Keyboard>/w (Keyboard&Mouse)",
      "  up: <Keyboard>/upArrow (Keyboard&Mouse)",
      "  down: <Keyboard>/s (Keyboard&Mouse)",
      "  down: <Keyboard>/downArrow (Keyboard&Mouse)",
      "  left: <Keyboard>/a (Keyboard&Mouse)",
      "  left: <Keyboard>/leftArrow (Keyboard&Mouse)",
      "  right: <Keyboard>/d (Keyboard&Mouse)",
      "  right: <Keyboard>/rightArrow (Keyboard&Mouse)"}},
    {"Submit", {"*/{Submit} (Keyboard&Mouse;Gamepad;Touch;Joystick;XR)"}},
    {"Cancel", {"*/{Cancel} (Keyboard&Mouse;Gamepad;Touch;Joystick;XR)"}},
    {"Point",
     {"<Mouse>/position (Keyboard&Mouse)", "<Pen>/position (Keyboard&Mouse)",
      "<Touchscreen>/touch*/position (Touch)"}},
    {"Click",
     {"<Pen>/tip (;Keyboard&Mouse)", "<Touchscreen>/touch*/press (Touch)", "<XRController>/trigger (XR)",
      "<Gamepad>/buttonSouth ()", "<Mouse>/leftButton (;Keyboard&Mouse)"}},
    {"RightClick", {"<Mouse>/rightButton (Keyboard&Mouse)"}},
    {"MiddleClick", {"<Mouse>/middleButton (Keyboard&Mouse)"}},
    {"ScrollWheel", {"<Mouse>/scroll (;Keyboard&Mouse)"}},
    {"TrackedDevicePosition", {"<XRController>/devicePosition (XR)"}},
    {"TrackedDeviceOrientation", {"<XRController>/deviceRotation (XR)"}},
};

class MyControlDescription : public testing::Test {
 protected:
  // Declared before the controls, which are built from it and must be destroyed first.
  engine::InputSystem system;
  MyControl controls{system};
};

// The size is asserted first, so the index is valid in both lists. A failed ASSERT leaves this
// helper but not the test that called it, so the second map is still compared after a mismatch in
// the first.
void ExpectActions(const engine::InputActionMap& map, const std::vector<ActionRow>& rows) {
  ASSERT_EQ(map.actions().size(), rows.size()) << map.name();
  for (size_t i = 0; i < rows.size(); ++i) {
    const engine::InputAction& action = *map.actions()[i];
    // Adds the expected action's name to each failure in this round of the loop.
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(action.name(), rows[i].name);
    EXPECT_EQ(action.type(), rows[i].type);
    EXPECT_EQ(action.expectedControlType(), rows[i].expectedControlType);
    EXPECT_EQ(action.interactions(), rows[i].interactions);
    EXPECT_EQ(action.initialStateCheck(), rows[i].initialStateCheck);
  }
}

TEST_F(MyControlDescription, HasBothMapsWithTheirActionsInDeclarationOrder) {
  const auto& maps = controls.Asset().actionMaps();
  // Stops before maps[0] and maps[1] are used if one of them is absent.
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(controls.Asset().name(), "MyControl");
  EXPECT_EQ(maps[0]->name(), "Player");
  EXPECT_EQ(maps[1]->name(), "UI");
  ExpectActions(*maps[0], kPlayerActions);
  ExpectActions(*maps[1], kUiActions);
  // 13 Player actions and 10 UI actions, counted across both maps.
  EXPECT_EQ(controls.GetEnumerator().size(), 23u);
}

TEST_F(MyControlDescription, EveryActionHasItsBindingsInOrder) {
  // Iterating the controls goes through the actions of both maps.
  for (engine::InputAction* action : controls) {
    SCOPED_TRACE(action->fullName());
    auto expected = kBindings.find(action->name());
    // An action without a table entry ends the test here, before the end iterator could be
    // dereferenced.
    ASSERT_NE(expected, kBindings.end());
    std::vector<std::string> rows;
    for (const auto& binding : action->bindings()) {
      // No binding carries interactions or processors; the Hold of Interact belongs to the action
      // itself, as its row above shows.
      EXPECT_EQ(binding.interactions, "");
      EXPECT_EQ(binding.processors, "");
      rows.push_back(Row(binding));
    }
    EXPECT_EQ(rows, expected->second);
  }
  // 43 Player and 39 UI rows, composites and their parts counted one by one. The total also
  // catches a binding that belongs to no action and so escapes the loop.
  EXPECT_EQ(controls.bindings().size(), 82u);
}

TEST_F(MyControlDescription, PlayerBindingsAreListedByActionInTheirOwnOrder) {
  // Holds the action name of each unbroken run of bindings: Move's twelve bindings add one "Move".
  // If an action's bindings were split by another's, its name would appear twice.
  std::vector<std::string> runs;
  for (const auto& binding : controls.Player().Get().bindings()) {
    // The empty test must come first, since back() on an empty vector is undefined.
    if (runs.empty() || runs.back() != binding.action) runs.push_back(binding.action);
  }
  // This order differs from the order of the actions: Next and Sprint come before Jump here, but
  // after it in the action table.
  EXPECT_EQ(runs, (std::vector<std::string>{"Move", "Look", "Attack", "Next", "Sprint", "Jump", "Previous",
                                            "Interact", "Crouch", "ClickMouseLeft", "Touch", "TouchPosition",
                                            "ClickMouseRight"}));
}

TEST_F(MyControlDescription, HasTheFiveControlSchemes) {
  struct SchemeRow {
    std::string name;
    std::vector<std::string> devices;
  };
  const std::vector<SchemeRow> expected = {{"Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
                                           {"Gamepad", {"<Gamepad>"}},
                                           {"Touch", {"<Touchscreen>"}},
                                           {"Joystick", {"<Joystick>"}},
                                           {"XR", {"<XRController>"}}};
  // Must be a reference: the address checks at the end compare with the elements of this very
  // list, and a copy would have other addresses.
  const auto& schemes = controls.controlSchemes();
  ASSERT_EQ(schemes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(schemes[i].name, expected[i].name);
    // The group is spelled like the scheme's name; it is the text found in the groups of the
    // bindings.
    EXPECT_EQ(schemes[i].bindingGroup, expected[i].name);
    std::vector<std::string> devices;
    for (const auto& device : schemes[i].devices) {
      devices.push_back(device.devicePath);
      // Each listed device is required, and none is an alternative to another: Keyboard&Mouse
      // needs both of its devices.
      EXPECT_FALSE(device.isOptional);
      EXPECT_FALSE(device.isOR);
    }
    EXPECT_EQ(devices, expected[i].devices);
  }
  // Compares addresses, not contents: each accessor must return the element of the scheme list
  // itself.
  EXPECT_EQ(&controls.KeyboardMouseScheme(), &schemes[0]);
  EXPECT_EQ(&controls.GamepadScheme(), &schemes[1]);
  EXPECT_EQ(&controls.TouchScheme(), &schemes[2]);
  EXPECT_EQ(&controls.JoystickScheme(), &schemes[3]);
  EXPECT_EQ(&controls.XRScheme(), &schemes[4]);
  EXPECT_EQ(&controls.XRScheme(), &schemes[4]);  // the cached index serves the second call
}

TEST_F(MyControlDescription, IdsAreFixedDistinctGuids) {
  // One set for maps, actions and bindings together, so an id may not be shared between different
  // kinds either.
  std::set<std::string> ids;
  // Lower-case hex digits in groups of 8, 4, 4, 4 and 12. regex_match needs the whole id to fit,
  // so braces or spaces around it fail.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  auto take = [&](const std::string& id) {
    EXPECT_TRUE(std::regex_match(id, guid)) << id;
    // insert returns false in second when the id is already there, which names the duplicate at
    // once.
    EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
  };
  for (const auto* map : controls.Asset().actionMaps()) take(map->id());
  for (const auto* action : controls) take(action->id());
  for (const auto& binding : controls.bindings()) take(binding.id);
  // 107 ids in all; a smaller set would mean a duplicate or a list that came out short.
  EXPECT_EQ(ids.size(), 2u + 23u + 82u);

  // A second object on the same system must have the same ids, which shows that they are constants
  // and not made anew for each object. One action and the last binding stand for the rest.
  MyControl again(system);
  EXPECT_EQ(again.Player().ClickMouseLeft().id(), controls.Player().ClickMouseLeft().id());
  EXPECT_EQ(again.bindings().back().id, controls.bindings().back().id);
}

TEST_F(MyControlDescription, TheWrapperForwardsItsLookups) {
  engine::InputAction& touch = controls.Player().Touch();
  // The same action is found by "map/action" path and by id, and the pointer must be the one the
  // typed accessor gives.
  EXPECT_EQ(controls.FindAction("Player/Touch"), &touch);
  EXPECT_EQ(controls.FindAction(touch.id()), &touch);
  // A failed lookup returns null by default and throws when the second argument is true.
  EXPECT_EQ(controls.FindAction("Fly"), nullptr);
  EXPECT_THROW(controls.FindAction("Fly", true), engine::InputLookupError);
  EXPECT_TRUE(controls.Contains(touch));
  // Its Touch has the same name and id, so Contains has to go by the object itself and not by what
  // it is called.
  MyControl other(system);
  EXPECT_FALSE(controls.Contains(other.Player().Touch()));

  // the first binding of the "Touch" group is Look's pointer delta, the second binding of Look
  engine::FoundBinding found = controls.FindBinding(engine::BindingMask::ByGroup("Touch"));
  EXPECT_EQ(found.action, &controls.Player().Look());
  // The index is zero-based and counts within Look's own bindings, where the gamepad stick is 0.
  EXPECT_EQ(found.index, 1);

  EXPECT_FALSE(controls.bindingMask().has_value());
  controls.SetBindingMask(engine::BindingMask::ByGroup("Gamepad"));
  // Set through the wrapper, read from the asset: both must share one mask, which is unset until
  // then.
  EXPECT_EQ(controls.Asset().bindingMask()->groups, "Gamepad");
  controls.SetDevices(std::vector<int>{system.mouse().deviceId()});
  // Like the mask, the device list is optional and is dereferenced here, so it has to be set by
  // the line above.
  EXPECT_EQ(controls.devices()->size(), 1u);
}

TEST_F(MyControlDescription, DisposeDestroysTheAssetAndLaterUseFailsCleanly) {
  // Enabled first, so that disposing has to deal with actions that are switched on.
  controls.Enable();
  controls.Dispose();
  // A second call must be harmless. The fixture's destructor runs on the disposed controls after
  // that.
  controls.Dispose();
  // From here on access has to throw a std::logic_error, or a type derived from it, for the asset
  // as well as through both views.
  EXPECT_THROW(controls.Asset(), std::logic_error);
  EXPECT_THROW(controls.Player().Touch(), std::logic_error);
  EXPECT_THROW(controls.UI().Get(), std::logic_error);
  // Feeds a touch, to which the Touch and TouchPosition actions were bound, so an action still
  // registered with the system would be reached by the update.
  system.touchscreen().FeedPrimaryTouch(true, {1, 1});
  system.Update();  // nothing is registered any more
}

}  // namespace
