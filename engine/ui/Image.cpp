/*
 * Guards the stored fill amount at its setter, so readers get it without checking.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
}

}  // namespace engine::ui
