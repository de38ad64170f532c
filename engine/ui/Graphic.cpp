/*
 * Works out a graphic's rectangle and drawn colour from its object at each call, caching neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

Color Graphic::EffectiveColor() const {
  Color drawn = Multiply(color, tint);
  // Only alpha takes the group factor: 0.8 after the tint, under groups that give 0.5, is drawn at
  // 0.4.
  drawn.a *= CanvasGroup::AlphaAt(gameObject());
  return drawn;
}

void Graphic::Start() {
  if (!rectTransform()) {
    Log::Warning("UI graphic on '" + gameObject().Path() +
                 "' has no RectTransform: it is neither drawn nor hit");
  }
}

}  // namespace engine::ui
