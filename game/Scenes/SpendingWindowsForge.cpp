// The confirm windows, the deck window, the forge's editing windows (upgrade, smith, witch, gypsy) and the
// collection window of fights.
#include <string>
#include <vector>

#include "Scenes/DieTexts.h"
#include "Scenes/SpendingWindowsLook.h"
#include "Scripts/Dice.h"
#include "Scripts/DiceType.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Skill.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiObjects.h"

using namespace engine;
using namespace engine::ui;

namespace spending_windows {

namespace {

// The pitch of the deck's grid. A view's holder is 100 by 140, so neighbours stand 12 apart across
// and 10 down. The controller gets it as deckCellStep and the viewport's width is reckoned from
// it, so both follow a change here.
constexpr Vector2 kDeckCell{112, 150};
constexpr int kFirstDeckViews = 24;

struct Confirm {
  UiWindow& window;
  Text& name;
  Text& description;
};

// A small window: a picture at the left (when given), a name, a description, the confirm and cancel
// buttons at the bottom.
template <typename Yes, typename No>
Confirm ConfirmWindow(RunScene& run, const std::string& name, const std::string& yesKey, Yes yes, No no,
                      bool withPicture) {
  // Yes and No are the controller methods behind the two buttons, deduced separately so that their
  // signatures may differ. The window is not wired here: the caller records the returned parts in
  // the controller's fields.
  MovingDice& controller = run.controller;
  UiWindow& window = TitledWindow(run, name, kConfirmSize, "");
  SceneObject& panel = *window.panel;
  // With a picture the text column is 700 - 150 - 40 = 510 wide, without one 620.
  const float left = withPicture ? 150 : 40;
  Text& title =
      AddValueLabel(panel, "Name", At(Anchor::TopLeft, {left, 30}, {kConfirmSize.x - left - 40, 88}), "",
                    Title(40).Aligned(TextAnchor::MiddleLeft));
  title.wrap = true;
  // Starts 6 under the name, which ends at 30 + 88 = 118, and ends at 244, 14 above the buttons
  // (360 - 30 - 72 = 258). Shrinking keeps a long text from running under them.
  Text& description =
      AddValueLabel(panel, "Description", At(Anchor::TopLeft, {left, 124}, {kConfirmSize.x - left - 40, 120}),
                    "", Plain(26, kDim).Aligned(TextAnchor::UpperLeft).Fit(TextOverflow::Shrink, 14));
  CaptionButton(panel, "Yes", At(Anchor::Bottom, {-150, -30}, {260, 72}), yesKey, kConfirmFace)
      .onClick.AddListener(controller, yes);
  CaptionButton(panel, "No", At(Anchor::Bottom, {150, -30}, {260, 72}), "Spending.cancel", kCancelFace)
      .onClick.AddListener(controller, no);
  return {window, title, description};
}

// The step buttons of an editing window: value −1 and +1, target suit back and forward.
struct Steps {
  Button& plus;
  Button& minus;
  Button& more;
  Button& less;
};

// Less lies on the same box as Minus, and More on that of Plus, so the two pairs must be moved
// together. The places fit an editor's stage: the buttons span 32 to 112 and the preview die 20 to
// 124, both centred on 72.
Steps StepButtons(MovingDice& controller, UiParent parent) {
  Button& minus = AddButton(parent, "Minus", At(Anchor::Top, {-150, 32}, {80, 80}), ButtonFace(kInset),
                            controller, &MovingDice::LevelUpMinus);
  AddLabel(minus, "Sign", Fill(), "\xE2\x88\x92", Title(56));
  Button& plus = AddButton(parent, "Plus", At(Anchor::Top, {150, 32}, {80, 80}), ButtonFace(kInset),
                           controller, &MovingDice::LevelUpPlus);
  AddLabel(plus, "Sign", Fill(), "+", Title(56));
  Button& less = AddButton(parent, "Less", At(Anchor::Top, {-150, 32}, {80, 80}), ButtonFace(kInset),
                           controller, &MovingDice::LevelUpLess);
  AddIcon(less, "Arrow", Fill(18), "UI/arrowLeft", kGold);
  Button& more = AddButton(parent, "More", At(Anchor::Top, {150, 32}, {80, 80}), ButtonFace(kInset),
                           controller, &MovingDice::LevelUpMore);
  AddIcon(more, "Arrow", Fill(18), "UI/arrowRight", kGold);
  // The order follows the fields of Steps, not the order of creation; with four references of one
  // type a mix-up would still compile.
  return {plus, minus, more, less};
}

// The parts a caller wires to its own controller fields. `stage` is among them so that step
// buttons or a price can be added in the same coordinates as the preview die.
struct Editor {
  UiWindow& window;
  Dice& preview;
  Text& name;
  Text& value;
  Image& picture;
  // The middle of the window: the preview die and its name, value and picture.
  SceneObject& stage;
};

// An editing window: the figure at the left, the preview die between the step buttons, its name, value
// and picture, confirm and cancel.
template <typename Yes, typename No>
Editor EditorWindow(RunScene& run, const std::string& name, const std::string& titleKey,
                    const std::string& hintKey, const std::string& figure, const PrefabHandle& dieTemplate,
                    const std::string& yesKey, Yes yes, No no) {
  MovingDice& controller = run.controller;
  UiWindow& window = TitledWindow(run, name, {1000, 620}, titleKey);
  SceneObject& panel = *window.panel;
  Figure(panel, "Figure", figure);
  AddTranslatedLabel(panel, "Hint", At(Anchor::Top, {130, 104}, {640, 40}), hintKey, Plain(24, kDim));
  SceneObject& stage = AddBox(panel, "Stage", At(Anchor::TopLeft, {330, 160}, {600, 300}));
  Dice& preview = DieView(stage, dieTemplate, At(Anchor::Top, {0, 20}, {104, 104}));
  // The preview only shows the die being edited, so its image takes no presses. The template's
  // root must carry an Image, which is dereferenced here.
  preview.gameObject().GetComponent<Image>()->raycastTarget = false;
  Image& picture = AddIcon(stage, "Picture", At(Anchor::Top, {0, 140}, {56, 56}), "", kGold);
  Text& dieName = AddValueLabel(stage, "Name", At(Anchor::Top, {0, 198}, {420, 88}), "", Title(34));
  Text& value = AddValueLabel(stage, "Value", At(Anchor::Top, {0, 288}, {200, 44}), "", Title(40));
  CaptionButton(panel, "Yes", At(Anchor::BottomRight, {-330, -36}, {260, 76}), yesKey, kConfirmFace)
      .onClick.AddListener(controller, yes);
  CaptionButton(panel, "No", At(Anchor::BottomRight, {-50, -36}, {260, 76}), "Spending.cancel", kCancelFace)
      .onClick.AddListener(controller, no);
  return {window, preview, dieName, value, picture, stage};
}

}  // namespace

// Builds the questions asked before a die is bought, a relic taken and a relic bought. Each has
// its own controller fields for window, name and description, and only the two purchases show a
// price.
void BuildConfirmWindows(RunScene& run) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;
  Confirm buyDie = ConfirmWindow(run, "ConfirmBuyDie", "Spending.buy", &MovingDice::RealyBuyNewDice,
                                 &MovingDice::RealyCloseBuyNewDice, false);
  // The price becomes text now and the label is not kept, so the controller must already hold its
  // loaded prices; BuildSpendingWindows applies them before this runs.
  PriceTag(*buyDie.window.panel, At(Anchor::TopRight, {-150, 40}, {110, 40}), controller.cellRewardDice);
  wiring.Set(controller, "windowIsRealyBuy", controller.windowIsRealyBuy, &buyDie.window.gameObject());
  wiring.Set(controller, "newDiceName", controller.newDiceName, &buyDie.name);
  wiring.Set(controller, "newDiceDisc", controller.newDiceDisc, &buyDie.description);

