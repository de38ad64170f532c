/*
 * Translates a material's raw properties into the values that backends draw.
 */
#include "engine/render/MaterialLook.h"

#include <algorithm>

#include "engine/render/MaterialProperties.h"

namespace engine {

MaterialLook LookOf(const Material* material) {
  MaterialLook look;
  if (!material) return look;
  namespace P = MaterialProperties;
  // The test comes first because GetFloat would fall back to 0 and hide the picture. A value of 1
  // gives 0.5; 3 is clamped to 1.
  if (material->HasFloat(P::kDissolve))
    look.shown = Clamp01(material->GetFloat(P::kDissolve) / P::kDissolveShown);
  look.tint = material->GetColor(P::kTint, Color::White());
  look.blurRadius = std::max(0.0f, material->GetFloat(P::kBlurRadius, 0));
  look.textureOffset = material->GetTextureOffset(P::kMainTexture);
  return look;
}

}  // namespace engine
