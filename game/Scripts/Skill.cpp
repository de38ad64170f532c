/*
 * Setup stores a relic's texts and kind in fields, and the refresh methods copy those fields to
 * whichever labels are assigned.
 */
#include "Scripts/Skill.h"

#include "engine/core/Log.h"

void Skill::Setup(const std::string& name, const std::string& description, int number,
                  const std::string& sprite) {
  // Checked before any field is written: 31 or -1 leaves the former relic whole.
  if (number < 0 || number >= kTypeRelicCount) {
    engine::Log::Error("relic view: " + std::to_string(number) +
                       " is not a relic kind; the view is unchanged");
    return;
  }
  nameSkill = name;
  discrSkill = description;
  numberSkill = number;
  typeRelic = static_cast<TypeRelic>(number);
  if (curSprite) curSprite->sprite = sprite;
  RefreshTexts();
}

void Skill::RefreshTexts() {
  if (nameSkillcur) nameSkillcur->text = nameSkill;
  if (nameSkillcur2) nameSkillcur2->text = nameSkill;
  if (discriptionSkillcur) discriptionSkillcur->text = discrSkill;
}

// Unlike RefreshTexts, leaves the second name label alone.
void Skill::ShowShopDiscription() {
  if (nameSkillcur) nameSkillcur->text = nameSkill;
  if (discriptionSkillcur) discriptionSkillcur->text = discrSkill;
}
