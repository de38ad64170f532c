#pragma once

#include "Scripts/Enemy.h"

// The ogre: heals by a sixth of every plain attack it deals, and its armour lowers every hit without being
// spent.
class BossOgre : public engine::Behaviour<BossOgre, Enemy> {
 public:
  void DealDamage(int amount) override;
  void AbsorbDamage(int amount) override;
};
