#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/DiceType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One die as the UI shows it: in the hand, on a board cell, as a drag copy, in the bag, in offers and in the
// forge windows. It knows its kind, value, mana cost, its record in the stored collection and its names.
class Dice : public engine::Behaviour<Dice> {
 public:
  using DiceType = ::DiceType;

  // A stored value outside this range is a damaged record: no die changes a card by more than a full turn
  // of the thirteen card values.
  static constexpr int kLargestStoredValue = 13;
  // A drag copy shows its hand die again and goes away this long after it was sent back.
  static constexpr float kReturnToStartSeconds = 0.1f;

  // --- scene links and settings, in declaration order ---
  engine::Ref<engine::ui::Image> tipImage;
  // The die's record in the stored collection, from 0; -1 for a die without a record (never reloaded).
  int numberDice = -1;
  // On a drag copy: the hand die it was taken from.
  engine::Ref<engine::SceneObject> startDice;
  int manaCost = 1;
  bool isRestoreMana = false;
  // Only a die in the hand cycles its value.
  bool inHand = true;
  int value = 0;
  // Upgrade bonus of a stored die; the controller adds it when it builds the die.
  int curValue = 0;
  engine::Ref<engine::ui::Text> valueTxt;
  engine::Ref<engine::ui::Text> valueTxtLeft;
  engine::Ref<engine::ui::Text> valueTxtRight;
  engine::Ref<engine::ui::Image> iconImage;
  // One entry per kind, in kind order. Names may be localization keys ("Localization.diceName_plus"),
  // translated when the die is created.
  std::vector<std::string> nameDices;
  std::vector<std::string> discDices;
  std::string curName;
  std::string curDis;
  std::string curNameWithoutColor;
  engine::Ref<engine::ui::Text> curNameType;  // optional
  engine::Ref<engine::ui::Text> tipName;
  engine::Ref<engine::ui::Text> tipDics;
  engine::Ref<engine::SceneObject> tipDiscription;
  // Sprite names of the faces, one per kind ("Dice/plus").
  std::vector<std::string> images;
  int cycleStep = 0;
  std::vector<std::string> nameDicesWithoutColor;
  DiceType diceType = DiceType::plus;
  engine::Color colorPlus = engine::Color::White();
  engine::Color colorMinus = engine::Color::White();
  engine::Color colorOutline = engine::Color::Black();
  engine::Color colorBonus = engine::Color::White();
  int baseValue = 0;
  int leftValue = 0;
  int rightValue = 0;

  // The tip of a shop die: the translated plain name and description. A missing key ends it with the
  // lookup's failure.
  void ShowShopDiscription();
  // Applies the kind and value to the whole view; a stored value die reloads its value first.
  void Refresh();
  void RefreshSideValues();
  // One click on a plus3 or minus3 die in the hand.
  void CycleValue();
  // Writes the die's value and kind into its record, then refreshes.
  void Save();
  // Sends a drag copy back: the hand die shows again and the copy goes away.
  void ReturnToStart();

 protected:
  void Awake() override;

 private:
  // Where the kind's picture sits on a value die (the corner, beside the number), kept from the view as
  // built; a die that shows no value wears the picture large in the middle of its face instead.
  struct IconPlace {
    engine::Vector2 anchorMin, anchorMax, pivot, position, size;
  };
  void PlaceIcon(bool large);
  std::optional<IconPlace> cornerIcon_;
  engine::Routine ReturnToStartRoutine();
  void ReloadStoredValue();
  const std::string& EntryOfKind(const std::vector<std::string>& list, const char* listName) const;
};
