#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// What a material's known properties (MaterialProperties) mean on screen; every backend draws this.
//
// - shown: the share of the picture still drawn, from the dissolve float (value / 2, clamped to 0..1; no
//   property: 1). The SDL backend draws it as a dissolve: a pixel shows while a fixed per-pixel noise value
//   in 0..1 lies below `shown`, so 1 is the whole picture, 0.5 about half of it in specks, 0 nothing.
// - tint: multiplies the picture's colour channel by channel, after the renderer's own colour; channels above
// 1
//   brighten (clamped to white when drawn). No property: white.
// - blurRadius: the picture is drawn blurred by this many reference pixels (scaled by screen height / 1080);
//   0 is sharp. The SDL backend blurs by drawing the picture at reduced resolution and stretching it back.
// - textureOffset: the main texture is shifted by this many texture sizes and repeats (a scrolling
// background).
struct MaterialLook {
  float shown = 1;
  Color tint = Color::White();
  float blurRadius = 0;
  Vector2 textureOffset;
};

// The look of a material; a null material looks plain (the defaults above).
MaterialLook LookOf(const Material* material);

}  // namespace engine
