/*
 * Builds the title screen in code and registers it as scene 0, so nothing is created until the
 * world loads that scene. BuildTitle fills the scene in two layers: sprites and particles placed
 * in world coordinates, then a canvas whose elements are placed from its centre. The small helpers
 * above it each create or set up one object and return what the caller may still want to change.
 */
#include "TitleScene.h"

#include <string>

#include "TitleKeys.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

using namespace engine;

namespace {

// Scales x and y alike, so the picture keeps its proportions. A higher order draws on top: the
// background at -10 lies under the figures at 0, and the embers at 5 go over both.
SceneObject& Picture(const std::string& name, std::string_view folder, std::string_view sprite, Vector2 at,
                     float scale, Color color, int order) {
  SceneObject& object = NewObject(name);
  object.transform().localPosition = Vector3(at.x, at.y, 0);
  object.transform().localScale = Vector3(scale, scale, 1);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Resources::LoadSprite(folder, sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  return object;
}

// The animation must be added under the same name that startingAnimation gives. BuildTitle passes
// {1, 0} for the figure on the left and {-1, 0} for the one on the right, so the two face each
// other.
void Breathe(SceneObject& object, Vector2 facing) {
  auto& figure = object.AddComponent<SkeletonFigure>();
  figure.AddAnimation("idle", 2.4f);
  figure.startingAnimation = "idle";
  figure.facing = facing;
}

// Both anchors are set to one point, so the rectangle does not stretch with its parent and the
// size delta is its whole size.
ui::RectTransform& Place(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  ui::RectTransform& rect = ui::EnsureRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

ui::Text& Label(const std::string& name, Transform& parent, const std::string& text, int size,
                Vector2 position, Vector2 box, Color color) {
  SceneObject& object = ui::NewUiObject(name, &parent);
  Place(object, {0.5f, 0.5f}, position, box);
  auto& label = object.AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = ui::TextAnchor::MiddleCenter;
  label.color = color;
  // Text takes no pointer hits, so a label lying over a button leaves the click to the button.
  label.raycastTarget = false;
  return label;
}

void BuildTitle(Scene&) {
  SceneObject& cameraObject = NewObject("Main Camera");
  cameraObject.tag = "MainCamera";
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 5;
  camera.backgroundColor = Color(0.06f, 0.05f, 0.09f);
  // The key handling is a component and needs an object to live on; the camera's serves for it.
  cameraObject.AddComponent<TitleKeys>();

  Picture("Background", "Backgrounds", "forest", {0, -1.2f}, 9, Color(0.13f, 0.24f, 0.17f), -10);
  Breathe(Picture("Hero", "Heroes", "warrior", {-4.6f, -2.6f}, 3.2f, Color(0.85f, 0.78f, 0.62f), 0), {1, 0});
  Breathe(Picture("Foe", "Enemies", "goblin", {4.6f, -2.6f}, 3.2f, Color(0.62f, 0.8f, 0.55f), 0), {-1, 0});

  SceneObject& embers = NewObject("Embers");
  embers.transform().localPosition = Vector3(0, -5.2f, 0);
  auto& effect = embers.AddComponent<ParticleEffect>();
  effect.loop = true;
  effect.duration = 4;
  effect.hideWhenDone = false;
  effect.emissionRate = 14;
  effect.startLifetime = 4;
  // With 14 embers a second living 4 seconds each, about 56 are in the air at once.
  effect.startSpeed = 1.1f;
  effect.direction = {0, 1};
  effect.spread = 50;
  effect.startSize = 0.16f;
  effect.endSize = 0.04f;
  effect.startColor = Color(1, 0.7f, 0.3f, 0.9f);
  // The alpha ends at 0, so an ember fades out instead of vanishing at the end of its life.
  effect.endColor = Color(1, 0.3f, 0.1f, 0);
  effect.sortingOrder = 5;

  SceneObject& canvasObject = ui::NewUiObject("Canvas");
  canvasObject.AddComponent<ui::Canvas>();
  Transform& canvas = canvasObject.transform();
  ui::Text& title = Label("Title", canvas, "Halvane", 200, {0, 200}, {1400, 280}, Color(0.98f, 0.82f, 0.42f));
  title.outlineWidth = 5;
  title.outlineColor = Color(0.2f, 0.08f, 0.05f);

  const char* suits[] = {"Hearts", "Diamonds", "Spades", "Clubs"};
  const Color suitColors[] = {
      {0.86f, 0.2f, 0.24f}, {0.9f, 0.45f, 0.2f}, {0.75f, 0.78f, 0.9f}, {0.5f, 0.8f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    SceneObject& suit = ui::NewUiObject(std::string("Suit") + suits[i], &canvas);
    // The centres come out at -225, -75, 75 and 225, a row symmetric about the middle with gaps of
    // 40 between pictures 110 wide.
    Place(suit, {0.5f, 0.5f}, {-225.0f + 150.0f * i, 10}, {110, 110});
    auto& image = suit.AddComponent<ui::Image>();
    image.sprite = std::string("Cards/") + suits[i];
    image.color = suitColors[i];
    image.preserveAspect = true;
    image.raycastTarget = false;
  }

  SceneObject& quit = ui::NewUiObject("Quit", &canvas);
  Place(quit, {0.5f, 0.5f}, {0, -220}, {360, 110});
  // This image stays open to pointer hits, unlike the suits, because it is the area of the button
  // that can be clicked.
  auto& face = quit.AddComponent<ui::Image>();
  face.color = Color(0.32f, 0.16f, 0.14f, 0.92f);
  quit.AddComponent<ui::Button>().onClick.AddListener([] { Application::Quit(); });
  Label("Label", quit.transform(), "Quit", 56, {0, 0}, {360, 110}, Color(0.98f, 0.92f, 0.8f));
  Label("Keys", canvas, "Esc quits    F11 fullscreen", 30, {0, -470}, {1200, 60},
        Color(0.7f, 0.68f, 0.62f, 0.8f));
}

}  // namespace

void RegisterTitleScene(World& world) {
  world.RegisterScene(0, "Title", BuildTitle);
}
