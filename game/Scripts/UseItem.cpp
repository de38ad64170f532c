/*
 * Carries one potion slot from the store to the screen and back. Start turns the slot's stored
 * name into a kind and shows or hides the icon; StartUseItem applies the effect, lowers the stored
 * potion count and writes the empty name back. The stored name, typeItem and the icon describe the
 * same slot, so a change to one has to reach the others. SetItem only reads the store, so the name
 * has to be stored before the call, or a mismatch is logged.
 */
#include "Scripts/UseItem.h"

#include <array>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizationError.h"
#include "engine/platform/Resources.h"

using engine::Log;

namespace {

// The stored name of each kind, by value; also the sprite's name in "Items".
constexpr std::array<std::string_view, UseItem::kTypeItemCount> kStoredNames = {
    "cellEmpty", "item_poison", "item_cold",     "item_curse",     "item_shield",
    "item_life", "item_clean",  "item_recharge", "item_extraMana", "item_healMoral",
    "item_fire", "item_light",  "item_weak",
};

constexpr int kHealAmount = 4;
constexpr int kColdAmount = 1;
// Shared by poison, curse, fire, lightning and weakness, so a new value shifts all five.
constexpr int kStatusAmount = 3;

// A stored text as the log shows it: short, and only printable characters.
std::string Quoted(std::string_view text) {
  std::string shown;
  // Works byte by byte: a two-byte UTF-8 letter shows as two question marks, and a text of 50
  // bytes gives 40 characters and then the dots.
  for (char c : text.substr(0, 40)) shown += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > 40) shown += "...";
  return "'" + shown + "'";
}

// A failed lookup costs only its own text: the error is caught here, so the loop in TranslateTexts
// goes on to the next entry.
std::string TranslatedOrKey(const std::string& key) {
  try {
    return engine::Localization::Get(key);
  } catch (const engine::LocalizationError& error) {
    Log::Error(std::string("potion slot: ") + error.what() + "; the text stays untranslated");
    return key;
  }
}

}  // namespace

std::string_view UseItem::StoredName(TypeItem kind) {
  const int value = static_cast<int>(kind);
  // A cast can put any int into the enum, so the range is tested before indexing; -1 or 13 gives
  // the empty view that SetItem takes for an unknown kind.
  if (value < 0 || value >= kTypeItemCount) return {};
  return kStoredNames[value];
}

// The index of the match is the kind: "item_cold" stands at 2, which is massCold. The table and
// the enum must therefore keep the same order.
std::optional<UseItem::TypeItem> UseItem::KindOfStoredName(std::string_view name) {
  for (int value = 0; value < kTypeItemCount; ++value) {
    if (kStoredNames[value] == name) return static_cast<TypeItem>(value);
  }
  return std::nullopt;
}

void UseItem::Start() {
  // Comes before the early return below, so a slot whose stored item is refused still has its
  // texts ready if SetItem fills it later.
  TranslateTexts();
  const std::string stored = StoredKeys::Get(StoredKeys::InventoryItem(position));
  const std::optional<TypeItem> kind = KindOfStoredName(stored);
  if (!kind) {
    Log::Error("potion slot " + std::to_string(position) + ": stored item " + Quoted(stored) +
               " is not a potion; the slot stays empty");
    typeItem = TypeItem::none;
    HideIcon();
    return;
  }
  typeItem = *kind;
  if (typeItem == TypeItem::none) {
    HideIcon();
  } else {
    ShowIcon(stored);
  }
}

// Overwrites the keys with their translations, so it must run once per object; a second pass would
// look up translated texts as keys.
void UseItem::TranslateTexts() {
  for (size_t i = 0; i < nameItems.size(); ++i) {
    nameItems[i] = TranslatedOrKey(nameItems[i]);
    if (i < discriptionItems.size()) discriptionItems[i] = TranslatedOrKey(discriptionItems[i]);
  }
}

void UseItem::ShowIcon(std::string_view storedName) {
  if (!curSprite) return;
  // Only one of the 13 known names reaches this point, so a stored text never becomes part of a path.
  if (!engine::Resources::LoadSprite(kSpriteFolder, storedName)) {
    Log::Error("potion slot " + std::to_string(position) + ": no picture for " + Quoted(storedName));
  }
  curSprite->sprite = std::string(kSpriteFolder) + "/" + std::string(storedName);
  curSprite->SetEnabled(true);
}

