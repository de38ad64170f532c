#pragma once

#include <string>
#include <vector>

namespace engine {

// A control scheme: a named set of devices, whose bindings carry `bindingGroup` in their groups.
struct InputControlScheme {
  struct DeviceRequirement {
    std::string devicePath;  // "<Keyboard>"
    bool isOptional = false;
    bool isOR = false;
  };

  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> devices;
};

}  // namespace engine
