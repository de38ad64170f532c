#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Dice;
class SoundManager;
namespace engine::ui {
class Text;
}

// How the offers, the shop and the forge find the parts of their cells, as the windows are built:
// - a reward or shop die sits in a holder inside a cell; the cell's children 1 and 2 are its price parts,
//   its last child the sold mark;
// - a shop relic slot sits in a holder whose children 2, 4 and 5 are its price parts, the last the sold mark;
// - a deck die view sits in a holder whose child 1 is the view's cover;
// - a relic offer slot sits in a cell of its own.
namespace SpendingViews {

inline const engine::Color kAffordablePrice{1, 0.95f, 0.75f, 1};
inline const engine::Color kAffordableItemPrice{0.7f, 0.55f, 0.4f, 1};
inline const engine::Color kTooDear{1, 0.4f, 0.4f, 1};
inline const engine::Color kGreyedDie{0.5f, 0.5f, 0.5f, 1};

void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
void Show(engine::SceneObject* object, bool shown);
// Shown on the screen: active with all its parents.
bool IsShown(const engine::Ref<engine::SceneObject>& window);
// Shown and not playing its closing animation: a window whose buttons still mean something.
bool IsOpenAndIdle(const engine::Ref<engine::SceneObject>& window);

engine::SceneObject* HolderOf(const Dice& die);
engine::SceneObject* CellOf(const Dice& die);
// A die cell for sale (reward, shop): its price parts shown and its sold mark hidden, or the other way.
void ShowForSale(engine::SceneObject* cell, bool forSale);
// A die cell with nothing in it: neither price nor sold mark.
void ShowEmptyCell(engine::SceneObject* cell);
// A shop relic holder for sale, or sold.
void ShowRelicForSale(engine::SceneObject* holder, bool forSale);
// The cover of a deck view (none when the holder has no second child).
engine::SceneObject* CoverOf(const Dice& die);
// A die that takes presses (and shows white) or not (grey).
void SetPressable(Dice& die, bool pressable);
bool IsPressable(const Dice& die);

// The shown star marks of a row set side by side around its middle.
void CentreShownStars(engine::SceneObject& row);

// A name authored with "<br>" shown on two lines.
std::string WithLineBreaks(std::string text);

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text);
void Colour(const engine::Ref<engine::ui::Text>& label, bool affordable,
            const engine::Color& affordableColour);

}  // namespace SpendingViews
