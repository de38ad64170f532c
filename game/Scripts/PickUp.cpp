/*
 * Translates the kind of a potion on the field into the kind held in a slot, matching by name so
 * that the two enums need not share numbers.
 */
#include "Scripts/PickUp.h"

UseItem::TypeItem PickUp::HeldKind(TypePickUp kind) {
  using Item = UseItem::TypeItem;
  switch (kind) {
    case TypePickUp::massPoison:
      return Item::massPoison;
    case TypePickUp::massCold:
      return Item::massCold;
    case TypePickUp::massCurse:
      return Item::massCurse;
    case TypePickUp::shield:
      return Item::shield;
    case TypePickUp::cleanDebuff:
      return Item::cleanDebuff;
    case TypePickUp::rechargeDices:
      return Item::rechargeDices;
    case TypePickUp::getExtraMana:
      return Item::getExtraMana;
    case TypePickUp::massFire:
      return Item::massFire;
    case TypePickUp::massLight:
      return Item::massLight;
    case TypePickUp::massWeak:
      return Item::massWeak;
  }
  // Reached by a number cast to the type that matches no enumerator.
  return Item::none;
}
