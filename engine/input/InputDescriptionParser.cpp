/*
 * Turns the JSON text of an input description into a complete asset or none: the first fault
 * throws, and the half-built asset is freed on the way out. Parse reads each map's actions before
 * its bindings, because a binding looks up its action in the map, and reads the control schemes
 * last. The helpers at the top check the type of a member and report through Fail. The `where`
 * string grows with the nesting, so a message carries the index of the faulty element and, once it
 * has been read, its name.
 */
#include "engine/input/InputDescriptionParser.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

using nlohmann::json;

// An empty `where` stands for the document itself and drops the second separator. As this never
// returns, a caller such as ParseActionType needs no return value after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw InputDescriptionError("input description: " + where + (where.empty() ? "" : ": ") + what);
}

// Join("maps[0]", "actions[2]") gives "maps[0]: actions[2]"; an empty `where` adds no leading
// separator.
std::string Join(const std::string& where, const std::string& next) {
  return where.empty() ? next : where + ": " + next;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// An absent member and a null both give "", so callers cannot tell them from an empty string.
// Other types are refused, not converted.
std::string OptionalString(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  if (!it->is_string()) Fail(where, "member " + Quoted(key) + " must be a string");
  return it->get<std::string>();
}

// A null passes the first check and comes back as "", so it is reported as empty rather than
// missing.
std::string RequiredString(const json& object, const char* key, const std::string& where) {
  if (!object.contains(key)) Fail(where, "member " + Quoted(key) + " is missing");
  std::string value = OptionalString(object, key, where);
  if (value.empty()) Fail(where, "member " + Quoted(key) + " is empty");
  return value;
}

bool OptionalBool(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return false;
  if (!it->is_boolean()) Fail(where, "member " + Quoted(key) + " must be true or false");
  return it->get<bool>();
}

// Returns a reference, so an absent or null member needs the static array to refer to. Otherwise
// the result lies inside `object`, which must outlive its use.
const json& OptionalArray(const json& object, const char* key, const std::string& where) {
  static const json empty = json::array();
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return empty;
  if (!it->is_array()) Fail(where, "member " + Quoted(key) + " must be an array");
  return *it;
}

void RequireObject(const json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "must be an object");
}

InputActionType ParseActionType(const std::string& text, const std::string& where) {
  if (input_text::EqualsIgnoreCase(text, "Button")) return InputActionType::Button;
  if (input_text::EqualsIgnoreCase(text, "Value")) return InputActionType::Value;
  if (input_text::EqualsIgnoreCase(text, "PassThrough")) return InputActionType::PassThrough;
  Fail(where, "unknown action type " + Quoted(text) + " (known: Button, Value, PassThrough)");
}

void RequireNoProcessors(const json& object, const std::string& where) {
  std::string processors = OptionalString(object, "processors", where);
  if (!processors.empty()) Fail(where, "processors " + Quoted(processors) + " are not supported");
}

}  // namespace

std::unique_ptr<InputActionAsset> InputDescriptionParser::Parse(std::string_view text, InputSystem& system) {
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::exception& error) {  // a parse error, or a number too large for a double
    Fail("", std::string("not valid JSON: ") + error.what());
  }
  RequireObject(root, "the document");
  // A missing version is accepted. One that is given must be the integer 1: JSON 1.0 is stored as
  // a floating-point number and null is no number, so both are refused.
  if (auto version = root.find("version"); version != root.end()) {
    if (!version->is_number_integer() || version->get<long long>() != 1) {
      Fail("", "unsupported version " + version->dump() + " (expected 1)");
    }
  }
  std::unique_ptr<InputActionAsset> asset(new InputActionAsset(system, OptionalString(root, "name", "")));

  const json& maps = OptionalArray(root, "maps", "");
  for (size_t i = 0; i < maps.size(); ++i) {
    std::string where = "maps[" + std::to_string(i) + "]";
    RequireObject(maps[i], where);
    std::string name = RequiredString(maps[i], "name", where);
    where += " " + Quoted(name);
    if (name.find('/') != std::string::npos) Fail(where, "a map name must not contain '/'");
    // The new map joins the asset only further down, so a match here is an earlier map.
    if (asset->FindActionMap(name) != nullptr) Fail(where, "a second map of the same name");
    auto map = std::unique_ptr<InputActionMap>(
        new InputActionMap(*asset, name, OptionalString(maps[i], "id", where)));
    ReadActions(*map, OptionalArray(maps[i], "actions", where), where);
    ReadBindings(*map, OptionalArray(maps[i], "bindings", where), where);
    // The asset lists a map only once it has been read whole. maps_ and actions_ hold plain
    // pointers in document order, while ownedMaps_ keeps the map alive; the move must come last,
    // since it leaves `map` null.
    asset->maps_.push_back(map.get());
    for (InputAction* action : map->actions_) asset->actions_.push_back(action);
    asset->ownedMaps_.push_back(std::move(map));
  }
  ReadSchemes(*asset, root);
  return asset;
}

