#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

// Starts the menu's looping music at the stored music volume before the first frame (after the menu has
// written the first launch's volumes, so it is built after the menu's component).
class MenuMusic : public engine::Behaviour<MenuMusic> {
 public:
  engine::Ref<engine::AudioSource> music;

 protected:
  void Start() override;
};
