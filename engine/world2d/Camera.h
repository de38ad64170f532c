#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic 2D camera at its object's position: it shows `orthographicSize` world units above and below
// its centre, and as much sideways as the screen's aspect gives. Screen points are in pixels with the origin
// at the bottom left of the window (Screen::width × Screen::height). Cameras do not rotate.
class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::Black();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The world size of what the camera shows: (2 × size × aspect, 2 × size).
  Vector2 ViewSize() const;

  // A screen point (x, y in pixels; z the distance in front of the camera) as a world point (z = camera z +
  // z).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // A world point as a screen point (pixels, bottom-left origin; z = world z - camera z).
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float UnitsPerPixel() const;
};

}  // namespace engine
