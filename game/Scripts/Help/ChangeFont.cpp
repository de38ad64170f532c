/*
 * Sets the label's font on enabling, unless a Translate component is present.
 */
#include "Scripts/Help/ChangeFont.h"

#include "Scripts/Help/Translate.h"
#include "engine/l10n/Localization.h"

void ChangeFont::OnEnable() {
  if (GetComponent<Translate>() || !label) return;
  label->font = fonts.For(engine::Localization::CurrentFontKind());
}
