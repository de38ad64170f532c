/*
 * Supplies the game's labels, hidden sub-class figures and die views on top of the engine's UI
 * builder. Labels take their starting font from GameFonts and get a component holding the same
 * font set, so both follow one table. Die views are made in two steps: GameDieSettings gathers the
 * lists and look, which a screen may adjust, and DieViewTemplate captures them in a prefab that
 * builds each die.
 */
#include "Scenes/SceneKit.h"

#include <algorithm>
#include <memory>

#include "Scenes/DieTexts.h"
#include "Scenes/GameLook.h"
#include "Scripts/Dice.h"
#include "Scripts/DiceType.h"
#include "Scripts/Help/ChangeFont.h"
#include "Scripts/Help/Translate.h"

using namespace engine;
using namespace engine::ui;

FontSet GameFonts() {
  FontSet fonts;
  fonts.chineseJapanFont = "NotoSansCJK-jp";
  fonts.koreanFont = "NotoSansCJK-kr";
  fonts.kirilianFont = "NotoSans";
  fonts.startFont = "NotoSans";
  return fonts;
}

namespace {

TextStyle WithGameFont(TextStyle style) {
  // Works on a copy and fills in the font only when the style names none, so a caller's own choice
  // of font is kept.
  if (style.font.empty()) style.font = GameFonts().startFont;
  return style;
}

}  // namespace

Text& AddTranslatedLabel(UiParent parent, std::string name, const Box& box, std::string key,
                         const TextStyle& style) {
  Text& label = AddLabel(parent, std::move(name), box, std::move(key), WithGameFont(style));
  // The label is created with the key as its text; Translate sits on the same object and holds the
  // fonts for each language.
  label.gameObject().AddComponent<Translate>().fonts = GameFonts();
  return label;
}

Text& AddValueLabel(UiParent parent, std::string name, const Box& box, std::string text,
                    const TextStyle& style) {
  Text& label = AddLabel(parent, std::move(name), box, std::move(text), WithGameFont(style));
  label.gameObject().AddComponent<ChangeFont>().fonts = GameFonts();
  return label;
}

std::vector<Ref<SceneObject>> AddSubClassFigures(UiParent parent, std::string_view label,
                                                 std::string_view heroClass,
                                                 std::span<const std::string_view> subClasses, const Box& box,
                                                 engine::Color tint) {
  std::vector<Ref<SceneObject>> figures;
  for (std::string_view subClass : subClasses) {
    SceneObject& figure = AddIcon(parent, std::string(label) + " " + std::string(subClass), box,
                                  "Heroes/" + std::string(heroClass) + "_" + std::string(subClass), tint)
                              .gameObject();
    // All figures share one box, so they start hidden to keep them from being drawn over each
    // other. The list keeps the order of subClasses, so an index into one fits the other.
    figure.SetActive(false);
    figures.emplace_back(&figure);
  }
  return figures;
}

std::vector<std::string> PerKind(std::string_view prefix) {
  std::vector<std::string> entries;
  entries.reserve(kDiceTypeNames.size());
  // Entry i belongs to kind i, so the order of kDiceTypeNames decides which name and icon a die
  // gets.
  for (std::string_view kind : kDiceTypeNames) entries.push_back(std::string(prefix) + std::string(kind));
  return entries;
}

DieViewSettings GameDieSettings(Vector2 size) {
  DieViewSettings settings;
  settings.nameDices = PerKind("Localization.diceName_");
  settings.discDices = DieDescriptionKeys();
  settings.nameDicesWithoutColor = DiePlainNameKeys();
  settings.images = PerKind("Dice/");
  settings.colorPlus = {0.1f, 0.45f, 0.18f, 1};
  settings.colorMinus = {0.65f, 0.12f, 0.1f, 1};
  settings.colorOutline = look::kOutline;
  settings.colorBonus = {0.6f, 0.35f, 0.05f, 1};
  settings.size = size;
  settings.face = look::kCardFace;
  // Text sizes follow the die's height: at 96 the value is 44 (44.16 cut off) and the side values
  // 21, unless look::kTypeSmallest is larger.
  settings.value = TextStyle().Size(static_cast<int>(size.y * 0.46f)).Colored(look::kDieValue);
  settings.sideValue = TextStyle()
                           .Size(std::max(static_cast<int>(size.y * 0.22f), look::kTypeSmallest))
                           .Colored(look::kDieSideValue);
  settings.cost = look::Plain(look::kTypeSmall, look::kMana);
  return settings;
}

PrefabHandle DieViewTemplate(DieViewSettings settings) {
  // The settings are moved into the closure, so the template does not depend on the caller's
  // object. The closure is not mutable, so the assignments to Dice copy the lists and every die
  // has its own.
  auto build = [settings = std::move(settings)](SceneObject& die) {
    // At 96 by 96 each side value gets a box of 28.8 by 38.4.
    const Vector2 side{settings.size.x * 0.3f, settings.size.y * 0.4f};
    Place(die, At(Anchor::Center, {0, 0}, settings.size));
    Image& face = die.AddComponent<Image>();
    face.color = settings.face;
    face.sprite = settings.faceSprite;

    Dice& dice = die.AddComponent<Dice>();
    dice.valueTxt = AddLabel(die, "Value", Fill(), "", settings.value);
    dice.valueTxtLeft = AddLabel(die, "Left", At(Anchor::Left, {4, 0}, side), "", settings.sideValue);
    dice.valueTxtRight = AddLabel(die, "Right", At(Anchor::Right, {-4, 0}, side), "", settings.sideValue);
    dice.iconImage = AddIcon(die, "Icon", At(Anchor::TopLeft, {6, 6}, settings.size * 0.3f), "");
    // Anchored to the face's bottom with its pivot at the top, the label hangs below the die.
    // Unlike the labels above, it is not kept in a field of Dice.
    AddLabel(die, "Cost", At(Anchor::Bottom, {0, 4}, {settings.size.x, 32}).WithPivot(Anchor::Top), "",
             settings.cost);

    dice.nameDices = settings.nameDices;
    dice.discDices = settings.discDices;
    dice.nameDicesWithoutColor = settings.nameDicesWithoutColor;
    dice.images = settings.images;
    dice.colorPlus = settings.colorPlus;
    dice.colorMinus = settings.colorMinus;
    dice.colorOutline = settings.colorOutline;
    dice.colorBonus = settings.colorBonus;
  };
  return std::make_shared<const Prefab>(Prefab{"Die", std::move(build)});
}
