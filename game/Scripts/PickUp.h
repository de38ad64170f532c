#pragma once

#include "Scripts/UseItem.h"
#include "engine/core/World.h"

// Marks a potion lying on the battle field (an object tagged "Potion" with a 2D collider). Pressing it
// moves it into a free potion slot (Hero::PickUpItem).
class PickUp : public engine::Behaviour<PickUp> {
 public:
  enum class TypePickUp : int {
    massPoison = 0,
    massCold = 1,
    massCurse = 2,
    shield = 3,
    cleanDebuff = 4,
    rechargeDices = 5,
    getExtraMana = 6,
    massFire = 7,
    massLight = 8,
    massWeak = 9,
  };
  static constexpr int kTypePickUpCount = 10;

  TypePickUp typePickUp = TypePickUp::massPoison;

  // The held kind a pick-up becomes; none for a value outside the ten kinds. No pick-up gives a heal or a
  // morale potion.
  static UseItem::TypeItem HeldKind(TypePickUp kind);
};
