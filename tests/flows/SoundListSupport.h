#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/World.h"

namespace flow_test {

// Every clip of the sound list (songs aside), as the backend would load it: a short silent clip of the name.
inline void LoadSoundListClips(engine::World& world) {
  engine::AudioClipLibrary::Of(world).SetLoader([](const std::string& name) -> engine::AudioClipPtr {
    std::ifstream list(std::filesystem::path(HALVANE_ASSET_DIR) / "sounds.txt");
    std::string line;
    while (std::getline(list, line)) {
      std::istringstream words(line);
      std::string clip, recipe;
      words >> clip >> recipe;
      if (clip == name && recipe != "song") return engine::MakeClip(name, 0.2f);
    }
    return nullptr;
  });
}

}  // namespace flow_test
