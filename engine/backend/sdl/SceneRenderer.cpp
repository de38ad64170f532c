/*
 * Draws a frame in a fixed order: the effects frame begins, the screen is cleared, then the world
 * and the UI are painted. Both passes share one painter and batch, so the world is flushed before
 * the UI starts.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include "engine/backend/sdl/ColorConvert.h"
#include "engine/ui/UiScreen.h"
#include "engine/world2d/Camera.h"

namespace engine::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, GeometryBatch& batch, SpriteCache& sprites,
                             TextRenderer& text)
    : renderer_(renderer),
      batch_(batch),
      painter_(batch),
      effects_(renderer, batch),
      world_(renderer, sprites, painter_, effects_),
      ui_(sprites, text, painter_, effects_, renderer) {}

void SceneRenderer::Draw(World& world, PixelSize output, Color clearColor) {
  const std::vector<ui::UiCanvasDraw> canvases = ui::BuildUiDrawList(world.GetService<ui::UiScreen>());
  // The canvases are built first because they help decide whether this frame needs effects.
  effects_.BeginFrame(output, world_.WantsEffects(world) || UiPass::WantsEffects(canvases));

  // The caller's colour is used only when there is no main camera.
  if (const Camera* camera = Camera::main()) clearColor = camera->backgroundColor;
  const SDL_Color clear = ToSdlColor(clearColor);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);

  world_.Draw(world, output);
  batch_.Flush();
  ui_.Draw(canvases, output);
  batch_.Flush();
}

}  // namespace engine::sdl
