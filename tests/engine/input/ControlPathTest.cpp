/*
 * Checks the parsing of control paths and their matching against the controls of real devices. The
 * matching cases take a device from an InputSystem, look a control up by name, parse the path and
 * compare the answer of Matches() with the expected one. The refusal cases demand a
 * std::invalid_argument whose text names the reason. An empty path is neither: it parses, but
 * matches no control.
 */
#include <gtest/gtest.h>

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"

namespace {

struct PathCase {
  std::string path;
  std::string device;  // "mouse", "keyboard", "touchscreen", "gamepad"
  // Name used to look the control up on the device. It may differ from what the path says, as with
  // "<Gamepad>/a" and buttonSouth.
  std::string control;
  bool matches;
};

class PathMatching : public testing::TestWithParam<PathCase> {};

TEST_P(PathMatching, MatchesLayoutNamesAndUsagesIgnoringCase) {
  engine::InputSystem system;
  auto pad = system.ConnectGamepad();
  const PathCase& c = GetParam();
  // The gamepad is the default, so a device name other than the three below also ends up here.
  const engine::InputDevice* device = pad.get();
  if (c.device == "mouse") device = &system.mouse();
  if (c.device == "keyboard") device = &system.keyboard();
  if (c.device == "touchscreen") device = &system.touchscreen();
  int index = device->FindControlIndex(c.control);
  // A negative index would read outside controls() below, so the test stops here when the device
  // lacks the control.
  ASSERT_GE(index, 0) << c.control;
  engine::ControlPath path = engine::ControlPath::Parse(c.path);
  EXPECT_EQ(path.Matches(*device, device->controls()[index]), c.matches) << c.path << " vs " << c.control;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathMatching,
    testing::Values(PathCase{"<Mouse>/leftButton", "mouse", "leftButton", true},
                    PathCase{"<mouse>/LEFTBUTTON", "mouse", "leftButton", true},
                    PathCase{"<Mouse>/leftButton", "mouse", "rightButton", false},
                    PathCase{"<Gamepad>/buttonSouth", "gamepad", "buttonSouth", true},
                    PathCase{"<Gamepad>/a", "gamepad", "buttonSouth", true},
                    PathCase{"<Keyboard>/buttonSouth", "gamepad", "buttonSouth", false},
                    PathCase{"<Touchscreen>/primaryTouch/position", "touchscreen", "primaryTouch/position",
                             true},
                    PathCase{"<Touchscreen>/position", "touchscreen", "primaryTouch/position", true},
                    PathCase{"<Touchscreen>/Press", "touchscreen", "primaryTouch/press", true},
                    PathCase{"<Touchscreen>/touch*/press", "touchscreen", "primaryTouch/press", true},
                    PathCase{"<Touchscreen>/touch*/position", "touchscreen", "primaryTouch/press", false},
                    PathCase{"<Pointer>/position", "mouse", "position", true},
                    PathCase{"<Pointer>/position", "touchscreen", "position", true},
                    PathCase{"<Gamepad>/dpad/left", "gamepad", "dpad/left", true},
                    PathCase{"<Gamepad>/dpad", "gamepad", "dpad/left", false},
                    PathCase{"<Gamepad>/leftStick/up", "gamepad", "leftStick/up", true},
                    PathCase{"*/{Submit}", "gamepad", "buttonSouth", true},
                    PathCase{"*/{submit}", "keyboard", "enter", true},
                    PathCase{"*/{Cancel}", "keyboard", "escape", true},
                    PathCase{"*/{Cancel}", "gamepad", "buttonSouth", false},
                    PathCase{"<Gamepad>/{Primary2DAxis}", "gamepad", "leftStick", true},
                    PathCase{"<XRController>/{Primary2DAxis}", "gamepad", "leftStick", false},
                    PathCase{"*/space", "keyboard", "space", true}));

// The pair holds the path and a fragment that the error text must contain.
class BadPaths : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(BadPaths, AreRefusedWithTheReason) {
  try {
    engine::ControlPath::Parse(GetParam().first);
    // FAIL() returns from the test, so it is reached only if Parse() did not throw. An exception
    // of another type passes the handler by and fails the test too.
    FAIL() << GetParam().first << " was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().second), std::string::npos) << error.what();
  }
}

// Near misses are told apart: "<Mouse>" lacks a control, "<Mouse>leftButton" lacks the separator,
// and "<Mouse>//leftButton" has an empty name between two separators.
INSTANTIATE_TEST_SUITE_P(Cases, BadPaths,
                         testing::Values(std::pair{"<Mouse/leftButton", "missing '>'"},
                                         std::pair{"<>/x", "layout between '<' and '>' is empty"},
                                         std::pair{"Mouse/leftButton", "starts with a device layout"},
                                         std::pair{"<Mouse>", "names a device but no control"},
                                         std::pair{"<Mouse>leftButton", "expected '/'"},
                                         std::pair{"<Mouse>//leftButton", "empty control name"},
                                         std::pair{"*/{Submit", "missing '}'"},
                                         std::pair{"*/{}", "usage between '{' and '}' is empty"}));

// Unlike "<Mouse>", which is refused, the empty string is accepted as a path. The first mouse
// control merely serves as a sample to match against.
TEST(ControlPath, AnEmptyPathMatchesNothing) {
  engine::InputSystem system;
  engine::ControlPath path = engine::ControlPath::Parse("");
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(path.Matches(system.mouse(), system.mouse().controls()[0]));
}

}  // namespace
