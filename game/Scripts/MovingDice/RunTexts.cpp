/*
 * Looks a key up in the localization sheets and turns a failed lookup, which arrives as an
 * exception, into a warning and a fallback.
 */
#include "Scripts/MovingDice/RunTexts.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"

namespace RunTexts {

std::string Translated(const std::string& key) {
  if (key.empty()) return {};
  try {
    return engine::Localization::Get(key);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("shown untranslated: ") + error.what());
    return key;
  }
}

}  // namespace RunTexts
