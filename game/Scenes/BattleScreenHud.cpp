// The hero's panel (life bar, armour, statuses, the round's armour and heal, the sub-class), the potion
// slots and the bag of dice not in the hand.
#include <array>
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/EdgeShade.h"
#include "Scripts/Dice.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/UseItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiObjects.h"

using engine::Ref;
using engine::SceneObject;
using namespace engine::ui;

namespace battle_screen {

namespace {

// The hero's centre line on the screen. The life bar reaches 150 to both sides of it, from 271 to
// 571, and the round's two numbers stand left and right of it.
constexpr float kHeroX = 421;
constexpr float kBarTop = 500;
constexpr int kPotionSlots = 3;
// The number of die views built, not a limit on the dice owned. It also sets the height of the
// scrolled content, so a change here carries through BuildBag.
constexpr int kBagViews = 24;
constexpr int kBagColumns = 6;
constexpr Vector2 kBagDie{56, 56};

// The order has to match the icons and values arrays in BuildHeroPanel, which are read with the
// same index. A name serves both as the object's name and as the end of its picture's path, as in
// Status/poison.
constexpr const char* kStatusNames[] = {"poison", "cold", "curse", "shield", "fire", "light", "weak"};

// The potions' names and descriptions (Combat.csv), by kind from 1.
constexpr std::array<const char*, 12> kPotionNames = {
    "Poison potion", "Frost potion",     "Curse potion",     "Shield potion",
    "Health potion", "Cleansing potion", "Recharge potion",  "Mana potion",
    "Morale potion", "Fire potion",      "Lightning potion", "Weakness potion"};
// Paired with the names by position: the fifth name, Health potion, goes with Heals 4 life. A new
// kind needs an entry in both arrays and a larger size in both; an entry left out would still
// compile and be a null pointer.
constexpr std::array<const char*, 12> kPotionDescriptions = {
    "Puts 3 poison on every enemy",
    "Freezes every enemy for 1 turn",
    "Puts 3 curse on every enemy",
    "The next hit on you does nothing",
    "Heals 4 life",
    "Removes poison, frost, curse, fire, lightning and weakness from you",
    "Rerolls your hand of dice",
    "A strange mana potion whose power is still unknown",
    "A strange morale potion whose power is still unknown",
    "Puts 3 fire on every enemy",
    "Puts 3 lightning on every enemy",
    "Puts 3 weakness on every enemy"};

// Shows the tip while the pointer is over the target. The listeners run long after this call, so
// they hold a Ref and test it first; an empty one makes the event do nothing.
void ToggleOnHover(SceneObject& target, SceneObject& tip) {
  auto& hover = target.AddComponent<EventTrigger>();
  hover.On(PointerEventType::Enter).AddListener([tip = Ref<SceneObject>(&tip)](const PointerEventData&) {
    if (tip) tip->SetActive(true);
  });
  hover.On(PointerEventType::Exit).AddListener([tip = Ref<SceneObject>(&tip)](const PointerEventData&) {
    if (tip) tip->SetActive(false);
  });
}

}  // namespace

void BuildHeroPanel(RunScene& run, SceneObject& screen) {
  Hero& hero = run.hero;
  engine::Wiring& wiring = run.wiring;
  SceneObject& panel = AddBox(screen, "HeroPanel", At(Anchor::TopLeft, {kHeroX - 150, kBarTop}, {300, 30}));

  SceneObject& life = AddBox(panel, "Life", engine::ui::Fill());
  const Bar bar = AddBar(life, "Bar", engine::ui::Fill(),
                         BarLook().Colors({0, 0, 0, 0.7f}, {1, 0.85f, 0.4f, 1}, {0.85f, 0.15f, 0.15f, 1}));
  Image& lifeIcon = AddIcon(life, "Icon", At(Anchor::Left, {-30, 0}, {40, 40}), "Resources/life", kHearts);
  Text& lifeValue = AddValueLabel(life, "Value", engine::ui::Fill(), "", Plain(22));
  // The bar's two layers go to separate fields, so the hero can move them independently.
  wiring.Set(hero, "lifeSlider", hero.lifeSlider, &bar.front);
  wiring.Set(hero, "lifeSliderBack", hero.lifeSliderBack, &bar.back);
  wiring.Set(hero, "lifeImg", hero.lifeImg, &lifeIcon.gameObject());
  wiring.Set(hero, "allLifeTxt", hero.allLifeTxt, &lifeValue);
  // The group holding bar, icon and value is wired too, so the life display can be switched as a
  // whole.
  wiring.Set(hero, "lifeObj", hero.lifeObj, &life);

  // Covers -96 to -44 from the bar's left end, which leaves 14 free before the life icon at -30.
  SceneObject& armour = AddBox(panel, "Armour", At(Anchor::Left, {-96, 0}, {52, 52}));
  Image& shield = AddIcon(armour, "Icon", engine::ui::Fill(), "Resources/armour", kArmour);
  Text& armourValue =
      AddValueLabel(armour, "Value", engine::ui::Fill(), "0", Title(24).Colored({0.1f, 0.1f, 0.15f, 1}));
  armour.SetActive(false);
  wiring.Set(hero, "armorObj", hero.armorObj, &armour);
  wiring.Set(hero, "shieldImg", hero.shieldImg, &shield.gameObject());
  wiring.Set(hero, "allArmorTxt", hero.allArmorTxt, &armourValue);
  // The negative inset makes the glow 3 larger than the panel on every side, 306 by 36. It is a
  // child of the panel, not of the armour box, so it is shown and hidden separately.
  Image& armourGlow = AddIcon(panel, "ArmourGlow", engine::ui::Fill(-3), "", {0.7f, 0.8f, 1, 0.35f});
  armourGlow.gameObject().SetActive(false);
  wiring.Set(hero, "armorObj2", hero.armorObj2, &armourGlow.gameObject());
  Text& spikes = AddValueLabel(panel, "Spikes", At(Anchor::Right, {36, 0}, {40, 30}), "", Plain(20));
  wiring.Set(hero, "allSpikesTxt", hero.allSpikesTxt, &spikes);

  // The left pivot on the right anchor starts the row 16 past the bar and lets it grow to the
  // right. One status takes 28 + 4 = 32, hence 7 * 32.
  SceneObject& statuses =
      AddBox(panel, "Statuses", At(Anchor::Right, {16, 0}, {7 * 32, 30}).WithPivot(Anchor::Left));
  // Addresses of the hero's own fields, so the loop can fill them by index. Both arrays follow
  // kStatusNames: index 5 is light in all three.
  Ref<Image>* icons[] = {&hero.statusPoison, &hero.statusCold,  &hero.statusCurse, &hero.statusShield,
                         &hero.statusFire,   &hero.statusLight, &hero.statusWeak};
  Ref<Text>* values[] = {&hero.statusPoisonTxt, &hero.statusColdTxt, &hero.statusCurseTxt,
                         &hero.statusShieldTxt, &hero.statusFireTxt, &hero.statusLightTxt,
                         &hero.statusWeakTxt};
  const Layout row = Row(At(Anchor::Left, {0, 0}, {28, 28}), 4);
  for (int i = 0; i < 7; ++i) {
    Image& icon = AddIcon(statuses, kStatusNames[i], row[i], std::string("Status/") + kStatusNames[i]);
    *values[i] =
        &AddValueLabel(icon, "Value", At(Anchor::BottomRight, {8, 10}, {32, 30}), "", Plain(kTypeSmall));
    // The value is the icon's child, so it disappears and returns with it.
    icon.gameObject().SetActive(false);
    *icons[i] = &icon;
  }

  // The round's armour and heal over the hero's head.
  wiring.Set(hero, "roundShieldTxt", hero.roundShieldTxt,
             &AddValueLabel(screen, "HeroRoundArmour", At(Anchor::TopLeft, {kHeroX - 110, 230}, {100, 50}),
                            "", Title(40).Colored(kArmour)));
  // Runs from 431 to 531 while the armour number runs from 311 to 411, which puts both 10 away
  // from the hero's centre line.
  wiring.Set(hero, "roundHealTxt", hero.roundHealTxt,
             &AddValueLabel(screen, "HeroRoundHeal", At(Anchor::TopLeft, {kHeroX + 10, 230}, {100, 50}), "",
                            Title(40).Colored(kHeal)));

  MovingDice& controller = run.controller;
  // Name and description belong to the controller, unlike the life and status parts above, which
  // belong to the hero.
  SceneObject& info = AddBox(screen, "HeroInfo", At(Anchor::TopLeft, {24, 736}, {440, 200}));
  wiring.Set(controller, "nameTxt", controller.nameTxt,
             &AddValueLabel(info, "Name", At(Anchor::TopLeft, {0, 0}, {440, 44}), "",
                            Title(32).Aligned(TextAnchor::MiddleLeft)));
  wiring.Set(controller, "discriptionTxt", controller.discriptionTxt,
             &AddValueLabel(info, "Description", At(Anchor::TopLeft, {0, 48}, {440, 150}), "",
                            Plain(21, kDim).Aligned(TextAnchor::UpperLeft)));

  // The hero's attack fades the vignette in: the screen's edges darken, the middle stays clear.
  Image& vignette = AddIcon(screen, "Vignette", engine::ui::Fill(), "", {1, 1, 1, 0});
  // Switches off the Image component alone. The object has to stay active, because EdgeShade and
  // the bands under it live on it.
  vignette.SetEnabled(false);
  EdgeShade& edges = vignette.gameObject().AddComponent<EdgeShade>();
  edges.source = &vignette;
  // Four bands of falling depth overlap at every edge and make a stepped fade. At full source
  // alpha the outer 40 units lie under four layers of 0.12, about 1 - 0.88^4 = 40% cover; 150
  // units in, just the two deepest remain, about 23%. Corners get the bands of both edges.
  for (float depth : {280.0f, 180.0f, 100.0f, 40.0f}) {
    const Box bands[] = {At(Anchor::Top, {0, 0}, {1920, depth}), At(Anchor::Bottom, {0, 0}, {1920, depth}),
                         At(Anchor::Left, {0, 0}, {depth, 1080}), At(Anchor::Right, {0, 0}, {depth, 1080})};
    for (const Box& band : bands) {
      // Starts transparent and is coloured by EdgeShade::Update. Band and weight are added
      // together because Update pairs them by index and takes 1 for a missing weight.
      edges.bands.emplace_back(&AddIcon(vignette, "Band", band, "", {0, 0, 0, 0}));
      edges.weights.push_back(0.12f);
    }
  }
  wiring.Set(hero, "vignette", hero.vignette, &vignette);
}

void BuildPotions(RunScene& run, SceneObject& screen) {
  Hero& hero = run.hero;
  SceneObject& potions = AddBox(screen, "Potions", At(Anchor::TopLeft, {24, 616}, {440, 100}));
  // Slots start every 88 + 14 = 102 units: 0, 102 and 204.
  const Layout row = Row(At(Anchor::Left, {0, 0}, {88, 88}), 14);
  std::vector<Ref<UseItem>> slots;
  for (int i = 0; i < kPotionSlots; ++i) {
    Button& face = AddPlainButton(potions, "Potion " + std::to_string(i), row[i], ButtonFace(kSlotFace));
    UseItem& slot = face.gameObject().AddComponent<UseItem>();
    face.onClick.AddListener(slot, &UseItem::StartUseItem);
    // Counts from 0 and equals the slot's index in the hero's allItems, since the slots are added
    // in the same order.
    slot.position = i;
    slot.movingDices = &run.controller;
    slot.hero = &hero;
    slot.curSprite = &AddIcon(face, "Icon", At(Anchor::Center, {0, 0}, {64, 64}), "Items/cellEmpty");
    // The bottom pivot on the top anchor puts the tip above the slot with a gap of 10.
    SceneObject& tip = AddBox(face, "Tip", At(Anchor::Top, {0, -10}, {360, 120}).WithPivot(Anchor::Bottom));
    AddPanel(tip, "Back", engine::ui::Fill(), kNightPanel).raycastTarget = false;
    slot.nameObjTxt = &AddValueLabel(tip, "Name", At(Anchor::Top, {0, 6}, {340, 36}), "", Title(26));
    slot.infoObjTxt = &AddValueLabel(tip, "Description", At(Anchor::Top, {0, 44}, {340, 70}), "", Plain(19));
    tip.SetActive(false);
    slot.infoObj = &tip;
    ToggleOnHover(face.gameObject(), tip);
    // Every slot gets the full tables, so its texts do not depend on which potion it holds. Kind 1
    // goes in first, at index 0. The names' size bounds the loop for both arrays.
    for (size_t k = 0; k < kPotionNames.size(); ++k) {
      slot.nameItems.emplace_back(kPotionNames[k]);
      slot.discriptionItems.emplace_back(kPotionDescriptions[k]);
    }
    slots.emplace_back(&slot);
  }
  run.wiring.Set(hero, "allItems", hero.allItems, slots);
}

void BuildBag(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  SceneObject& bag = AddBox(screen, "Bag", At(Anchor::TopLeft, {1476, 616}, {420, 250}));
  AddPanel(bag, "Back", engine::ui::Fill(), kInset).raycastTarget = false;
  AddIcon(bag, "Icon", At(Anchor::TopLeft, {10, 6}, {36, 36}), "Resources/bag", kGold);
  AddTranslatedLabel(bag, "Title", At(Anchor::TopLeft, {52, 4}, {200, 40}), "Bag",
                     Title(28).Aligned(TextAnchor::MiddleLeft));
  AddButton(bag, "Previous", At(Anchor::TopRight, {-60, 6}, {40, 36}), ButtonFace(), controller,
            &MovingDice::PreviousBagPage);
  AddButton(bag, "Next", At(Anchor::TopRight, {-12, 6}, {40, 36}), ButtonFace(), controller,
            &MovingDice::NextBagPage);
  // Finds the buttons by the names given to AddButton just above. The strings must stay the same,
  // as the result is dereferenced directly.
  AddIcon(*bag.Find("Previous"), "Icon", engine::ui::Fill(6), "UI/arrowLeft", kParchment);
  AddIcon(*bag.Find("Next"), "Icon", engine::ui::Fill(6), "UI/arrowRight", kParchment);

  // At most kBagViews dice show at once; the view scrolls over them and the arrows page through the rest.
  Image& viewport = AddPanel(bag, "View", At(Anchor::TopLeft, {10, 50}, {400, 190}), {0, 0, 0, 0.25f});
  // Clips the dice to the view, since the content is taller than it.
  viewport.gameObject().AddComponent<Mask>();
  auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // Division rounded up, so a part-filled last row still counts: 24 views give 29 / 6 = 4 rows, 25
  // would give 5.
  const int rows = (kBagViews + kBagColumns - 1) / kBagColumns;
  // 64 is a die's 56 plus the row gap of 8, and the extra 8 is the margin at the top. Four rows
  // make 264 against a view of 190, so 74 can be scrolled. A new die size or gap has to be carried
  // over here.
  SceneObject& content = AddBox(viewport, "Content", At(Anchor::Top, {0, 0}, {400, rows * 64.0f + 8}));
  scroll.content = RectTransform::Of(content);
  scroll.viewport = RectTransform::Of(viewport.gameObject());
  const engine::PrefabHandle dieView = DieViewTemplate(BattleDieSettings(kBagDie));
  // Columns are 56 + 10 = 66 apart and rows 64. Six columns end at 8 + 6 * 56 + 5 * 10 = 394,
  // inside the content's 400.
  const Layout grid = Grid(At(Anchor::TopLeft, {8, 8}, kBagDie), {10, 8}, kBagColumns);
  std::vector<Ref<Dice>> views;
  for (int i = 0; i < kBagViews; ++i) {
    SceneObject& die = NewUiObject("Die " + std::to_string(i), &content.transform());
    dieView->build(die);
    TintDieIcon(die);
    Place(die, grid[i]);
    // The die's image does not take the pointer, which leaves it to the scroll view behind.
    die.GetComponent<Image>()->raycastTarget = false;
    // Views wait hidden; an unused one leaves its grid place empty, as the places are fixed.
    die.SetActive(false);
    views.emplace_back(die.GetComponent<Dice>());
  }
  run.wiring.Set(controller, "allDiceBag", controller.allDiceBag, views);
}

}  // namespace battle_screen
