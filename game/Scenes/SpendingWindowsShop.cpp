// The reward window, the relic offer window and the shop.
#include <string>
#include <vector>

#include "Scenes/ShownRow.h"
#include "Scenes/SpendingWindowsLook.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/PriceData.h"
#include "Scripts/Skill.h"

using namespace engine;
using namespace engine::ui;

namespace spending_windows {

namespace {

// Both windows lay their dice out with this cell. DieCell's offsets are fixed for the height of
// 250: the die takes 18 to 122, the stars 126 to 146, the name 150 to 202 and the price's backing
// 206 to 242, so a lower cell would push the price into the name. Widths follow the box.
constexpr Vector2 kDieCell{200, 250};

// The parts of one cell that the controller is wired to. The build functions split it into one
// list per field, and the same index in each list means the same die.
struct DieOffer {
  Ref<Dice> die;
  Ref<Text> name;
  Ref<SceneObject> stars;
  Ref<Text> price;
};

// A die for sale: the cell is the button; its holder carries the die, its name and its stars; then the
// coin and the price; last the sold mark.
DieOffer DieCell(MovingDice& controller, UiParent parent, const std::string& name, const Box& box,
                 const PrefabHandle& dieTemplate, int price) {
  Button& cell = AddPlainButton(parent, name, box, ButtonFace(kInset));
  SceneObject& holder = AddBox(cell, "Holder", Fill());
  Dice& die = DieView(holder, dieTemplate, At(Anchor::Top, {0, 18}, {104, 104}));
  // The text is left empty here. The label spans the cell less 16, so 184 for a width of 200, and
  // a longer name shrinks to fit.
  Text& dieName = AddValueLabel(holder, "Name", At(Anchor::Top, {0, 150}, {box.size.x - 16, 52}), "",
                                Plain(22).Fit(TextOverflow::Shrink, 12));
  SceneObject& stars = StarRow(holder, At(Anchor::Top, {0, 126}, {100, 20}));
  AddIcon(cell, "PriceBack", At(Anchor::Bottom, {0, -8}, {box.size.x - 40, 36}), "", {0, 0, 0, 0.35f});
  Text& priceLabel = PriceTag(cell, At(Anchor::Bottom, {0, -10}, {110, 32}), price);
  Image& sold = AddIcon(cell, "Sold", Fill(4), "", kSoldFace);
  AddTranslatedLabel(sold, "Caption", Fill(), "Spending.sold", Title(36));
  sold.gameObject().SetActive(false);
  // The die is bound to the listener, so one handler serves the cells of both windows and learns
  // from its argument which die was clicked.
  cell.onClick.AddListener(controller, &MovingDice::BuyNewDice, &die);
  // The order must match DieOffer's fields: name and price have the same type, so swapping them
  // would still compile and would wire the labels the wrong way round.
  return {&die, &dieName, &stars, &priceLabel};
}

}  // namespace

// Builds two windows and hands their parts to the controller. Die prices are passed as plain ints
// while building, so the controller must already hold its prices; a later change has to go through
// the wired labels.
void BuildRewardWindows(RunScene& run, const PrefabHandle& dieTemplate) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;
  // The loaded settings decide how many cells each row gets; a count of zero skips the loop and
  // wires empty lists.
  const SpendingSettings settings = PriceData::Load(PriceData::Path());

