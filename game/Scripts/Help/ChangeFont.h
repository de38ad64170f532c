#pragma once

#include "Scripts/Help/FontSet.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

// Gives a label that is not translated (numbers, names filled in by code) the font of the current language.
class ChangeFont : public engine::Behaviour<ChangeFont> {
 public:
  engine::Ref<engine::ui::Text> label;
  FontSet fonts;

 protected:
  void Awake() override { label = GetComponent<engine::ui::Text>(); }
  void OnEnable() override;
};
