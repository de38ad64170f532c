/*
 * Builds the settings window with its volume sliders, language and resolution lists and store
 * button, and connects each control to a handler on a Settings component. BuildSettingsWindow
 * creates that component first, because every later step wires a reference into it or adds a
 * listener on it. Small helpers lay out the rows from shared constants, so caption and control
 * line up. The returned parts let the calling scene add what only it knows, such as further
 * objects to reset. OpenSettingsOnClick serves buttons that open the window directly, without a
 * controller.
 */
#include "Scenes/SettingsWindow.h"

#include <array>
#include <string_view>

#include "Scenes/GameLook.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Settings.h"
#include "Scripts/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiObjects.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The game's look (Scenes/GameLook.h).
using namespace look;
constexpr Color kTrack{0.06f, 0.05f, 0.08f, 1};
constexpr Color kListFace = kSlotFace;

const Vector2 kPanelSize{1100, 700};
constexpr float kRowTop = 170;
constexpr float kRowHeight = 110;
constexpr float kIconLeft = 110;
constexpr float kLabelLeft = 190;
// With the control width of 460 this ends at 1000, leaving 100 free at the right of the 1100
// panel.
constexpr float kControlLeft = 540;
const Vector2 kControlSize{460, 64};

// Each language's name in that language, in the list's order (engine::kGameLanguages).
constexpr std::array<std::string_view, 12> kLanguageNames = {
    "English", "Русский", "中文",   "Español", "Português", "Français",
    "Deutsch", "Türkçe",  "日本語", "한국어",  "Polski",    "Italiano",
};
// Catches a language added without a name here, but only the count: two swapped names would still
// compile and label the wrong language.
static_assert(kLanguageNames.size() == kGameLanguages.size());

ButtonLook WoodButton() {
  return ButtonFace(kButtonFace);
}

TextStyle RowText() {
  return TextStyle()
      .Size(40)
      .Colored(kParchment)
      .Aligned(TextAnchor::MiddleLeft)
      .SingleLine()
      .Fit(TextOverflow::Shrink, 20);
}

// Centres a box of the given height within its row, so controls of different heights share a
// middle line. Row 1 with a height of 64 starts at 170 + 110 + (110 - 64) / 2 = 303.
Box RowBox(int row, float left, Vector2 size) {
  return At(Anchor::TopLeft,
            {left, kRowTop + kRowHeight * static_cast<float>(row) + (kRowHeight - size.y) / 2}, size);
}

// A row's icon and translated name.
void RowCaption(SceneObject& content, int row, const std::string& name, const std::string& icon,
                const std::string& key) {
  // Subtracting half the icon's width makes kIconLeft the icon's centre: it spans 78 to 142, clear
  // of the label at 190.
  AddIcon(content, name + "Icon", RowBox(row, kIconLeft - 32, {64, 64}), icon, kGold).preserveAspect = true;
  // The width is 540 - 190 - 20 = 330, which keeps a gap of 20 before the control; longer
  // translations shrink, down to size 20.
  AddTranslatedLabel(content, name + "Label", RowBox(row, kLabelLeft, {kControlLeft - kLabelLeft - 20, 72}),
                     key, RowText());
}

// A horizontal slider from 0 to 1: the track takes the pointer, the gold fill grows to the value, the knob
// sits on it.
Slider& AddVolumeSlider(SceneObject& content, std::string name, int row) {
  Image& track = AddPanel(content, std::move(name), RowBox(row, kControlLeft, {kControlSize.x, 22}), kTrack);
  Slider& slider = track.gameObject().AddComponent<Slider>();
  slider.targetGraphic = &track;
  // The inset of 3 leaves a rim of the dark track visible around the gold fill.
  SceneObject& fillArea = AddBox(track, "Fill Area", Fill(3));
  Image& fill = AddIcon(fillArea, "Fill", Fill(), "", kGold);
  slider.fillRect = RectTransform::Of(fill.gameObject());
  SceneObject& handleArea = AddBox(track, "Handle Area", Fill());
  Image& handle = AddIcon(handleArea, "Handle", At(Anchor::Center, {0, 0}, {34, 34}), "", kParchment);
  RectTransform& handleRect = *RectTransform::Of(handle.gameObject());
  // The slider stretches the knob's anchors over the track's height; this much more stands out.
  handleRect.SetSizeDelta({34, 26});
  slider.handleRect = &handleRect;
  // The knob answers the pointer the way every button does.
  slider.targetGraphic = &handle;
  TintLikeButtons(slider);
  // The range is set before the caller adds its listener, so setting it up cannot reach the volume
  // handlers.
  slider.SetRange(0, 1);
  return slider;
}

// Builds a drop-down with no options and an empty caption; the caller fills the options and
// refreshes the caption.
Dropdown& AddChoiceList(SceneObject& parent, std::string name, const Box& box) {
  Image& face = AddPanel(parent, std::move(name), box, kButtonFace);
  Dropdown& list = face.gameObject().AddComponent<Dropdown>();
  list.targetGraphic = &face;
  TintLikeButtons(list);
  // In a box 460 wide the caption is 370 wide and ends at 390, while the arrow, centred 38 from
  // the right edge, starts at 404. Changing the 90 or the arrow's size can make them overlap.
  list.captionText = AddValueLabel(
      face, "Label", At(Anchor::Left, {20, 0}, {box.size.x - 90, box.size.y - 8}).WithPivot(Anchor::Left), "",
      RowText().Size(36));
  Image& arrow = AddIcon(face, "Arrow", At(Anchor::Right, {-38, 0}, {36, 36}).WithPivot(Anchor::Center),
                         "UI/arrowRight", kGold);
  // The right arrow picture is reused, turned by a quarter.
  arrow.transform().localRotationZ = -90;
  list.listColor = kListFace;
  list.itemColor = kListFace;
  list.itemTextColor = kParchment;
  list.itemFont = GameFonts().startFont;
  list.itemFontSize = 30;
  list.itemHeight = 44;
  return list;
}

}  // namespace

