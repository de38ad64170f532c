#pragma once

#include <string>

#include "engine/backend/headless/TestPlayer.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"

namespace flow_test {

using namespace engine;

// Where a UI box hangs in its parent.
struct Place {
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position;  // anchored position, canvas units
  Vector2 size{100, 100};
  Vector2 pivot{0.5f, 0.5f};
};

// A flow world at 1280 x 720 (canvas scale 2/3) with a screen-space canvas, a main camera at the origin
// showing 5 units above and below, and a player at the mouse.
struct FlowScene {
  TestWorld test{TestWorldOptions::Flow(1280, 720)};
  TestPlayer player{test};
  SceneObject& cameraObject = NewObject("Main Camera");
  SceneObject& canvasObject = ui::NewUiObject("Canvas");
  ui::Canvas& canvas = canvasObject.AddComponent<ui::Canvas>();

  FlowScene() {
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<Camera>();
  }

  // A UI object under `parent` (the canvas when null), with an image that takes the pointer unless told.
  SceneObject& Box(const std::string& name, const Place& place, SceneObject* parent = nullptr,
                   bool image = true) {
    SceneObject& object = ui::NewUiObject(name, &(parent ? *parent : canvasObject).transform());
    ui::RectTransform& rect = *ui::RectTransform::Of(object);
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    if (image) object.AddComponent<ui::Image>();
    return object;
  }
};

}  // namespace flow_test
