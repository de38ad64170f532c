#pragma once

#include <string>

#include "Scenes/GameLook.h"
#include "Scenes/RunScene.h"
#include "Scenes/SceneKit.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

class Dice;
class Skill;

// The look and the shared parts of the spending windows (SpendingWindows*.cpp): the reward window, the
// relic offers, the shop, the deck window and the forge's editing windows. Places are at the 1920×1080
// reference in reading coordinates.
namespace spending_windows {

using engine::Color;
using engine::Vector2;
using engine::ui::At;
using engine::ui::Box;
using engine::ui::TextStyle;
namespace Anchor = engine::ui::Anchor;

// The game's look (Scenes/GameLook.h): its palette, type scale, text styles and button looks.
using namespace look;
inline constexpr Color kInsetEdge = kEdge;

inline constexpr Vector2 kWindowSize{1100, 700};
inline constexpr Vector2 kConfirmSize{700, 360};

// The die views of these windows: the game's die lists with a face of `size`.
DieViewSettings SpendingDieSettings(Vector2 size);

// A centred window with its title, over a dim layer.
engine::ui::UiWindow& TitledWindow(RunScene& run, const std::string& name, Vector2 size,
                                   const std::string& titleKey);
// A button with a translated caption.
engine::ui::Button& CaptionButton(engine::ui::UiParent parent, const std::string& name, const Box& box,
                                  const std::string& key, Color face = kButtonFace);
// The round close button of a window's top right corner.
engine::ui::Button& CornerCloseButton(engine::ui::UiParent panel);
// A coin and a price to its right, in a box of the parent: the price label.
engine::ui::Text& PriceTag(engine::ui::UiParent parent, const Box& box, int price);
// A star row of four marks, all hidden until an offer shows its tier.
engine::SceneObject& StarRow(engine::ui::UiParent parent, const Box& box);
// A die view under `parent`, made from the template, placed by `box`.
Dice& DieView(engine::ui::UiParent parent, const engine::PrefabHandle& dieTemplate, const Box& box);
// The die's kind icon drawn dark on its pale face.
void TintDieIcon(engine::SceneObject& die);
// A relic view: the icon (the Skill's own picture), with its name and description under it.
Skill& RelicView(engine::ui::UiParent parent, const std::string& name, const Box& iconBox, float textWidth,
                 float descriptionHeight);
// A figure of the event or the shop standing at the left of a window: its picture and a soft plinth.
engine::SceneObject& Figure(engine::ui::UiParent panel, const std::string& name, const std::string& sprite);

void BuildRewardWindows(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildShopWindow(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildConfirmWindows(RunScene& run);
void BuildDeckWindow(RunScene& run);
void BuildFusionWindow(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildEditWindows(RunScene& run, const engine::PrefabHandle& dieTemplate);
void BuildCollectionWindow(RunScene& run);

}  // namespace spending_windows
