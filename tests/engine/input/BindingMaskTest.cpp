/*
 * Checks which bindings a group mask lets through, and what a mask or a device list set on an
 * asset does to its actions. The parameterised cases question the mask directly about one binding.
 * The tests with events build a Rig, feed a device, run a frame so that the input reaches the
 * actions, and compare the strings the Recorder gathered since its last Take(). The last test uses
 * the same masks as search terms for finding a binding.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using input_test::Action;
using input_test::Binding;
using input_test::Recorder;
using input_test::Rig;
using Events = std::vector<std::string>;

struct GroupCase {
  std::string maskGroups;
  std::string bindingGroups;
  // Strict answer: one of the mask's groups has to be among the binding's groups, so a binding
  // without a group gives false.
  bool matches;
  // Looser answer: a binding without any group passes too, which is why "" and ";" expect false
  // above but true here.
  bool admits;
};

class GroupMasks : public testing::TestWithParam<GroupCase> {};

// Group lists are split at ';' and names are compared whole, ignoring case. "Game" therefore fails
// against "Gamepad", while "Touch;Gamepad" passes because one shared group is enough.
TEST_P(GroupMasks, MatchStrictlyAndAdmitBindingsOfNoGroup) {
  engine::InputBinding binding;
  binding.groups = GetParam().bindingGroups;
  engine::BindingMask mask = engine::BindingMask::ByGroup(GetParam().maskGroups);
  EXPECT_EQ(mask.Matches(binding), GetParam().matches);
  EXPECT_EQ(mask.Admits(binding), GetParam().admits);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupMasks,
                         testing::Values(GroupCase{"Gamepad", ";Gamepad", true, true},
                                         GroupCase{"gamepad", ";Joystick;Gamepad", true, true},
                                         GroupCase{"Gamepad", "Keyboard&Mouse", false, false},
                                         GroupCase{"Gamepad", "", false, true},
                                         GroupCase{"Gamepad", ";", false, true},
                                         GroupCase{"Touch;Gamepad", "Gamepad", true, true},
                                         GroupCase{"Game", "Gamepad", false, false}));

TEST(BindingMask, TheAssetMaskKeepsOnlyTheBindingsItAdmits) {
  Rig rig({Action("Click", "Button")},
          {Binding("Click", "<Mouse>/leftButton", ";Keyboard&Mouse"),
           Binding("Click", "<Gamepad>/buttonSouth", "Gamepad"), Binding("Click", "<Keyboard>/space", "")});
  auto pad = rig.system.ConnectGamepad();
  Recorder recorder(rig.action("Click"));
  rig.asset->SetBindingMask(engine::BindingMask::ByGroup("Gamepad"));
  struct Press {
    std::function<void(bool)> feed;
    bool performs;
  };
  const Press presses[] = {
      {[&](bool d) { rig.system.mouse().FeedButton(engine::MouseButton::Left, d); }, false},
      {[&](bool d) { pad->FeedButton(engine::GamepadButton::South, d); }, true},
      {[&](bool d) { rig.system.keyboard().FeedKey("space", d); },
       true},  // no group: active under every mask
  };
  // Take() runs once per press, after both the down and the up frame, so an admitted press yields
  // three events and a masked one yields none.
  for (size_t i = 0; i < std::size(presses); ++i) {
    presses[i].feed(true);
    rig.Frame();
    presses[i].feed(false);
    rig.Frame();
    Events expected = presses[i].performs ? Events{"started 1", "performed 1", "canceled 0"} : Events{};
    EXPECT_EQ(recorder.Take(), expected) << "press " << i;
  }
}

TEST(BindingMask, ChangingItWhilePressedCancels) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Mouse>/leftButton", "Keyboard&Mouse")});
  Recorder recorder(rig.action("Click"));
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.Frame();
  // No frame runs between this call and the check, so "canceled 0" has to be raised by the mask
  // change itself.
  rig.asset->SetBindingMask(engine::BindingMask::ByGroup("Gamepad"));
  EXPECT_EQ(recorder.Take(), (Events{"started 1", "performed 1", "canceled 0"}));
  // The button is still down when the mask goes away. The action must not start again from that,
  // and the later release must raise no second cancel.
  rig.asset->SetBindingMask(std::nullopt);
  rig.system.mouse().FeedButton(engine::MouseButton::Left, false);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
}

TEST(DeviceList, OnlyTheListedDevicesCount) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Gamepad>/buttonSouth")});
  auto first = rig.system.ConnectGamepad();
  auto second = rig.system.ConnectGamepad();
  rig.asset->SetDevices(std::vector<int>{second->deviceId()});
  Recorder recorder(rig.action("Click"));
  first->FeedButton(engine::GamepadButton::South, true);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  // The unlisted pad still holds its button here, yet this press starts the action as if nothing
  // were down.
  second->FeedButton(engine::GamepadButton::South, true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"started 1", "performed 1"}));
}

TEST(FindBinding, GivesTheIndexAmongTheActionsBindings) {
  Rig rig({Action("A", "Button"), Action("B", "Button")},
          {Binding("A", "<Keyboard>/a"), Binding("B", "<Keyboard>/b", "Keys"),
           Binding("B", "<Gamepad>/buttonSouth", "Pad")});
  // The index counts within the action, not the asset: the "Pad" binding is third overall but
  // second of B, hence 1.
  engine::FoundBinding found = rig.asset->FindBinding(engine::BindingMask::ByGroup("Pad"));
  EXPECT_EQ(found.index, 1);
  EXPECT_EQ(found.action, &rig.action("B"));
  found = rig.asset->FindBinding(engine::BindingMask::ByPath("<KEYBOARD>/a"));
  EXPECT_EQ(found.index, 0);
  EXPECT_EQ(found.action, &rig.action("A"));
  // A search without a hit gives -1 together with a null action, so check either before using the
  // result.
  found = rig.asset->FindBinding(engine::BindingMask::ByGroup("Touch"));
  EXPECT_EQ(found.index, -1);
  EXPECT_EQ(found.action, nullptr);
}

}  // namespace