SettingsWindowParts BuildSettingsWindow(Canvas& canvas, Wiring& wiring, const SettingsWindowLinks& links) {
  // Settings lives on an object of its own and not inside the window, so hiding the window does
  // not deactivate it.
  Settings& settings = NewObject("Settings").AddComponent<Settings>();
  settings.storePageLink = links.storePageLink;
  // The link is a string and not an object reference, so it is registered with a test for being
  // non-empty. The lambda holds a reference to settings, which must still exist whenever the test
  // runs.
  wiring.Require(settings, "storePageLink", [&settings] { return !settings.storePageLink.empty(); });
  wiring.Set(settings, "soundManager", settings.soundManager, links.soundManager);
  wiring.Set(settings, "clickSnd", settings.clickSnd, links.clickSnd);
  wiring.Set(settings, "audioSource", settings.audioSource, links.music);

  UiWindow& window = FramedWindow(canvas, "SettingsWindow", kPanelSize);
  wiring.Set(settings, "windowSettings", settings.windowSettings, window.gameObject());
  // Everything inside the panel is in one group, switched off and on to translate it again.
  SceneObject& content = AddBox(*window.panel, "Content", Fill());
  // This one entry covers every label in the window. That is why BuildRunSettingsWindow skips
  // labels inside the window when it appends those of the other screens.
  settings.mustReset.push_back(content);

  AddTranslatedLabel(
      content, "Title", At(Anchor::Top, {0, 36}, {860, 96}), "Settings",
      TextStyle().Size(64).Colored(kGold).Outlined(3, kOutline).SingleLine().Fit(TextOverflow::Shrink, 28));
  Button& close = AddButton(content, "Close", At(Anchor::TopRight, {-28, 28}, {72, 72}),
                            PictureButton(kParchment, "UI/close"), settings, &Settings::PlayClickSound);
  // Added on top of the click sound already passed to AddButton, so one press does both.
  close.onClick.AddListener(settings, &Settings::CloseSetting);

  RowCaption(content, 0, "Music", "UI/music", "Music");
  Slider& music = AddVolumeSlider(content, "MusicSlider", 0);
  music.onValueChanged.AddListener(settings, &Settings::MusicChange);
  wiring.Set(settings, "musicSlider", settings.musicSlider, music);

  RowCaption(content, 1, "Sound", "UI/sound", "Sound");
  Slider& sound = AddVolumeSlider(content, "SoundSlider", 1);
  sound.onValueChanged.AddListener(settings, &Settings::SoundChange);
  wiring.Set(settings, "soundSlider", settings.soundSlider, sound);

  RowCaption(content, 2, "Language", "UI/language", "Language");
  Dropdown& languages = AddChoiceList(content, "Languages", RowBox(2, kControlLeft, kControlSize));
  // Options go in by the order of kLanguageNames, so the chosen index is also an index into
  // kGameLanguages.
  for (std::string_view name : kLanguageNames) languages.options.push_back({std::string(name), ""});
  // The caption was built empty, so it is refreshed once the options exist, and before the click
  // sound is attached.
  languages.RefreshShownValue();
  languages.onValueChanged.AddListener(settings, &Settings::PlayClickSound);
  wiring.Set(settings, "languages", settings.languages, languages);

  // The resolution list has a row of its own, hidden as the window sets up; nothing offers resolutions.
  SceneObject& resolutionRow = AddBox(content, "Resolution", Fill());
  RowCaption(resolutionRow, 3, "Resolution", "UI/settings", "Settings.resolution");
  Dropdown& resolutions = AddChoiceList(resolutionRow, "Resolutions", RowBox(3, kControlLeft, kControlSize));
  resolutions.onValueChanged.AddListener(settings, &Settings::ApplyResolution);
  wiring.Set(settings, "resolutionList", settings.resolutionList, resolutions);

  Button& store =
      AddButton(content, "StorePage", At(Anchor::Bottom, {0, -48}, {560, 84}).WithPivot(Anchor::Bottom),
                WoodButton(), settings, &Settings::AddToWishlist);
  AddIcon(store, "Icon", At(Anchor::Left, {28, 0}, {48, 48}).WithPivot(Anchor::Left), "UI/store", kGold)
      .preserveAspect = true;
  // The label spans 100 to 530 of the button's 560, starting 24 after the icon, which ends at 76.
  AddTranslatedLabel(store, "Label", At(Anchor::Left, {100, 0}, {430, 84}).WithPivot(Anchor::Left),
                     "Settings.storePage", RowText().Size(36));

  // The caller goes on using these objects: the run scene adds the hand evaluator, ambient sounds
  // and more labels through the returned settings.
  return {settings, window, close, store};
}

// Each call adds both listeners, so call it once per button.
void OpenSettingsOnClick(Button& button, Settings& settings) {
  button.onClick.AddListener(settings, &Settings::PlayClickSound);
  button.onClick.AddListener(settings, &Settings::OpenSetting);
}