  // --- the reward window: dice for sale, the full heal, the upgrade, the way on ---
  UiWindow& reward = TitledWindow(run, "Reward", kWindowSize, "Spending.rewardTitle");
  SceneObject& panel = *reward.panel;
  AddTranslatedLabel(panel, "Hint", At(Anchor::Top, {0, 104}, {900, 40}), "Spending.rewardHint",
                     Plain(26, kDim));
  std::vector<Ref<Dice>> dice;
  std::vector<Ref<Text>> names;
  std::vector<Ref<SceneObject>> stars;
  std::vector<Ref<Text>> prices;
  // The row runs from 160 to 410, which leaves 34 above the services box at 444.
  const Layout row = CenteredRow(At(Anchor::Top, {0, 160}, kDieCell), 30, settings.rewardDice);
  for (int i = 0; i < settings.rewardDice; ++i) {
    DieOffer offer = DieCell(controller, panel, "Die " + std::to_string(i), row[i], dieTemplate,
                             controller.cellRewardDice);
    dice.push_back(offer.die);
    names.push_back(offer.name);
    stars.push_back(offer.stars);
    prices.push_back(offer.price);
  }
  // The text repeats the member's name, here and in the other calls, so a rename has to touch
  // both.
  wiring.Set(controller, "rewardDices", controller.rewardDices, dice);
  wiring.Set(controller, "rewardDicesName", controller.rewardDicesName, names);
  wiring.Set(controller, "rewardDicesStars", controller.rewardDicesStars, stars);
  wiring.Set(controller, "cellRewardDiceTxt", controller.cellRewardDiceTxt, prices);

  // The heal and the upgrade side by side under the dice, each with its price.
  SceneObject& services = AddBox(panel, "Services", At(Anchor::Top, {0, 444}, {860, 120}));
  // Two places of 400 in a box of 860 leave 60 between them. In each, the button takes the top 72
  // and the price the bottom 36, with 12 free between.
  SceneObject& healPlace = AddBox(services, "Heal", At(Anchor::Left, {0, 0}, {400, 120}));
  Button& heal = AddButton(healPlace, "Button", At(Anchor::Top, {0, 0}, {400, 72}), ButtonFace(kInset),
                           controller, &MovingDice::RestoreHp);
  AddIcon(heal, "Icon", At(Anchor::Left, {14, 0}, {48, 48}), "Resources/life", kHearts);
  AddTranslatedLabel(heal, "Caption", At(Anchor::Left, {70, 0}, {310, 60}), "Spending.fullHeal",
                     Plain(30).Aligned(TextAnchor::MiddleLeft).SingleLine());
  // The heal and its price show and hide together.
  wiring.Set(controller, "btnRestoreHp", controller.btnRestoreHp, &healPlace);
  wiring.Set(controller, "cellRewardRestoreHpTxt", controller.cellRewardRestoreHpTxt,
             &PriceTag(healPlace, At(Anchor::Bottom, {0, 0}, {110, 36}), controller.cellRewardRestoreHP));

  // Unlike the heal, this place is not handed to the controller, just its price label.
  SceneObject& upgradePlace = AddBox(services, "Upgrade", At(Anchor::Right, {0, 0}, {400, 120}));
  Button& upgrade = AddButton(upgradePlace, "Button", At(Anchor::Top, {0, 0}, {400, 72}), ButtonFace(kInset),
                              controller, &MovingDice::OpenAllDice);
  AddIcon(upgrade, "Icon", At(Anchor::Left, {14, 0}, {48, 48}), "UI/upgrade", kGold);
  AddTranslatedLabel(upgrade, "Caption", At(Anchor::Left, {70, 0}, {310, 60}), "Spending.upgradeDice",
                     Plain(30).Aligned(TextAnchor::MiddleLeft).SingleLine());
  wiring.Set(controller, "cellRewardUpgradeTxt", controller.cellRewardUpgradeTxt,
             &PriceTag(upgradePlace, At(Anchor::Bottom, {0, 0}, {110, 36}), controller.cellRewardUpgrade));

  AddButton(panel, "Continue", At(Anchor::Bottom, {0, -36}, {320, 76}), ButtonFace(kConfirmFace), controller,
            &MovingDice::CloseWindowReward);
  // Find looks the button up by the name given just above and the result is dereferenced at once,
  // so the two names must stay equal.
  AddTranslatedLabel(*panel.Find("Continue"), "Caption", Fill(8), "Spending.continue",
                     Plain(32).SingleLine());
  wiring.Set(controller, "windowReward", controller.windowReward, &reward.gameObject());

