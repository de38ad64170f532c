#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Help/FontSet.h"
#include "engine/core/Prefab.h"
#include "engine/ui/UiBuilder.h"

// The game's own builder helpers, on top of the engine's (engine/ui/UiBuilder.h).

// The fonts a label switches between by language: Noto Sans for Latin and Cyrillic, Noto Sans CJK for
// Chinese, Japanese and Korean.
FontSet GameFonts();

// A label that shows `key` in the player's language, in a font that can show it (Translate); it lets the
// pointer through.
engine::ui::Text& AddTranslatedLabel(engine::ui::UiParent parent, std::string name,
                                     const engine::ui::Box& box, std::string key,
                                     const engine::ui::TextStyle& style);
// A label whose text the game fills in (numbers, names already translated): it takes the font of the
// player's language (ChangeFont); it lets the pointer through.
engine::ui::Text& AddValueLabel(engine::ui::UiParent parent, std::string name, const engine::ui::Box& box,
                                std::string text, const engine::ui::TextStyle& style);

// One hidden figure per sub-class of a hero class, named "<label> <sub-class>" and drawn from
// "Heroes/<heroClass>_<sub-class>", all in one box: the game shows the hero's own.
std::vector<engine::Ref<engine::SceneObject>> AddSubClassFigures(
    engine::ui::UiParent parent, std::string_view label, std::string_view heroClass,
    std::span<const std::string_view> subClasses, const engine::ui::Box& box, engine::Color tint);

// One entry per die kind, in kind order: the prefix and the kind's name (`PerKind("Dice/")` is every
// kind's icon, `PerKind("Localization.diceName_")` every kind's name key).
std::vector<std::string> PerKind(std::string_view prefix);

// What every die view of a screen shares: the lists and colours Dice reads (one entry per kind, in kind
// order; key-like names are translated when the die is set up), and the look of the view.
struct DieViewSettings {
  std::vector<std::string> nameDices;
  std::vector<std::string> discDices;
  std::vector<std::string> nameDicesWithoutColor;
  std::vector<std::string> images;
  engine::Color colorPlus = engine::Color::White();
  engine::Color colorMinus = engine::Color::White();
  engine::Color colorOutline = engine::Color::Black();
  engine::Color colorBonus = engine::Color::White();

  engine::Vector2 size{96, 96};
  engine::Color face{0.93f, 0.9f, 0.82f, 1};
  std::string faceSprite;
  engine::ui::TextStyle value = engine::ui::TextStyle().Size(46).Colored(engine::Color::Black());
  engine::ui::TextStyle sideValue = engine::ui::TextStyle().Size(22).Colored(engine::Color::Black());
  engine::ui::TextStyle cost = engine::ui::TextStyle().Size(26);
};

// The game's die views at `size`: the lists of every kind, a pale face with its value large and dark, the
// value changes in deep green and red (they must read on the pale face), the cost in the mana's blue.
DieViewSettings GameDieSettings(engine::Vector2 size);

// The template of a die view ("Die"): its face, a picture that takes the pointer (a die is clicked and
// dragged), its value large ("Value") with the two side values of a three-value die ("Left", "Right"), its
// kind's icon small ("Icon") and, under the face, its cost ("Cost", filled in by the run controller).
engine::PrefabHandle DieViewTemplate(DieViewSettings settings);
