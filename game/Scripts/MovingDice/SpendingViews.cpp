/*
 * Switches parts of the offer, shop and forge windows on and off by their place in the scene tree.
 * A die is the starting point: its holder is its parent, its cell the parent above, and the price
 * parts, sold mark and cover are children picked by index. The module keeps no state; what is
 * shown or pressable is stored in the scene objects themselves and read back from there. Missing
 * objects are tolerated, so callers may pass a holder or cell they did not find.
 */
#include "Scripts/MovingDice/SpendingViews.h"

#include <vector>
#include "Scripts/Dice.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWindow.h"

namespace SpendingViews {

namespace {

constexpr int kDiePriceParts[] = {1, 2};
constexpr int kRelicPriceParts[] = {2, 4, 5};
constexpr int kDeckCoverChild = 1;

// An index past the end is skipped, so a cell built with fewer parts shows what it has.
void ShowChild(engine::SceneObject* parent, int index, bool shown) {
  if (parent && index >= 0 && index < parent->childCount()) parent->GetChild(index)->SetActive(shown);
}

engine::SceneObject* LastChild(engine::SceneObject* parent) {
  return parent && parent->childCount() > 0 ? parent->GetChild(parent->childCount() - 1) : nullptr;
}

}  // namespace

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  Show(object.get(), shown);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::SceneObject>& window) {
  return window && window->activeInHierarchy();
}

bool IsOpenAndIdle(const engine::Ref<engine::SceneObject>& window) {
  if (!IsShown(window)) return false;
  const auto* helper = window->GetComponent<engine::ui::UiWindow>();
  return !helper || !helper->isClosing();
}

engine::SceneObject* HolderOf(const Dice& die) {
  return die.gameObject().parent();
}

engine::SceneObject* CellOf(const Dice& die) {
  engine::SceneObject* holder = HolderOf(die);
  return holder ? holder->parent() : nullptr;
}

// The sold mark is set after the price parts and must not be one of them. A cell therefore needs
// at least four children: with three, the last child is also price part 2, and this last call
// would undo what the loop did.
void ShowForSale(engine::SceneObject* cell, bool forSale) {
  for (int part : kDiePriceParts) ShowChild(cell, part, forSale);
  Show(LastChild(cell), !forSale);
}

void ShowEmptyCell(engine::SceneObject* cell) {
  for (int part : kDiePriceParts) ShowChild(cell, part, false);
  Show(LastChild(cell), false);
}

void ShowRelicForSale(engine::SceneObject* holder, bool forSale) {
  for (int part : kRelicPriceParts) ShowChild(holder, part, forSale);
  Show(LastChild(holder), !forSale);
}

engine::SceneObject* CoverOf(const Dice& die) {
  engine::SceneObject* holder = HolderOf(die);
  return holder && holder->childCount() > kDeckCoverChild ? holder->GetChild(kDeckCoverChild) : nullptr;
}

// The raycast flag is also the record of the state: IsPressable reads it back, so other code that
// changes it changes the answer.
void SetPressable(Dice& die, bool pressable) {
  if (auto* face = die.gameObject().GetComponent<engine::ui::Image>()) {
    face->raycastTarget = pressable;
    face->color = pressable ? engine::Color::White() : kGreyedDie;
  }
}

bool IsPressable(const Dice& die) {
  const auto* face = die.gameObject().GetComponent<engine::ui::Image>();
  return face && face->raycastTarget;
}

// Offsets run evenly around zero: three shown stars 20 wide give a step of 24 and offsets -24, 0
// and 24; two give -12 and 12. Each star uses its own width for the step, so the spacing is even
// only for stars of equal width.
void CentreShownStars(engine::SceneObject& row) {
  std::vector<engine::ui::RectTransform*> shown;
  for (int i = 0; i < row.childCount(); ++i) {
    engine::SceneObject& star = *row.GetChild(i);
    if (auto* rect = engine::ui::RectTransform::Of(star); rect && star.activeSelf()) shown.push_back(rect);
  }
  constexpr float kGap = 4;
  for (size_t i = 0; i < shown.size(); ++i) {
    const float step = shown[i]->sizeDelta().x + kGap;
    const float offset = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * step;
    shown[i]->SetAnchoredPosition({offset, shown[i]->anchoredPosition().y});
  }
}

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kTag = "<br>";
  // The tag shrinks to one character, so the search goes on right behind the new line break.
  for (size_t at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + 1)) {
    text.replace(at, kTag.size(), "\n");
  }
  return text;
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Colour(const engine::Ref<engine::ui::Text>& label, bool affordable,
            const engine::Color& affordableColour) {
  if (label) label->color = affordable ? affordableColour : kTooDear;
}

}  // namespace SpendingViews
