/*
 * Builds a fixed scene whose pictures land on known window pixels, so that a test can check a
 * screenshot at the points SmokeLayout names. World sprites are placed in world units and the UI
 * in canvas units; both have their origin at the window's centre with y upwards, while the layout
 * counts pixels from the top left. WriteSmokeSprites supplies the one picture the sprites use, and
 * RegisterSmokeScene hands Build to the world as scene 0. A change to a position or size here has
 * to be matched in SmokeLayout.
 */
#include "SmokeScene.h"

#include <fstream>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

using namespace engine;

namespace smoke {

namespace {

// Canvas units are 1.5 output pixels on a 1280 x 720 window (reference 1920 x 1080); the canvas centre is
// the window's centre.
constexpr float kUnitsPerPixel = 1.5f;
// Turns a window pixel into an offset from the canvas centre and flips y. The fill's centre (907,
// 260) becomes ((907 - 640) * 1.5, (360 - 260) * 1.5) = (400.5, 150).
Vector2 CanvasPoint(float x, float y) {
  return {(x - SmokeLayout::kWidth / 2.0f) * kUnitsPerPixel,
          (SmokeLayout::kHeight / 2.0f - y) * kUnitsPerPixel};
}

// The sprite is one world unit square before scaling, so `scale` is its side in world units: 2
// covers 144 pixels.
SceneObject& Sprite(const char* name, Vector2 world, float scale, Color color, int order) {
  SceneObject& object = NewObject(name);
  object.transform().localPosition = Vector3(world.x, world.y, 0);
  object.transform().localScale = Vector3(scale, scale, 1);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = MakeSprite("Square", {1, 1});
  renderer.color = color;
  renderer.sortingOrder = order;
  return object;
}

// Both `centre` and `size` are in canvas units, so a 300 x 300 box covers 200 x 200 pixels.
ui::Image& Box(const char* name, Transform& parent, Vector2 centre, Vector2 size, Color color) {
  SceneObject& object = ui::NewUiObject(name, &parent);
  ui::RectTransform& rect = *ui::RectTransform::Of(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  auto& image = object.AddComponent<ui::Image>();
  image.color = color;
  return image;
}

ui::Text& Label(const char* name, Transform& parent, const char* text, Vector2 centre, Vector2 size) {
  SceneObject& object = ui::NewUiObject(name, &parent);
  ui::RectTransform& rect = *ui::RectTransform::Of(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  auto& label = object.AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = 60;
  label.alignment = ui::TextAnchor::MiddleCenter;
  label.color = Color::White();
  return label;
}

void Build(Scene&) {
  SceneObject& cameraObject = NewObject("Main Camera");
  cameraObject.tag = "MainCamera";
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 5;  // 72 pixels a world unit on a 720-pixel window
  camera.backgroundColor = Color(0.1f, 0.1f, 0.4f);

  // World x = (pixel - 640) / 72, y = (360 - pixel) / 72.
  Sprite("Red", {-4.5f, 0}, 2, Color(1, 0, 0), 0);
  // Red spans x = 244 to 388 and green 316 to 388, so green hides red's right half only because
  // its sorting order is higher. The test's red point, x = 270, lies left of the overlap.
  Sprite("Green", {-4.0f, 0}, 1, Color(0, 1, 0), 1);
  SceneObject& dissolving = Sprite("Dissolving", {0, 2.5f}, 2, Color(1, 1, 1), 0);
  auto material = Material::Create("Dissolve");
  material->SetFloat(MaterialProperties::kDissolve, MaterialProperties::kDissolveShown / 2);  // half shown
  dissolving.GetComponent<SpriteRenderer>()->material = material;
  // A black and white edge at x = 640 for the blur panel to soften.
  Sprite("EdgeBlack", {-1.0f, 0}, 2, Color(0, 0, 0), 0);
  // The two squares meet at world x = 0 and both span y = 288 to 432. That is taller than the blur
  // panel's 310 to 410, which leaves a strip of unblurred edge above and below it.
  Sprite("EdgeWhite", {1.0f, 0}, 2, Color(1, 1, 1), 0);

  SceneObject& canvasObject = ui::NewUiObject("Canvas");
  canvasObject.AddComponent<ui::Canvas>();
  Transform& canvas = canvasObject.transform();

  ui::Image& fill = Box("Fill", canvas, CanvasPoint(SmokeLayout::kFillX, SmokeLayout::kFillY), {300, 300},
                        Color(1, 0.9f, 0));
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Radial360;
  fill.fillOrigin = 2;  // from the top
  fill.fillClockwise = true;
  // A quarter turn clockwise from the top fills just the top right quarter of the square.
  fill.SetFillAmount(0.25f);

  const float labelCentreY = SmokeLayout::kLabelTop + SmokeLayout::kLabelHeight / 2.0f;
  const Vector2 labelSize{SmokeLayout::kLabelWidth * kUnitsPerPixel,
                          SmokeLayout::kLabelHeight * kUnitsPerPixel};
  Label("Latin", canvas, "Halvane",
        CanvasPoint(SmokeLayout::kLatinLeft + SmokeLayout::kLabelWidth / 2.0f, labelCentreY), labelSize);
  Label("Cjk", canvas, "\xE6\xB1\x89\xE5\xAD\x97\xE3\x81\x8B\xE3\x81\xAA\xED\x95\x9C",
        CanvasPoint(SmokeLayout::kCjkLeft + SmokeLayout::kLabelWidth / 2.0f, labelCentreY), labelSize);

  ui::Image& group = Box("Group", canvas, CanvasPoint(SmokeLayout::kGroupX, SmokeLayout::kGroupY), {120, 120},
                         Color(1, 1, 1));
  // White at half alpha over the background gives about (140, 140, 178), the colour the test looks
  // for.
  group.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;

  const float maskCentre = SmokeLayout::kMaskSize / 2.0f;
  ui::Image& mask = Box("Mask", canvas,
                        CanvasPoint(SmokeLayout::kMaskLeft + maskCentre, SmokeLayout::kMaskTop + maskCentre),
                        {SmokeLayout::kMaskSize * kUnitsPerPixel, SmokeLayout::kMaskSize * kUnitsPerPixel},
                        Color(0.2f, 0.2f, 0.2f));
  mask.gameObject().AddComponent<ui::Mask>();
  // 400 units are about 267 pixels, against the mask's 120, so unclipped the child would cover the
  // points the test samples 10 pixels outside the mask.
  Box("Masked", mask.transform(), {0, 0}, {400, 400}, Color(1, 0, 1));

  ui::Image& blur = Box("Blur", canvas, CanvasPoint(SmokeLayout::kEdgeX, SmokeLayout::kEdgeY),
                        {SmokeLayout::kBlurSize * kUnitsPerPixel, SmokeLayout::kBlurSize * kUnitsPerPixel},
                        Color(1, 1, 1, 0));
  auto blurMaterial = Material::Create("Blur");
  blurMaterial->SetFloat(MaterialProperties::kBlurRadius, 24);
  blur.material = blurMaterial;
  blur.color = Color(1, 1, 1, 0.01f);  // all but invisible itself: what shows is the blurred edge behind it
}

}  // namespace

void WriteSmokeSprites(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // The file's stem is the name Sprite passes to MakeSprite. The picture is white so that a tint
  // shows as the renderer's own colour. The temporary stream closes at the end of the statement,
  // so the file is complete on return.
  std::ofstream(folder / "Square.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></svg>)";
}

void RegisterSmokeScene(World& world) {
  world.RegisterScene(0, "Smoke", Build);
}

}  // namespace smoke