  Confirm takeRelic = ConfirmWindow(run, "ConfirmTakeRelic", "Spending.take", &MovingDice::TakeRealyRelic,
                                    &MovingDice::CloseRealyRelic, false);
  wiring.Set(controller, "windowIsRealyRelic", controller.windowIsRealyRelic, &takeRelic.window.gameObject());
  wiring.Set(controller, "newRelicName", controller.newRelicName, &takeRelic.name);
  wiring.Set(controller, "newRelicDiscription", controller.newRelicDiscription, &takeRelic.description);

  Confirm buyRelic = ConfirmWindow(run, "ConfirmBuyRelic", "Spending.buy", &MovingDice::BuyRealyRelic,
                                   &MovingDice::CloseRealyRelicBuy, false);
  PriceTag(*buyRelic.window.panel, At(Anchor::TopRight, {-150, 40}, {110, 40}), controller.cellShopRelic);
  wiring.Set(controller, "windowIsRealyRelicBuy", controller.windowIsRealyRelicBuy,
             &buyRelic.window.gameObject());
  wiring.Set(controller, "buyRelicName", controller.buyRelicName, &buyRelic.name);
  wiring.Set(controller, "buyRelicDiscription", controller.buyRelicDiscription, &buyRelic.description);
}

// Builds the scrolling list of stored dice. The viewport clips, the content under it moves, and
// the controller gets the content, the cell step and a view template for adding views later.
void BuildDeckWindow(RunScene& run) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;
  UiWindow& deck = TitledWindow(run, "Deck", kWindowSize, "Spending.deckTitle");
  SceneObject& panel = *deck.panel;
  AddTranslatedLabel(panel, "Hint", At(Anchor::Top, {0, 100}, {800, 36}), "Spending.deckHint",
                     Plain(24, kDim));

  // Every stored die, in a grid that scrolls: views are added when the collection outgrows them.
  const float width = controller.deckColumns * kDeckCell.x + 32;
  // The width follows the columns: 9 take 9 * 112 + 32 = 1040 and fit the 1100 wide window, 10
  // would take 1152. The height of 500 shows three full rows of 150 and part of a fourth.
  Image& viewport = AddPanel(panel, "Viewport", At(Anchor::Top, {0, 146}, {width, 500}), kInset);
  viewport.gameObject().AddComponent<Mask>();
  SceneObject& content = AddBox(viewport, "Content", At(Anchor::Top, {0, 0}, {width, 500}));
  ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.content = RectTransform::Of(content);
  scroll.horizontal = false;
  scroll.vertical = true;

  const PrefabHandle dieTemplate = DieViewTemplate(SpendingDieSettings({92, 92}));
  controller.deckCellStep = kDeckCell;
  wiring.Set(controller, "deckContent", controller.deckContent, RectTransform::Of(content));
  // The builder outlives this function, since it runs again whenever views are added. The die
  // template is therefore captured by value; a reference to the local handle would dangle by then.
  wiring.Set(
      controller, "deckViewTemplate", controller.deckViewTemplate,
      std::make_shared<const Prefab>(Prefab{
          "DeckView", [dieTemplate](SceneObject& holder) {
            Place(holder, At(Anchor::TopLeft, {0, 0}, {100, 140}));
            // The die first, its cover second: the cover keeps
            // presses from a die that cannot be upgraded.
            SceneObject& die = NewUiObject("Die", &holder.transform());
            // The die is a child of the holder, so that cover and name can be its siblings. Its
            // box is set after the template's build, so the 92 square has the last word.
            dieTemplate->build(die);
            Place(die, At(Anchor::Top, {0, 4}, {92, 92}));
            TintDieIcon(die);
            Image& cover = AddPanel(holder, "Cover", At(Anchor::Top, {0, 4}, {92, 92}), {0, 0, 0, 0.5f});
            cover.gameObject().SetActive(false);
            Dice& dice = *die.GetComponent<Dice>();
            // The label lies outside the die, so the Dice is given a pointer to it. At 108 it is
            // wider than the holder, yet leaves 4 between neighbours on the 112 pitch.
            dice.curNameType = &AddValueLabel(holder, "Name", At(Anchor::Bottom, {0, 0}, {108, 40}), "",
                                              Plain(15).Fit(TextOverflow::Shrink, 10));
          }}));
  // Called once the cell step, the content and the template are set, as new views depend on them.
  controller.EnsureDeckViews(kFirstDeckViews);
  wiring.Require(controller, "allHeroDice", controller.allHeroDice);
  CornerCloseButton(panel).onClick.AddListener(controller, &MovingDice::CloseAllDice);
  wiring.Set(controller, "windowAllDice", controller.windowAllDice, &deck.gameObject());
}

