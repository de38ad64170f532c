#pragma once

#include <string>

#include "engine/l10n/FontRule.h"

// The four fonts a label switches between by language, as the scene names them.
struct FontSet {
  std::string chineseJapanFont;
  std::string koreanFont;
  std::string kirilianFont;
  std::string startFont;

  const std::string& For(engine::FontKind kind) const {
    switch (kind) {
      case engine::FontKind::ChineseJapanese:
        return chineseJapanFont;
      case engine::FontKind::Korean:
        return koreanFont;
      case engine::FontKind::Cyrillic:
        return kirilianFont;
      case engine::FontKind::Start:
        break;
    }
    return startFont;
  }
};