  // --- the relic offer of chests and elite fights: each slot in a cell of its own ---
  UiWindow& offer = TitledWindow(run, "RelicOffer", kWindowSize, "Spending.relicOfferTitle");
  SceneObject& offerPanel = *offer.panel;
  std::vector<Ref<Skill>> slots;
  constexpr Vector2 kRelicCell{320, 420};
  constexpr float kRelicGap = 26;
  // The slot is the whole cell: an offer shorter than the cells hides its empty slots, face and all, and
  // the cells left close up in the middle.
  SceneObject& cells = AddBox(offerPanel, "Cells", At(Anchor::Top, {0, 130}, {kRelicCell.x, kRelicCell.y}));
  // From centre to centre: 320 plus the gap of 26 is 346.
  cells.AddComponent<ShownRow>().step = kRelicCell.x + kRelicGap;
  for (int i = 0; i < settings.offerRelicSlots; ++i) {
    // The cells all start at the same centred spot and rely on ShownRow to spread them.
    Button& slot = AddPlainButton(cells, "Cell " + std::to_string(i), At(Anchor::Center, {0, 0}, kRelicCell),
                                  ButtonFace(kInset));
    const Box well = At(Anchor::Top, {0, 36}, {150, 150});
    // The icon takes no pointer hits, so a click on it reaches the slot's button.
    AddIcon(slot, "Well", well, "Items/cellEmpty", kSlotFace).raycastTarget = false;
    Skill& skill = RelicView(slot, "Relic", well, 290, 130);
    slot.onClick.AddListener(controller, &MovingDice::OpenRealyRelic, &skill);
    slots.push_back(&skill);
  }
  wiring.Set(controller, "rewardRelics", controller.rewardRelics, slots);
  CaptionButton(offerPanel, "Leave", At(Anchor::Bottom, {0, -36}, {320, 76}), "Spending.leave", kCancelFace)
      .onClick.AddListener(controller, &MovingDice::CloseWindowRewardRelic);
  wiring.Set(controller, "windowRewardRelic", controller.windowRewardRelic, &offer.gameObject());
}

