#pragma once

#include <string_view>

namespace engine {

// Property names that the renderer gives a meaning to (see MaterialLook). A material may hold any other
// names; the renderer ignores them.
namespace MaterialProperties {

// Float, dissolve: 0 = the picture is fully dissolved, kDissolveShown (2) and above = fully shown.
inline constexpr std::string_view kDissolve = "Vector1_E974001A";
inline constexpr float kDissolveShown = 2.0f;
// Colour, multiplies the picture: grey 0.75 dims it, 1.3 brightens it, (0.05, 0.05, 0.05) darkens it to
// black.
inline constexpr std::string_view kTint = "Color_fa3b485767a440cfbd2b9bfa64ffd3aa";
// Float, background blur radius in reference pixels (of a 1080-pixel-high screen); 0 is sharp.
inline constexpr std::string_view kBlurRadius = "radius";
// Texture offset of the main texture, in texture sizes; the texture repeats.
inline constexpr std::string_view kMainTexture = "_MainTex";

}  // namespace MaterialProperties
}  // namespace engine
