#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;
class MovingDice;

// One potion slot of the battle screen. Its content is stored under "InventoryItem_<position>" as the held
// item's name (which is also its sprite's name in "Items"), "cellEmpty" when empty.
class UseItem : public engine::Behaviour<UseItem> {
 public:
  enum class TypeItem : int {
    none = 0,
    massPoison = 1,
    massCold = 2,
    massCurse = 3,
    shield = 4,
    heal = 5,
    cleanDebuff = 6,
    rechargeDices = 7,
    getExtraMana = 8,
    healMoral = 9,
    massFire = 10,
    massLight = 11,
    massWeak = 12,
  };
  static constexpr int kTypeItemCount = 13;
  static constexpr std::string_view kEmptyName = "cellEmpty";
  static constexpr std::string_view kSpriteFolder = "Items";

  int position = 0;
  engine::Ref<MovingDice> movingDices;
  engine::Ref<Hero> hero;
  engine::Ref<engine::ui::Image> curSprite;
  engine::Ref<engine::SceneObject> infoObj;
  engine::Ref<engine::ui::Text> nameObjTxt;
  engine::Ref<engine::ui::Text> infoObjTxt;
  // Entry i names and describes the kind of value i + 1; localization keys, translated before the first
  // frame.
  std::vector<std::string> nameItems;
  std::vector<std::string> discriptionItems;
  TypeItem typeItem = TypeItem::none;

  // The stored name of a kind ("cellEmpty" for none); empty for a value outside the 13 kinds.
  static std::string_view StoredName(TypeItem kind);
  // The kind a stored name stands for; nothing for a name that is not one of the 13.
  static std::optional<TypeItem> KindOfStoredName(std::string_view name);

  void SetItem(TypeItem kind);
  // Shows or hides the held potion's description; nothing on an empty slot.
  void ShowDiscription();
  // Uses the held potion during the player's turn.
  void StartUseItem();

 protected:
  void Start() override;

 private:
  void TranslateTexts();
  void ShowIcon(std::string_view storedName);
  void HideIcon();
  void ApplyEffect(TypeItem kind);
};
