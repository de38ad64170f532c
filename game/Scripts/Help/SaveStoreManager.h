#pragma once

#include "engine/core/World.h"

// Starts the save store at creation, in the app's private data folder, before other components read it.
class SaveStoreManager : public engine::Behaviour<SaveStoreManager> {
 protected:
  void Awake() override;
};
