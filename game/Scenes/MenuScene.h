#pragma once

#include <array>
#include <string_view>

#include "engine/core/Scene.h"

// Scene 0: the main menu (new run, tutorial run, continue, the hero selection with its difficulty selector,
// settings, store page, exit).
void BuildMenuScene(engine::Scene& scene);

// The clips the menu plays; the scene fails to load when one is missing.
inline constexpr std::array<std::string_view, 3> kMenuClips = {"click", "windowOpen", "music_menu"};
