/*
 * Gives the bands the source's clamped alpha times their weight at each update; without a source
 * they turn transparent.
 */
#include "Scenes/EdgeShade.h"

#include <algorithm>

void EdgeShade::Update() {
  const float alpha = source ? std::clamp(source->color.a, 0.0f, 1.0f) : 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    if (!bands[i]) continue;
    const float weight = i < weights.size() ? weights[i] : 1;
    bands[i]->color = {shade.r, shade.g, shade.b, alpha * weight};
  }
}
