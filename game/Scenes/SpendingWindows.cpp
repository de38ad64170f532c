/*
 * Builds the parts that the spending windows share and, in BuildSpendingWindows, the windows
 * themselves. A part is added under the parent handed in, and its label, button or view is
 * returned for the caller to fill or wire. Prices go into the controller before the first window,
 * because builders turn them into text only once.
 */
#include <string>

#include "Scenes/DieTexts.h"
#include "Scenes/SpendingWindowsLook.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/PriceData.h"
#include "Scripts/Skill.h"
#include "engine/ui/UiObjects.h"

using namespace engine;
using namespace engine::ui;

namespace spending_windows {

DieViewSettings SpendingDieSettings(Vector2 size) {
  return GameDieSettings(size);
}

UiWindow& TitledWindow(RunScene& run, const std::string& name, Vector2 size, const std::string& titleKey) {
  UiWindow& window = FramedWindow(run.windowCanvas, name, size);
  SceneObject& panel = *window.panel;
  // A gold rule under the title.
  if (!titleKey.empty()) {
    // An empty key gives a window without title and rule. The title ends at 22 + 64 = 86, 8 above
    // the rule.
    AddTranslatedLabel(panel, "Title", At(Anchor::Top, {0, 22}, {size.x - 200, 64}), titleKey,
                       Title(kTypeTitle).SingleLine());
    AddIcon(panel, "TitleRule", At(Anchor::Top, {0, 94}, {size.x * 0.6f, 3}), "", kInsetEdge);
  }
  return window;
}

Button& CaptionButton(UiParent parent, const std::string& name, const Box& box, const std::string& key,
                      Color face) {
  Button& button = AddPlainButton(parent, name, box, ButtonFace(face));
  AddTranslatedLabel(button, "Caption", Fill(8), key, Plain(30).SingleLine());
  return button;
}

Button& CornerCloseButton(UiParent panel) {
  Button& button =
      AddPlainButton(panel, "Close", At(Anchor::TopRight, {-20, 20}, {64, 64}), ButtonFace(kCancelFace));
  AddIcon(button, "Icon", Fill(12), "UI/close", kParchment);
  return button;
}

Text& PriceTag(UiParent parent, const Box& box, int price) {
  SceneObject& tag = AddBox(parent, "Price", box);
  AddIcon(tag, "Coin", At(Anchor::Left, {0, 0}, {box.size.y, box.size.y}), "Resources/gold", kGold);
  // A box of 110 by 40 gives a coin 40 square and an amount from 46 on, 64 wide, in type size 32.
  return AddValueLabel(
      tag, "Amount", At(Anchor::Left, {box.size.y + 6, 0}, {box.size.x - box.size.y - 6, box.size.y}),
      std::to_string(price), Plain(static_cast<int>(box.size.y * 0.8f)).Aligned(TextAnchor::MiddleLeft));
}

SceneObject& StarRow(UiParent parent, const Box& box) {
  SceneObject& row = AddBox(parent, "Stars", box);
  const float mark = box.size.y;
  const Layout stars = CenteredRow(At(Anchor::Center, {0, 0}, {mark, mark}), 4, 4);
  for (int i = 0; i < 4; ++i) {
    // The marks keep fixed places and the names "Star 0" to "Star 3", so showing a tier only means
    // activating some of them.
    AddIcon(row, "Star " + std::to_string(i), stars[i], "Map/star", kStar).gameObject().SetActive(false);
  }
  return row;
}

void TintDieIcon(SceneObject& die) {
  // The kind's icon is a white silhouette: on the die's pale face it is drawn dark.
  if (SceneObject* icon = die.Find("Icon")) {
    if (auto* image = icon->GetComponent<Image>()) image->color = kDieIcon;
  }
}

Dice& DieView(UiParent parent, const PrefabHandle& dieTemplate, const Box& box) {
  SceneObject& die = Instantiate(*dieTemplate, &parent.transform);
  Place(die, box);
  TintDieIcon(die);
  // The template must put a Dice on its root, since the component is dereferenced here.
  return *die.GetComponent<Dice>();
}

Skill& RelicView(UiParent parent, const std::string& name, const Box& iconBox, float textWidth,
                 float descriptionHeight) {
  Image& icon = AddIcon(parent, name, iconBox, "", kRelicTint);
  Skill& skill = icon.gameObject().AddComponent<Skill>();
  skill.curSprite = &icon;
  // Positions count from the icon's middle. With an icon 100 high, `below` is 62: the name spans
  // 62 to 106, and the description starts at 108 whatever its height.
  const float below = iconBox.size.y / 2 + 12;
  skill.nameSkillcur =
      &AddValueLabel(icon, "Name", At(Anchor::Center, {0, below + 22}, {textWidth, 44}), "", Title(30));
  skill.discriptionSkillcur = &AddValueLabel(
      icon, "Description",
      At(Anchor::Center, {0, below + 46 + descriptionHeight / 2}, {textWidth, descriptionHeight}), "",
      Plain(22, kDim).Fit(TextOverflow::Shrink, 14));
  return skill;
}

SceneObject& Figure(UiParent panel, const std::string& name, const std::string& sprite) {
  SceneObject& figure = AddBox(panel, name, At(Anchor::Left, {40, 30}, {240, 300}));
  AddIcon(figure, "Plinth", At(Anchor::Bottom, {0, -16}, {200, 8}), "",
          {kInsetEdge.r, kInsetEdge.g, kInsetEdge.b, 0.35f});
  AddIcon(figure, "Picture", At(Anchor::Top, {0, 0}, {240, 260}), sprite, kParchment);
  return figure;
}

}  // namespace spending_windows

void BuildSpendingWindows(RunScene& run) {
  using namespace spending_windows;
  // Must run before the builders: PriceTag writes the controller's price into its text at once, so
  // later values would not reach the labels.
  PriceData::Apply(PriceData::Load(PriceData::Path()), run.controller);
  // One template serves the reward, shop, fusion and editing windows; the deck window makes its
  // own with a smaller face.
  const PrefabHandle offerDie = DieViewTemplate(SpendingDieSettings({104, 104}));
  // Drawn in this order, each over the ones before: the fusion window under the deck window it opens, the
  // editing and confirm windows over the deck.
  BuildRewardWindows(run, offerDie);
  BuildShopWindow(run, offerDie);
  BuildFusionWindow(run, offerDie);
  BuildDeckWindow(run);
  BuildEditWindows(run, offerDie);
  BuildConfirmWindows(run);
  BuildCollectionWindow(run);
}
