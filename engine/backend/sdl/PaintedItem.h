#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/backend/sdl/EffectCompositor.h"
#include "engine/render/MaterialLook.h"

namespace engine::sdl {

// Draws one picture with its material's look: plainly, or, when it blurs or dissolves, through a layer of its
// own (the backdrop under it blurred first). `paint` draws it with an alpha factor; `bounds` is where it
// lands (output pixels from the top left); `clip` is the mask's rectangle to restore after a layer.
void PaintWithLook(EffectCompositor& effects, const MaterialLook& look, float outputHeight,
                   const SDL_Rect& bounds, const std::optional<SDL_Rect>& clip,
                   const std::function<void(float)>& paint);

// The smallest whole-pixel rectangle around four points, within the output.
SDL_Rect BoundsOf(const SDL_FPoint (&corners)[4], int outputWidth, int outputHeight);

// A look needs a layer when it blurs or is partly dissolved.
inline bool NeedsLayer(const MaterialLook& look) {
  return look.blurRadius > 0 || look.shown < 1;
}

}  // namespace engine::sdl
