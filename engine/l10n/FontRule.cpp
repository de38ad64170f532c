/*
 * Picks a font by exact, case-sensitive language name; "russian" in lower case would get
 * FontKind::Start.
 */
#include "engine/l10n/FontRule.h"

namespace engine {

FontKind FontKindForLanguage(std::string_view language) {
  if (language == "Japanese" || language == "Chinese") return FontKind::ChineseJapanese;
  if (language == "Korean") return FontKind::Korean;
  if (language == "Russian") return FontKind::Cyrillic;
  return FontKind::Start;
}

}  // namespace engine
