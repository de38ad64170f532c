#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };

// A sprite drawn in a UI rectangle, by its name; an empty name draws the rectangle in the colour alone.
// A filled image shows part of its sprite (bars, timers); the amount is kept within 0..1.
class Image : public Behaviour<Image, Graphic> {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Draw the sprite at its own aspect ratio, centred in the rectangle.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number counts as 0.
  void SetFillAmount(float amount);
  FillSettings fill() const { return {fillMethod, fillOrigin, fillClockwise, fillAmount_}; }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
