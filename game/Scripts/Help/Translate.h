#pragma once

#include <string>

#include "Scripts/Help/FontSet.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

// Replaces its label's authored text (the key) by the translation in the player's language, with a font
// that can show that language. Translates again every time it is enabled.
class Translate : public engine::Behaviour<Translate> {
 public:
  engine::Ref<engine::ui::Text> label;
  std::string startValue;
  FontSet fonts;

  void Refresh();

  // The stored language, else the device's language mapped onto the game's twelve.
  static std::string ChooseLanguage();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
};
