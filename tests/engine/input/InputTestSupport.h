/*
 * Builds input action assets from JSON made in code and records what their actions raise. Binding,
 * Composite, Part and Action each give one JSON object, Description wraps them into an asset text,
 * and Rig loads that text on a private input system. A test feeds a device of the rig, calls Frame
 * and then compares what Recorder::Take returns.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace input_test {

// A binding as a test writes it: path and groups, or a composite followed by parts ("up" -> path).
inline nlohmann::json Binding(const std::string& action, const std::string& path,
                              const std::string& groups = "") {
  return {{"name", ""},
          {"id", ""},
          {"path", path},
          {"interactions", ""},
          {"processors", ""},
          {"groups", groups},
          {"action", action},
          {"isComposite", false},
          {"isPartOfComposite", false}};
}
// The kind, such as "Dpad" or "2DVector(mode=0)", travels in the path field. Its parts have to
// follow it in the binding list.
inline nlohmann::json Composite(const std::string& action, const std::string& kind) {
  nlohmann::json b = Binding(action, kind);
  b["name"] = "composite";
  b["isComposite"] = true;
  return b;
}
inline nlohmann::json Part(const std::string& action, const std::string& part, const std::string& path,
                           const std::string& groups = "") {
  nlohmann::json b = Binding(action, path, groups);
  b["name"] = part;
  b["isPartOfComposite"] = true;
  return b;
}
inline nlohmann::json Action(const std::string& name, const std::string& type,
                             const std::string& expected = "", bool initialStateCheck = false,
                             const std::string& interactions = "") {
  return {{"name", name},
          {"type", type},
          {"id", "id-" + name},
          {"expectedControlType", expected},
          {"processors", ""},
          {"interactions", interactions},
          {"initialStateCheck", initialStateCheck}};
}

// One map "Test" holding the given actions and bindings.
inline std::string Description(const std::vector<nlohmann::json>& actions,
                               const std::vector<nlohmann::json>& bindings) {
  // A braced list made up of name and value pairs becomes a JSON object. The braces around map
  // below hold no such pair, so "maps" becomes an array of one.
  nlohmann::json map = {{"name", "Test"}, {"id", "map-id"}, {"actions", actions}, {"bindings", bindings}};
  return nlohmann::json{{"version", 1}, {"name", "Tests"}, {"maps", {map}}}.dump();
}

// Records every event of one action as "started 1", "performed (3, 4)", "canceled 0".
class Recorder {
 public:
  // The subscriptions capture this recorder's address and are not removed here, so it must stay
  // where it is for as long as the action raises events.
  explicit Recorder(engine::InputAction& action) {
    Watch(action.started, "started");
    Watch(action.performed, "performed");
    Watch(action.canceled, "canceled");
  }
  // Leaves the list empty, so each call returns just the events since the previous one.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  void Watch(engine::InputActionEvent& event, std::string name) {
    event.Subscribe([this, name](const engine::InputActionContext& context) {
      events_.push_back(name + " " + context.value().ToString());
    });
  }
  std::vector<std::string> events_;
};

// A system of its own and one asset on it, with one frame step.
struct Rig {
  // Declared before the asset, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the system outlives the asset.
  engine::InputSystem system;
  std::unique_ptr<engine::InputActionAsset> asset;

  Rig(const std::vector<nlohmann::json>& actions, const std::vector<nlohmann::json>& bindings)
      : asset(engine::InputActionAsset::FromJson(Description(actions, bindings), system)) {
    asset->Enable();
  }
  engine::InputAction& action(const std::string& name) { return *asset->FindAction(name, true); }
  // Update hands the changes fed so far to the actions; BeginFrame then opens the next frame. A
  // per-frame value such as scroll therefore already reads zero after this call, while its change
  // to zero reaches the actions in the next Frame.
  void Frame() {
    system.Update();
    system.BeginFrame();
  }
};

}  // namespace input_test