// Builds the window that joins three dice into one. A slot's button sends its index to
// OpenCollectionForUpgrade; the slot's overlay, the result die and the fuse button all start off
// and are wired for the controller to turn on.
void BuildFusionWindow(RunScene& run, const PrefabHandle& dieTemplate) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;
  UiWindow& fusion = TitledWindow(run, "Fusion", kWindowSize, "Spending.gypsyTitle");
  SceneObject& panel = *fusion.panel;
  Figure(panel, "Figure", "Npc/gypsy");
  AddTranslatedLabel(panel, "Hint", At(Anchor::Top, {130, 104}, {720, 40}), "Spending.gypsyHint",
                     Plain(24, kDim));

  // Four parallel lists: index k means the same slot in each and is also the number its button
  // sends, so each pass of the loop must add to all four.
  std::vector<Ref<SceneObject>> chosen;
  std::vector<Ref<Text>> names;
  std::vector<Ref<Text>> values;
  std::vector<Ref<Image>> pictures;
  // Slots 220 wide with 26 between them start at 330, 576 and 822; the last ends at 1042, inside
  // the 1100 wide window.
  const Layout slots = Row(At(Anchor::TopLeft, {330, 170}, {220, 230}), 26);
  for (int k = 0; k < 3; ++k) {
    Button& slot = AddButton(panel, "Slot " + std::to_string(k), slots[k], ButtonFace(kInset), controller,
                             &MovingDice::OpenCollectionForUpgrade, k);
    AddTranslatedLabel(slot, "Pick", At(Anchor::Bottom, {0, -10}, {200, 36}), "Spending.pickDie",
                       Plain(22, kDim));
    // Drawn over the slot's caption once a die fills it.
    SceneObject& filled = AddIcon(slot, "Chosen", Fill(4), "", kInset).gameObject();
    pictures.push_back(&AddIcon(filled, "Picture", At(Anchor::Top, {0, 24}, {96, 96}), "", kParchment));
    values.push_back(&AddValueLabel(filled, "Value", At(Anchor::Top, {0, 122}, {200, 40}), "", Title(34)));
    names.push_back(&AddValueLabel(filled, "Name", At(Anchor::Top, {0, 160}, {200, 40}), "",
                                   Plain(22).Fit(TextOverflow::Shrink, 12)));
    // Picture, value and name are children of this overlay, so switching one object shows or
    // clears the whole slot.
    filled.SetActive(false);
    chosen.push_back(&filled);
  }
  wiring.Set(controller, "updateChipGypsy", controller.updateChipGypsy, chosen);
  wiring.Set(controller, "updateNameGypsy", controller.updateNameGypsy, names);
  wiring.Set(controller, "updateValueGypsy", controller.updateValueGypsy, values);
  wiring.Set(controller, "updateImageGypsy", controller.updateImageGypsy, pictures);

  // The result: a die of its own (no stored record), with its kind's name under it.
  Image& arrow = AddIcon(panel, "Arrow", At(Anchor::TopLeft, {594, 412}, {56, 56}), "UI/arrowRight", kGold);
  // A quarter turn clockwise makes the right arrow point down, from the slots to the result.
  arrow.transform().localRotationZ = -90;
  SceneObject& result = AddBox(panel, "Result", At(Anchor::TopLeft, {510, 470}, {220, 150}));
  Dice& resultDie = DieView(result, dieTemplate, At(Anchor::Top, {0, 0}, {104, 104}));
  resultDie.gameObject().name = "Die";
  resultDie.gameObject().GetComponent<Image>()->raycastTarget = false;
  // Anchored to the die's lower edge but hung by its own top, so it stands 4 below the die. As a
  // child of the die it is hidden and shown with it.
  resultDie.curNameType =
      &AddValueLabel(resultDie.gameObject(), "Kind",
                     At(Anchor::Bottom, {0, 4}, {260, 40}).WithPivot(Anchor::Top), "", Title(28));
  resultDie.gameObject().SetActive(false);
  wiring.Set(controller, "updateChipGypsyResult", controller.updateChipGypsyResult, &resultDie.gameObject());
  Button& fuse = CaptionButton(panel, "Fuse", At(Anchor::BottomRight, {-330, -36}, {260, 76}),
                               "Spending.fuse", kConfirmFace);
  fuse.onClick.AddListener(controller, &MovingDice::RealyGypsyLevelUp);
  // Disabled at first, as no slot is filled yet. The controller is handed the Button itself, not
  // its object, so it can change this state.
  fuse.SetInteractable(false);
  wiring.Set(controller, "updateChipGypsyYes", controller.updateChipGypsyYes, &fuse);
  CaptionButton(panel, "Leave", At(Anchor::BottomRight, {-50, -36}, {260, 76}), "Spending.cancel",
                kCancelFace)
      .onClick.AddListener(controller, &MovingDice::CloseGypsyLevelUp);
  wiring.Set(controller, "windowGypsyUpgrade", controller.windowGypsyUpgrade, &fusion.gameObject());
}

