#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

// The world's text measurer: the estimate until a backend installs one that knows its fonts.
class TextMeasuring : public Service {
 public:
  explicit TextMeasuring(World& world);

  static TextMeasuring& Of(World& world) { return world.GetService<TextMeasuring>(); }
  // The current world's, or a shared estimate outside a world.
  static TextMeasuring& Current();

  TextMeasurer& measurer() { return *measurer_; }
  // Null puts the estimate back.
  void Install(std::unique_ptr<TextMeasurer> measurer);
  // Changes with every measurer installed anywhere: layouts measured under another id are stale.
  long long id() const { return id_; }

 private:
  TextMeasuring();
  std::unique_ptr<TextMeasurer> measurer_;
  long long id_ = 0;
};

}  // namespace engine::ui