// Follows the pattern of the reward window: load the counts, build the cells, collect their parts
// in lists, wire the lists. It does not need BuildRewardWindows to have run, but it too reads the
// controller's prices while building.
void BuildShopWindow(RunScene& run, const PrefabHandle& dieTemplate) {
  MovingDice& controller = run.controller;
  Wiring& wiring = run.wiring;
  const SpendingSettings settings = PriceData::Load(PriceData::Path());

  UiWindow& shop = TitledWindow(run, "Shop", {1500, 820}, "Spending.shopTitle");
  SceneObject& panel = *shop.panel;
  wiring.Set(controller, "npcMerchantWagon", controller.npcMerchantWagon,
             &Figure(panel, "Wagon", "Npc/merchantWagon"));

  // Starting at 320 keeps the goods right of the upgrade place, which spans 40 to 280, and 320 +
  // 1140 leaves 40 free in the window's 1500.
  SceneObject& goods = AddBox(panel, "Goods", At(Anchor::TopLeft, {320, 110}, {1140, 620}));
  AddTranslatedLabel(goods, "DiceCaption", At(Anchor::TopLeft, {0, 0}, {400, 40}), "Spending.shopDice",
                     Title(32).Aligned(TextAnchor::MiddleLeft));
  std::vector<Ref<Dice>> dice;
  std::vector<Ref<Text>> names;
  std::vector<Ref<SceneObject>> stars;
  std::vector<Ref<Text>> prices;
  // The dice end at 46 + 250 = 296, just above the relic caption at 310.
  const Layout row = CenteredRow(At(Anchor::Top, {0, 46}, kDieCell), 24, settings.shopDice);
  for (int i = 0; i < settings.shopDice; ++i) {
    // Shop dice are built with the same price field as the reward dice.
    DieOffer offer = DieCell(controller, goods, "Die " + std::to_string(i), row[i], dieTemplate,
                             controller.cellRewardDice);
    dice.push_back(offer.die);
    names.push_back(offer.name);
    stars.push_back(offer.stars);
    prices.push_back(offer.price);
  }
  wiring.Set(controller, "shopDices", controller.shopDices, dice);
  wiring.Set(controller, "shopDicesName", controller.shopDicesName, names);
  wiring.Set(controller, "shopDicesStars", controller.shopDicesStars, stars);
  wiring.Set(controller, "cellShopDiceTxt", controller.cellShopDiceTxt, prices);

  AddTranslatedLabel(goods, "RelicsCaption", At(Anchor::TopLeft, {0, 310}, {400, 40}), "Spending.shopRelics",
                     Title(32).Aligned(TextAnchor::MiddleLeft));
  std::vector<Ref<Skill>> relics;
  std::vector<Ref<Text>> relicPrices;
  // 356 + 264 = 620 uses up the whole height of the goods box, so a taller relic cell or a lower
  // start needs a taller box.
  const Layout relicRow = CenteredRow(At(Anchor::Top, {0, 356}, {300, 264}), 24, settings.shopRelics);
  for (int i = 0; i < settings.shopRelics; ++i) {
    // The holder is the button: its slot, a rule, the price's backing, a gap, the coin and the price, and
    // last the sold mark.
    Button& holder = AddPlainButton(goods, "Relic " + std::to_string(i), relicRow[i], ButtonFace(kInset));
    Skill& skill = RelicView(holder, "Slot", At(Anchor::Top, {0, 12}, {84, 84}), 284, 64);
    AddIcon(holder, "Rule", At(Anchor::Top, {0, 0}, {300, 3}), "", kInsetEdge);
    AddIcon(holder, "PriceBack", At(Anchor::Bottom, {0, -6}, {200, 40}), "", {0, 0, 0, 0.35f});
    AddBox(holder, "Gap", At(Anchor::Bottom, {0, 0}, {1, 1}));
    // Coin and amount are placed around the cell's middle: the coin spans -56 to -24 and the
    // amount -21 to 69, both within the backing's -100 to 100.
    AddIcon(holder, "Coin", At(Anchor::Bottom, {-40, -10}, {32, 32}), "Resources/gold", kGold);
    Text& price =
        AddValueLabel(holder, "Amount", At(Anchor::Bottom, {24, -10}, {90, 32}),
                      std::to_string(controller.cellShopRelic), Plain(28).Aligned(TextAnchor::MiddleLeft));
    // As on a die cell, it comes last so that it lies over the rest, and it starts inactive.
    Image& sold = AddIcon(holder, "Sold", Fill(4), "", kSoldFace);
    AddTranslatedLabel(sold, "Caption", Fill(), "Spending.sold", Title(36));
    sold.gameObject().SetActive(false);
    holder.onClick.AddListener(controller, &MovingDice::OpenRealyRelicShop, &skill);
    relics.push_back(&skill);
    relicPrices.push_back(&price);
  }
  wiring.Set(controller, "shopRelics", controller.shopRelics, relics);
  wiring.Set(controller, "cellShopRelicTxt", controller.cellShopRelicTxt, relicPrices);

  // The deck window opens from here whatever the gold; upgrades bought there cost the upgrade price.
  SceneObject& upgradePlace = AddBox(panel, "Upgrade", At(Anchor::BottomLeft, {40, -40}, {240, 120}));
  CaptionButton(upgradePlace, "Button", At(Anchor::Top, {0, 0}, {240, 72}), "Spending.upgradeDice", kInset)
      .onClick.AddListener(controller, &MovingDice::OpenAllDice);
  PriceTag(upgradePlace, At(Anchor::Bottom, {0, 0}, {110, 36}), controller.cellRewardUpgrade);
  CornerCloseButton(panel).onClick.AddListener(controller, &MovingDice::CloseShop);
  wiring.Set(controller, "windowShop", controller.windowShop, &shop.gameObject());
}

}  // namespace spending_windows
