/*
 * Keeps a die's kind, value and names in step with its labels and picture. Awake prepares the name
 * list, and Refresh then picks the texts for the current kind, reloads a stored value, recentres
 * the cycle and redraws the view. CycleValue changes the numbers in memory, while Save writes
 * value and kind to the record and ends in Refresh. The cycle and cost arithmetic is left to the
 * free functions of DiceRules.
 */
#include "Scripts/Dice.h"

#include <algorithm>
#include <string>

#include "Scripts/DiceRules.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizationError.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr std::string_view kNameKeyPrefix = "Localization.";

void ReplaceLineBreakTags(std::string& text) {
  constexpr std::string_view kTag = "<br>";
  // The tag shrinks to one character, so at + 1 lies just past the inserted break and a tag
  // directly behind it is still found.
  for (size_t at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + 1)) {
    text.replace(at, kTag.size(), "\n");
  }
}

void Show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void Dice::Awake() {
  for (std::string& name : nameDices) {
    // Key-like names are translated here, once: every other label shows the names as they are.
    if (name.starts_with(kNameKeyPrefix)) {
      try {
        // The name is assigned after the lookup succeeds, so a missing key leaves it as it was and
        // the loop goes on with the next name.
        name = engine::Localization::Get(name);
      } catch (const engine::LocalizationError& error) {
        engine::Log::Warning(std::string("die name left untranslated: ") + error.what());
      }
    }
    ReplaceLineBreakTags(name);
  }
  Show(tipName, curName);
  Show(tipDics, curDis);
}

// Looks up the texts last picked by Refresh, so the kind must have been applied first. A failed
// name lookup leaves the description unchanged too.
void Dice::ShowShopDiscription() {
  if (tipName) tipName->text = engine::Localization::Get(curNameWithoutColor);
  if (tipDics) tipDics->text = engine::Localization::Get(curDis);
}

const std::string& Dice::EntryOfKind(const std::vector<std::string>& list, const char* listName) const {
  // Static because the method returns a reference: the fallback has to outlive the call.
  static const std::string kNone;
  const int kind = static_cast<int>(diceType);
  if (kind >= 0 && kind < static_cast<int>(list.size())) return list[kind];
  engine::Log::Warning(std::string("die ") + gameObject().name + ": " + listName + " has no entry for kind " +
                       std::to_string(kind));
  return kNone;
}

// Takes the value from the record and forces it into range: a stored 20 gives 13, a stored -4
// gives 0.
void Dice::ReloadStoredValue() {
  const auto key = StoredKeys::DiceValue(numberDice);
  const int stored = StoredKeys::Get(key);
  if (stored >= 0 && stored <= kLargestStoredValue) {
    value = stored;
    return;
  }
  // A damaged record: the die takes the nearest sound value, and the record itself is left as it is.
  value = std::clamp(stored, 0, kLargestStoredValue);
  engine::Log::Error("stored " + key.name + " = " + std::to_string(stored) + " is outside 0 to " +
                     std::to_string(kLargestStoredValue) + "; the die shows " + std::to_string(value));
}

void Dice::Refresh() {
  curName = EntryOfKind(nameDices, "nameDices");
  curDis = EntryOfKind(discDices, "discDices");
  curNameWithoutColor = EntryOfKind(nameDicesWithoutColor, "nameDicesWithoutColor");
  Show(curNameType, curName);
  Show(tipName, curName);
  Show(tipDics, curDis);

  // Must come before the label and the cycle below, which are both built from value. For a die
  // with a record, a value changed by CycleValue but not saved is replaced here.
  if (numberDice != -1 && IsValueKind(diceType)) ReloadStoredValue();
  Show(valueTxt, std::to_string(value));
  manaCost = ManaCostOf(diceType, manaCost);

  // A value of 5 gives base 5, left 4 and right 6. The step is not copied back because recentring
  // leaves it alone.
  DiceValueCycle cycle = RecentredCycle({cycleStep, value, baseValue, leftValue, rightValue});
  baseValue = cycle.baseValue;
  leftValue = cycle.leftValue;
  rightValue = cycle.rightValue;

  if (IsValueKind(diceType)) {
    if (valueTxt) valueTxt->color = IsRaisingKind(diceType) ? colorPlus : colorMinus;
    if (valueTxtLeft) valueTxtLeft->color = colorBonus;
    if (valueTxtRight) valueTxtRight->color = colorBonus;
  } else {
    // The number was written above for every kind; kinds without one are blanked here.
    Show(valueTxt, "");
  }
  if (tipName) tipName->outlineColor = colorOutline;
  if (iconImage) iconImage->sprite = EntryOfKind(images, "images");
  PlaceIcon(!IsValueKind(diceType));
  RefreshSideValues();
}