// Builds three editors from one layout. Upgrade and smith change a die and get step buttons; the
// witch removes one and gets none. Each fills its own set of controller fields.
void BuildEditWindows(RunScene& run, const PrefabHandle& dieTemplate) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;

  Editor upgrade =
      EditorWindow(run, "Upgrade", "Spending.upgradeTitle", "Spending.upgradeHint", "UI/upgrade", dieTemplate,
                   "Spending.buy", &MovingDice::RealyLevelUp, &MovingDice::CloseLevelUp);
  PriceTag(upgrade.stage, At(Anchor::Bottom, {0, 40}, {110, 36}), controller.cellRewardUpgrade);
  Steps steps = StepButtons(controller, upgrade.stage);
  wiring.Set(controller, "windowIsRealyUpgrade", controller.windowIsRealyUpgrade,
             &upgrade.window.gameObject());
  wiring.Set(controller, "updateDice", controller.updateDice, &upgrade.preview);
  wiring.Set(controller, "updateName", controller.updateName, &upgrade.name);
  wiring.Set(controller, "updateValue", controller.updateValue, &upgrade.value);
  wiring.Set(controller, "updateImage", controller.updateImage, &upgrade.picture);
  wiring.Set(controller, "updatePlus", controller.updatePlus, &steps.plus);
  wiring.Set(controller, "updateMinus", controller.updateMinus, &steps.minus);
  wiring.Set(controller, "updateMore", controller.updateMore, &steps.more);
  wiring.Set(controller, "updateLess", controller.updateLess, &steps.less);

  Editor smith =
      EditorWindow(run, "SmithUpgrade", "Spending.smithTitle", "Spending.smithHint", "Npc/smith", dieTemplate,
                   "Spending.confirm", &MovingDice::RealySmithLevelUp, &MovingDice::CloseSmithLevelUp);
  // These buttons call the same four LevelUp methods as those of the upgrade window, without an
  // argument, so the call itself does not tell the controller which window was pressed.
  Steps smithSteps = StepButtons(controller, smith.stage);
  wiring.Set(controller, "windowSmithUpgrade", controller.windowSmithUpgrade, &smith.window.gameObject());
  wiring.Set(controller, "updateDiceSmith", controller.updateDiceSmith, &smith.preview);
  wiring.Set(controller, "updateNameSmith", controller.updateNameSmith, &smith.name);
  wiring.Set(controller, "updateValueSmith", controller.updateValueSmith, &smith.value);
  wiring.Set(controller, "updateImageSmith", controller.updateImageSmith, &smith.picture);
  wiring.Set(controller, "updatePlusSmith", controller.updatePlusSmith, &smithSteps.plus);
  wiring.Set(controller, "updateMinusSmith", controller.updateMinusSmith, &smithSteps.minus);
  wiring.Set(controller, "updateMoreSmith", controller.updateMoreSmith, &smithSteps.more);
  wiring.Set(controller, "updateLessSmith", controller.updateLessSmith, &smithSteps.less);

  Editor witch =
      EditorWindow(run, "WitchDelete", "Spending.witchTitle", "Spending.witchHint", "Npc/witch", dieTemplate,
                   "Spending.delete", &MovingDice::RealyWitchLevelUp, &MovingDice::CloseWitchLevelUp);
  wiring.Set(controller, "windowWitchUpgrade", controller.windowWitchUpgrade, &witch.window.gameObject());
  wiring.Set(controller, "deleteNameWitch", controller.deleteNameWitch, &witch.name);
  wiring.Set(controller, "updateValueWitch", controller.updateValueWitch, &witch.value);
  wiring.Set(controller, "deleteImageWitch", controller.deleteImageWitch, &witch.picture);
}

