/*
 * Reads the interaction text of an action into hold settings, or throws with the offending text in
 * the message. Fields that the text does not set keep the defaults from InputSettings:
 * "Hold(duration=0.8)" gives a hold time of about 0.8 and leaves the press point at 0.5.
 */
#include "engine/input/InputInteraction.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputText.h"

namespace engine {

InputInteraction InputInteraction::Parse(std::string_view text) {
  InputInteraction interaction;
  // No text means no interaction, with `hold` left false.
  if (text.empty()) return interaction;
  if (text.find(';') != std::string_view::npos) {
    throw std::invalid_argument("interactions \"" + std::string(text) +
                                "\": only one interaction is supported");
  }
  input_text::NameAndParameters parsed;
  try {
    parsed = input_text::ParseNameAndParameters(text);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument("interaction \"" + std::string(text) + "\": " + error.what());
  }
  if (!input_text::EqualsIgnoreCase(parsed.name, "Hold")) {
    throw std::invalid_argument("interaction \"" + parsed.name + "\" is not supported (supported: Hold)");
  }
  interaction.hold = true;
  for (const auto& [key, value] : parsed.parameters) {
    // The number is converted before the key is looked at, so an unknown key with a malformed
    // number is reported for its number.
    float number = 0;
    try {
      number = input_text::ParseFloat(value);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("interaction \"" + std::string(text) + "\": " + key + ": " + error.what());
    }
    // The range is part of each condition, so a known key with a bad value ends in the same error
    // as an unknown key. "duration=0" is accepted, "pressPoint=0" is not.
    if (input_text::EqualsIgnoreCase(key, "duration") && number >= 0) {
      interaction.holdTime = number;
    } else if (input_text::EqualsIgnoreCase(key, "pressPoint") && number > 0 && number <= 1) {
      interaction.pressPoint = number;
    } else {
      throw std::invalid_argument("interaction \"" + std::string(text) + "\": parameter \"" + key +
                                  "\" is unknown or out of range (duration >= 0, 0 < pressPoint <= 1)");
    }
  }
  return interaction;
}

}  // namespace engine