void InputDescriptionParser::ReadActions(InputActionMap& map, const json& actions,
                                         const std::string& mapWhere) {
  for (size_t i = 0; i < actions.size(); ++i) {
    std::string where = Join(mapWhere, "actions[" + std::to_string(i) + "]");
    const json& object = actions[i];
    RequireObject(object, where);
    std::string name = RequiredString(object, "name", where);
    where += " " + Quoted(name);
    if (name.find('/') != std::string::npos) Fail(where, "an action name must not contain '/'");
    if (map.FindAction(name) != nullptr) Fail(where, "a second action of the same name in this map");
    InputActionType type = ParseActionType(RequiredString(object, "type", where), where);
    RequireNoProcessors(object, where);
    std::string interactions = OptionalString(object, "interactions", where);
    InputInteraction interaction;
    // InputInteraction::Parse knows only its own text, so its error is rethrown here with the
    // place added.
    try {
      interaction = InputInteraction::Parse(interactions);
    } catch (const std::invalid_argument& error) {
      Fail(where, error.what());
    }
    // Checked here because the interaction's parser does not see the action's type: "Hold" on a
    // Value or PassThrough action is a fault.
    if (interaction.hold && type != InputActionType::Button) Fail(where, "\"Hold\" needs a Button action");
    auto action = std::unique_ptr<InputAction>(
        new InputAction(map, name, OptionalString(object, "id", where), type,
                        OptionalString(object, "expectedControlType", where), interactions, interaction,
                        OptionalBool(object, "initialStateCheck", where)));
    // The plain pointer has to be taken before the move empties `action`.
    map.actions_.push_back(action.get());
    map.ownedActions_.push_back(std::move(action));
  }
}

