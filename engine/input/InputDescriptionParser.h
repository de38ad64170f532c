#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class InputActionAsset;
class InputActionMap;
class InputSystem;

// Reads the JSON description of InputActionAsset into an asset. Every fault throws InputDescriptionError
// naming the place ("maps[0] \"Player\": bindings[3]: ...") and the fault.
class InputDescriptionParser {
 public:
  static std::unique_ptr<InputActionAsset> Parse(std::string_view json, InputSystem& system);

 private:
  static void ReadActions(InputActionMap& map, const nlohmann::json& actions, const std::string& where);
  static void ReadBindings(InputActionMap& map, const nlohmann::json& bindings, const std::string& where);
  static void ReadSchemes(InputActionAsset& asset, const nlohmann::json& root);
};

}  // namespace engine
