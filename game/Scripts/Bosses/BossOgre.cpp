/*
 * Turns an attack into hero damage plus healing, and a hit into life lost beyond armour.
 */
#include "Scripts/Bosses/BossOgre.h"

#include <algorithm>

#include "Scripts/Hero.h"

namespace {
constexpr int kHealShare = 6;
}

void BossOgre::DealDamage(int amount) {
  if (hero) hero->TakeDamage(amount);
  Heal(amount / kHealShare);
}

void BossOgre::AbsorbDamage(int amount) {
  // The floor of 0 keeps a hit weaker than allArmor from raising allLife.
  allLife -= std::max(amount - allArmor, 0);
}
