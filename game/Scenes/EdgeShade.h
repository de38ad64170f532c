#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

// A vignette: `source` is the picture the game fades in and out (its alpha is what counts; it is never drawn
// itself), and `bands` are drawn along the screen's edges in `shade`, each at `source`'s alpha times its
// weight, so the edges darken and the middle stays clear.
class EdgeShade : public engine::Behaviour<EdgeShade> {
 public:
  engine::Ref<engine::ui::Image> source;
  std::vector<engine::Ref<engine::ui::Image>> bands;
  std::vector<float> weights;
  engine::Color shade{0.2f, 0.02f, 0.03f, 1};

 protected:
  void Update() override;
};