void BuildCollectionWindow(RunScene& run) {
  MovingDice& controller = run.controller;
  UiWindow& collection = TitledWindow(run, "Collection", {1500, 860}, "Spending.collectionTitle");
  SceneObject& panel = *collection.panel;
  // Every kind of die with its picture and plain name: what the dice of a run can be.
  const Layout grid = Grid(At(Anchor::TopLeft, {60, 120}, {224, 118}), {16, 12}, 6);
  // Six columns of 224 with gaps of 16 end at 60 + 1424 = 1484 of 1500. Rows are 130 apart: a
  // fifth ends at 758, a sixth would end at 888, past the window's 860, so 30 kinds fit.
  const std::vector<std::string>& names = DiePlainNameKeys();
  // One index reads the type names, the name keys and the grid, so the key list needs an entry for
  // each kind, in the order of kDiceTypeNames.
  for (int kind = 0; kind < kDiceTypeCount; ++kind) {
    Image& entry = AddPanel(panel, std::string(kDiceTypeNames[kind]), grid[kind], kInset);
    entry.raycastTarget = false;
    // The type name is also part of the sprite's path, so renaming a kind means renaming its
    // picture.
    AddIcon(entry, "Picture", At(Anchor::Top, {0, 8}, {60, 60}), "Dice/" + std::string(kDiceTypeNames[kind]),
            kParchment);
    AddTranslatedLabel(entry, "Name", At(Anchor::Bottom, {0, -6}, {212, 40}), names[kind],
                       Plain(20).Fit(TextOverflow::Shrink, 12));
  }
  CornerCloseButton(panel).onClick.AddListener(controller, &MovingDice::CloseCollection);
  run.wiring.Set(controller, "windowCollection", controller.windowCollection, &collection.gameObject());
}

}  // namespace spending_windows
