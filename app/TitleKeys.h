#pragma once

#include "engine/core/Component.h"

// The title screen's keys: Escape quits.
class TitleKeys : public engine::Behaviour<TitleKeys> {
 protected:
  void Update() override;
};