void Dice::PlaceIcon(bool large) {
  engine::ui::RectTransform* icon =
      iconImage ? engine::ui::RectTransform::Of(iconImage->gameObject()) : nullptr;
  const engine::ui::RectTransform* face = engine::ui::RectTransform::Of(gameObject());
  if (!icon || !face) return;
  // The corner place is taken once, before the first move. Without this guard a later call would
  // record the large layout as the corner, and a return to a value kind could not restore it.
  if (!cornerIcon_) {
    cornerIcon_ = IconPlace{icon->anchorMin(), icon->anchorMax(), icon->pivot(), icon->anchoredPosition(),
                            icon->sizeDelta()};
  }
  if (large) {
    constexpr float kLargeShare = 0.66f;
    const engine::ui::UiRect faceRect = face->rect();
    // The shorter side sets the size, so the square fits either way: a face of 100 by 60 gives a
    // side of about 39.6.
    const float side = std::min(faceRect.width, faceRect.height) * kLargeShare;
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetSizeDelta({side, side});
    icon->SetAnchoredPosition({0, 0});
    return;
  }
  icon->SetAnchors(cornerIcon_->anchorMin, cornerIcon_->anchorMax);
  icon->SetPivot(cornerIcon_->pivot);
  icon->SetSizeDelta(cornerIcon_->size);
  icon->SetAnchoredPosition(cornerIcon_->position);
}

void Dice::RefreshSideValues() {
  // Other kinds get empty side labels, so a die that changed from plus3 or minus3 leaves no old
  // numbers behind.
  if (diceType == DiceType::plus3 || diceType == DiceType::minus3) {
    Show(valueTxt, std::to_string(value));
    Show(valueTxtLeft, std::to_string(leftValue));
    Show(valueTxtRight, std::to_string(rightValue));
  } else {
    Show(valueTxtLeft, "");
    Show(valueTxtRight, "");
  }
}

// Advances the cycle in memory; nothing is stored until Save. baseValue is not copied back because
// a click does not change it.
void Dice::CycleValue() {
  const DiceValueCycle cycle = AdvancedCycle({cycleStep, value, baseValue, leftValue, rightValue});
  cycleStep = cycle.cycleStep;
  value = cycle.value;
  leftValue = cycle.leftValue;
  rightValue = cycle.rightValue;
  RefreshSideValues();
}

void Dice::Save() {
  if (numberDice < 0) {
    // A die without a record has nowhere to be saved; writing record -1 would only leave a stray key.
    engine::Log::Warning("die " + gameObject().name + " has no stored record; Save writes nothing");
  } else {
    // Both records are written before Refresh, which reloads a value die from the store and would
    // otherwise bring back the old value.
    StoredKeys::Set(StoredKeys::DiceValue(numberDice), value);
    StoredKeys::Set(StoredKeys::DiceType(numberDice), static_cast<int>(diceType));
  }
  Refresh();
}

void Dice::ReturnToStart() {
  StartRoutine(ReturnToStartRoutine());
}

engine::Routine Dice::ReturnToStartRoutine() {
  co_await engine::Wait(kReturnToStartSeconds);
  // Read after the wait; if there is no hand die, the copy is still destroyed below.
  if (engine::SceneObject* handDie = startDice.get()) {
    if (auto* image = handDie->GetComponent<engine::ui::Image>()) image->SetEnabled(true);
    handDie->SetActive(true);
  }
  // Comes last because it destroys the object whose behaviour runs this routine.
  engine::Destroy(gameObject());
}