// The JSON list is flat: the parts of a composite are the entries that follow it, and `composite`
// and `compositeAction` carry it from one entry to the next. With a composite for the action
// "Move" at index 0 and its parts at 1 to 4, "Move" ends up with the binding indices 0, 1, 2, 3
// and 4.
void InputDescriptionParser::ReadBindings(InputActionMap& map, const json& bindings,
                                          const std::string& mapWhere) {
  // `composite` will point into an element of this vector. Reserving the full count keeps
  // push_back from moving the elements, which would leave that pointer dangling.
  map.bindings_.reserve(bindings.size());
  InputAction* compositeAction = nullptr;
  const InputComposite* composite = nullptr;
  for (size_t i = 0; i < bindings.size(); ++i) {
    std::string where = Join(mapWhere, "bindings[" + std::to_string(i) + "]");
    const json& object = bindings[i];
    RequireObject(object, where);
    InputBinding binding;
    binding.name = OptionalString(object, "name", where);
    binding.id = OptionalString(object, "id", where);
    binding.path = OptionalString(object, "path", where);
    binding.interactions = OptionalString(object, "interactions", where);
    binding.processors = OptionalString(object, "processors", where);
    binding.groups = OptionalString(object, "groups", where);
    binding.action = OptionalString(object, "action", where);
    binding.isComposite = OptionalBool(object, "isComposite", where);
    binding.isPartOfComposite = OptionalBool(object, "isPartOfComposite", where);
    where += " (" + (binding.path.empty() ? std::string("no path") : Quoted(binding.path)) + ")";

    if (!binding.processors.empty())
      Fail(where, "processors " + Quoted(binding.processors) + " are not supported");
    if (!binding.interactions.empty()) {
      Fail(where, "interactions on a binding are not supported; give them to the action");
    }
    if (binding.isComposite && binding.isPartOfComposite)
      Fail(where, "a composite cannot be part of a composite");

    // A binding may name no action: it is still stored in the map, but no action receives its
    // index.
    InputAction* action = nullptr;
    if (!binding.action.empty()) {
      // This also runs for a part, so an action named there must exist even though the composite's
      // action replaces it below.
      action = map.FindAction(binding.action);
      if (action == nullptr)
        Fail(where, "names the action " + Quoted(binding.action) + ", which the map lacks");
    }

    // Gives the errors of the path and composite parsers their place. The Fail calls inside are
    // not caught here, since InputDescriptionError derives from std::runtime_error and not from
    // std::invalid_argument.
    try {
      if (binding.isComposite) {
        binding.composite = InputComposite::Parse(binding.path);
        // Stays null when the composite names no action; its parts then belong to none either,
        // even if they name one themselves.
        compositeAction = action;
      } else if (binding.isPartOfComposite) {
        if (composite == nullptr) Fail(where, "a part of a composite that follows no composite");
        binding.partIndex = composite->PartIndex(binding.name);
        if (binding.partIndex < 0) Fail(where, "the composite has no part " + Quoted(binding.name));
        binding.controlPath = ControlPath::Parse(binding.path);
        action = compositeAction;  // a part belongs to the action of its composite
      } else {
        binding.controlPath = ControlPath::Parse(binding.path);
      }
    } catch (const std::invalid_argument& error) {
      Fail(where, error.what());
    }

    // Stored before `composite` is set, because the pointer must refer to the element in the map
    // and not to the local `binding`, which ends with this iteration.
    map.bindings_.push_back(std::move(binding));
    const InputBinding& stored = map.bindings_.back();
    if (stored.isComposite) {
      composite = &*stored.composite;
    } else if (!stored.isPartOfComposite) {
      // An ordinary binding closes the composite. In the sequence composite, part, ordinary, part,
      // the last entry is refused because it follows no open composite.
      composite = nullptr;
      compositeAction = nullptr;
    }
    // Each pass stores one binding, so this index equals `i`, the position in the JSON list.
    if (action != nullptr) action->bindingIndices_.push_back(static_cast<int>(map.bindings_.size()) - 1);
  }
}

void InputDescriptionParser::ReadSchemes(InputActionAsset& asset, const json& root) {
  const json& schemes = OptionalArray(root, "controlSchemes", "");
  for (size_t i = 0; i < schemes.size(); ++i) {
    std::string where = "controlSchemes[" + std::to_string(i) + "]";
    RequireObject(schemes[i], where);
    InputControlScheme scheme;
    scheme.name = RequiredString(schemes[i], "name", where);
    where += " " + Quoted(scheme.name);
    // Compares with the schemes stored by earlier passes, so the second of two equal names is the
    // one reported.
    if (asset.FindControlSchemeIndex(scheme.name) >= 0)
      Fail(where, "a second control scheme of the same name");
    scheme.bindingGroup = OptionalString(schemes[i], "bindingGroup", where);
    // An absent, null or empty group falls back to the name: a scheme "Gamepad" without a group
    // gets the binding group "Gamepad".
    if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
    // The list may be absent or empty, which gives a scheme without devices, but each device
    // listed must have a path.
    const json& devices = OptionalArray(schemes[i], "devices", where);
    for (size_t d = 0; d < devices.size(); ++d) {
      std::string deviceWhere = Join(where, "devices[" + std::to_string(d) + "]");
      RequireObject(devices[d], deviceWhere);
      InputControlScheme::DeviceRequirement device;
      device.devicePath = RequiredString(devices[d], "devicePath", deviceWhere);
      device.isOptional = OptionalBool(devices[d], "isOptional", deviceWhere);
      device.isOR = OptionalBool(devices[d], "isOR", deviceWhere);
      scheme.devices.push_back(std::move(device));
    }
    asset.controlSchemes_.push_back(std::move(scheme));
  }
}

}  // namespace engine
