// A little shop screen built on the builder layer, the way the game's screen builders are written: the
// outline of the screen first, positions from a few boxes and layouts, the references recorded as they are
// set, and every button bound to an operation of the screen's controller.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/TestPlayer.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/SceneLoadError.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Controller of the screen. An offer button calls ChooseOffer, which opens the window, and the
// window's buttons end in Confirm or Cancel. It finds no objects itself: BuildShop has to set the
// three references before a button is used.
class Shop : public Behaviour<Shop> {
 public:
  static constexpr int kOffers = 3;

  Ref<Text> goldLabel;
  Ref<UiWindow> confirmWindow;
  Ref<Text> confirmName;
  std::vector<int> bought;
  // Index of the last offer picked, -1 before the first. Cancel leaves it as it is, so only bought
  // tells what was really purchased.
  int chosen = -1;

  // The offer is stored and its name written before the window opens, so the window does not show
  // the previous choice.
  void ChooseOffer(int offer) {
    chosen = offer;
    confirmName->text = "Offer " + std::to_string(offer);
    confirmWindow->Open();
  }
  void Confirm() {
    bought.push_back(chosen);
    confirmWindow->Close();
  }
  void Cancel() { confirmWindow->Close(); }
};

struct Looks {
  Color bar{0.1f, 0.08f, 0.12f, 1};
  TextStyle number = TextStyle().Size(44).Aligned(TextAnchor::MiddleLeft);
  TextStyle title = TextStyle().Size(56);
  ButtonLook offer = ButtonLook().Face(Color(0.3f, 0.25f, 0.2f));
  ButtonLook action = ButtonLook().Face(Color(0.35f, 0.2f, 0.15f));
  WindowLook confirm;
};

// With leaveNameUnset the label is still built but its reference is recorded as null, which is the
// one difference the failing load depends on.
void BuildShop(Scene& scene, bool leaveNameUnset) {
  const Looks looks;
  Wiring& wiring = scene.wiring();
  Canvas& canvas = AddCanvas("Canvas");
  Shop& shop = NewObject("Shop").AddComponent<Shop>();  // the controller's root is never hidden

  Image& top = AddPanel(canvas, "TopBar", At(Anchor::Top, {0, 0}, {1920, 90}), looks.bar);
  // Set takes the field's name along with the field, so a failed load can say which reference is
  // missing.
  wiring.Set(shop, "goldLabel", shop.goldLabel,
             AddLabel(top, "Gold", At(Anchor::Left, {40, 0}, {200, 60}), "57", looks.number));

  // Boxes 160 wide with a gap of 40 step by 200, so the three offers are centred at -200, 0 and
  // 200.
  const Layout offers = CenteredRow(At(Anchor::Center, {0, 0}, {160, 160}), 40, Shop::kOffers);
  for (int i = 0; i < Shop::kOffers; ++i) {
    // The loop index is bound to the button and arrives as ChooseOffer's argument.
    AddButton(canvas, "Offer" + std::to_string(i), offers[i], looks.offer, shop, &Shop::ChooseOffer, i);
  }

  UiWindow& confirm = AddWindow(canvas, "Confirm", At(Anchor::Center, {0, 0}, {700, 360}), looks.confirm);
  // The parts go into the window's panel, hence paths such as Canvas/Confirm/Panel/Buy. The text
  // starts empty because ChooseOffer fills it in.
  Text& name = AddLabel(*confirm.panel, "Name", At(Anchor::Top, {0, 40}, {600, 70}), "", looks.title);
  AddButton(*confirm.panel, "Buy", At(Anchor::BottomLeft, {60, -40}, {260, 90}), looks.action, shop,
            &Shop::Confirm);
  AddButton(*confirm.panel, "Cancel", At(Anchor::BottomRight, {-60, -40}, {260, 90}), looks.action, shop,
            &Shop::Cancel);
  wiring.Set(shop, "confirmWindow", shop.confirmWindow, confirm);
  wiring.Set(shop, "confirmName", shop.confirmName, leaveNameUnset ? nullptr : &name);
}

TEST(UiBuilderExampleTest, AScreenBuiltFromTheHelpersIsPlayedByPointer) {
  TestWorld test(TestWorldOptions::Flow());
  TestPlayer player(test);
  test.world().RegisterScene(0, "Shop", [](Scene& scene) { BuildShop(scene, false); });
  test.LoadScene(0);
  test.Frame();
  Shop& shop = *test.Get("Shop").GetComponent<Shop>();
  EXPECT_EQ(shop.goldLabel->text, "57");

  player.Click("Canvas/Offer2");
  EXPECT_EQ(shop.confirmName->text, "Offer 2");
  test.Seconds(0.3);
  // The window spans 350 to each side of the centre, and this offer only -280 to -120, so it lies
  // wholly behind it.
  EXPECT_THROW(player.Click("Canvas/Offer0"), std::runtime_error);  // the window is in the way
  player.Click("Canvas/Confirm/Panel/Buy");
  test.Seconds(0.3);
  player.Click("Canvas/Offer0");
  test.Seconds(0.3);
  player.Click("Canvas/Confirm/Panel/Cancel");
  test.Seconds(0.3);
  // Offer 0 was chosen too but cancelled, so only the confirmed offer 2 is listed.
  EXPECT_EQ(shop.bought, (std::vector<int>{2}));
  EXPECT_FALSE(test.Get("Canvas/Confirm").activeSelf());
}

TEST(UiBuilderExampleTest, AReferenceTheBuilderLeftUnsetFailsTheLoadByName) {
  TestWorld test;
  test.world().RegisterScene(0, "Shop", [](Scene& scene) { BuildShop(scene, true); });
  try {
    test.LoadScene(0);
    // Reached only if LoadScene returns, so a load that wrongly succeeds fails the test too.
    FAIL() << "the shop loaded";
  } catch (const SceneLoadError& error) {
    // The message gives the object's name, the component type in brackets and the field name
    // passed to Set.
    EXPECT_NE(std::string(error.what()).find("Shop (Shop): \"confirmName\" is not set"), std::string::npos)
        << error.what();
  }
}

}  // namespace
