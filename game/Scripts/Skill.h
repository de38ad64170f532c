#pragma once

#include <string>

#include "Scripts/TypeRelic.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One relic's view: its icon, name and description, in the relic bar, the relic offers and the shop.
class Skill : public engine::Behaviour<Skill> {
 public:
  using TypeRelic = ::TypeRelic;

  int numberSkill = 0;
  std::string nameSkill;
  std::string discrSkill;
  engine::Ref<engine::ui::Text> nameSkillcur;
  engine::Ref<engine::ui::Text> discriptionSkillcur;
  // Optional second label for the name.
  engine::Ref<engine::ui::Text> nameSkillcur2;
  engine::Ref<engine::ui::Image> curSprite;
  TypeRelic typeRelic = TypeRelic::mayBeAceAndTwo;

  // Fills the view. A number that is not one of the relic kinds is logged and sets nothing.
  void Setup(const std::string& name, const std::string& description, int number, const std::string& sprite);
  void RefreshTexts();
  void ShowShopDiscription();
};