void UseItem::HideIcon() {
  if (curSprite) curSprite->SetEnabled(false);
}

void UseItem::SetItem(TypeItem kind) {
  const std::string_view kindName = StoredName(kind);
  if (kindName.empty()) {
    Log::Error("potion slot " + std::to_string(position) + ": unknown potion kind " +
               std::to_string(static_cast<int>(kind)) + "; the slot is unchanged");
    return;
  }
  typeItem = kind;
  const std::string stored = StoredKeys::Get(StoredKeys::InventoryItem(position));
  const std::optional<TypeItem> storedKind = KindOfStoredName(stored);
  // On a mismatch the given kind decides both typeItem and the icon, and the stored name stays as
  // it was.
  if (!storedKind || *storedKind != kind) {
    Log::Warning("potion slot " + std::to_string(position) + ": stored item " + Quoted(stored) +
                 " does not match the potion given; showing " + Quoted(kindName));
    ShowIcon(kindName);
    return;
  }
  ShowIcon(stored);
}

void UseItem::ShowDiscription() {
  if (typeItem == TypeItem::none) return;
  // With none turned away above, kinds start at 1: massPoison reads entry 0 and massWeak entry 11.
  // A list that is too short gives an empty text.
  const size_t index = static_cast<size_t>(typeItem) - 1;
  if (nameObjTxt) nameObjTxt->text = index < nameItems.size() ? nameItems[index] : std::string();
  if (infoObjTxt)
    infoObjTxt->text = index < discriptionItems.size() ? discriptionItems[index] : std::string();
  if (infoObj) infoObj->SetActive(!infoObj->activeSelf());
}

void UseItem::StartUseItem() {
  if (!movingDices || !movingDices->canPlay()) return;
  // Stops an empty slot before the count below is lowered; once a use has reset typeItem, a second
  // press ends here too.
  if (typeItem == TypeItem::none) return;
  if (movingDices->soundManager) movingDices->soundManager->InstSound(movingDices->click);
  ApplyEffect(typeItem);
  StoredKeys::Set(StoredKeys::Potions, StoredKeys::Get(StoredKeys::Potions) - 1);
  typeItem = TypeItem::none;
  StoredKeys::Set(StoredKeys::InventoryItem(position), std::string(kEmptyName));
  if (curSprite) curSprite->sprite = std::string(kSpriteFolder) + "/" + std::string(kEmptyName);
  HideIcon();
  if (infoObj) infoObj->SetActive(false);
}

void UseItem::ApplyEffect(TypeItem kind) {
  // Handled ahead of the hero check because it needs only the dice controller, which StartUseItem
  // has already tested.
  if (kind == TypeItem::rechargeDices) {
    movingDices->RollNewDices();
    return;
  }
  if (!hero) {
    Log::Error("potion slot " + std::to_string(position) + ": no hero to use the potion on");
    return;
  }
  switch (kind) {
    case TypeItem::massPoison:
      hero->PoisonAllEnemies(kStatusAmount);
      break;
    case TypeItem::massCold:
      hero->ColdAllEnemies(kColdAmount);
      break;
    case TypeItem::massCurse:
      hero->CurseAllEnemies(kStatusAmount);
      break;
    case TypeItem::shield:
      hero->AddShield(1);
      break;
    case TypeItem::heal:
      hero->Heal(kHealAmount);
      break;
    case TypeItem::cleanDebuff:
      hero->CleanDebuffs();
      break;
    case TypeItem::massFire:
      hero->FireAllEnemies(kStatusAmount);
      break;
    case TypeItem::massLight:
      hero->LightningAllEnemies(kStatusAmount);
      break;
    case TypeItem::massWeak:
      hero->WeakenAllEnemies(kStatusAmount);
      break;
    // What extra mana or morale healing these two would give is not settled: using one only empties its
    // slot.
    case TypeItem::getExtraMana:
    case TypeItem::healMoral:
    // StartUseItem turns none away and the branch above takes rechargeDices; both are listed so
    // that the switch names each kind.
    case TypeItem::none:
    case TypeItem::rechargeDices:
      break;
  }
}
