/*
 * Builds the main menu in code. BuildMenuScene loads the menu data, creates the save store, the
 * backdrop, the sounds and the SelectHero component, then fills one canvas with the heading, two
 * groups of buttons, the hero selection, the settings window and the loading cover. The helpers
 * above it each make a piece and return a reference, and the wiring stores those references in the
 * fields of SelectHero. SelectHero has to exist before the buttons, because nearly all of them are
 * bound to it as they are made. Objects that wait for a later moment are built at once, but
 * disabled, inactive or placed off to the side.
 */
#include "Scenes/MenuScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Scenes/FrontEffects.h"
#include "Scenes/GameLook.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SettingsWindow.h"
#include "Scenes/StackedColumn.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/SaveStoreManager.h"
#include "Scripts/MenuData.h"
#include "Scripts/MenuMusic.h"
#include "Scripts/MoveBackgroundRoll.h"
#include "Scripts/SelectHero.h"
#include "Scripts/Settings.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/platform/Resources.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The game's look (Scenes/GameLook.h).
using namespace look;
// Runs parallel to kSuits: BuildHeading reads both with the same index, so reordering one means
// reordering the other. The names in kSuits also complete the sprite paths, as in "Cards/Hearts".
const Color kSuitColors[] = {kHearts, kDiamonds, kSpades, kClubs};
const char* const kSuits[] = {"Hearts", "Diamonds", "Spades", "Clubs"};

// Row layout, group height and the StackedColumn step are all derived from this size and the gap
// below, so a change here moves them together.
const Vector2 kButtonSize{560, 76};
constexpr float kButtonGap = 16;
// Between the run buttons and the others.
constexpr float kGroupGap = 48;
// How far the hero selection waits to the right, and the runs' buttons leave to the left.
constexpr float kSlide = 2200;

ButtonLook MenuButtonLook() {
  return ButtonFace(kButtonFace);
}

// Labels stay on one line and shrink when a translation is too long, so a long language cannot
// wrap out of a 76 pixel button.
TextStyle ButtonText() {
  return TextStyle()
      .Size(38)
      .Colored(kParchment)
      .Aligned(TextAnchor::MiddleLeft)
      .SingleLine()
      .Fit(TextOverflow::Shrink, 20);
}

// A button of the column: its icon at the left, its label beside it.
Button& DressButton(Button& button, const std::string& icon, const std::string& key) {
  // The label's width follows from the button's own, so one helper serves both sizes in use: 560
  // wide gives a label of 430, and the 400 wide start button gives 270. Each keeps 30 pixels free
  // at the right edge.
  const Vector2 size = RectTransform::Of(button.gameObject())->sizeDelta();
  AddIcon(button, "Icon", At(Anchor::Left, {28, 0}, {48, 48}).WithPivot(Anchor::Left), icon, kGold)
      .preserveAspect = true;
  // The name "Label" is part of a contract: BuildMenuScene looks this child up by that name to
  // have it translated again, and uses the result without checking it. The label starts at 100
  // because the icon covers 28 to 76.
  AddTranslatedLabel(button, "Label",
                     At(Anchor::Left, {100, 0}, {size.x - 130, size.y}).WithPivot(Anchor::Left), key,
                     ButtonText());
  return button;
}

// Row `row` of a column of menu buttons.
Box ColumnRow(int row) {
  // The layout is made afresh on each call and holds no state, so rows can be asked for in any
  // order. Row tops lie 92 pixels apart (76 + 16): row 2 begins 184 below the top of its group.
  return Column(At(Anchor::Top, {0, 0}, kButtonSize).WithPivot(Anchor::Top), kButtonGap)[row];
}

// A group of three buttons in a column, hanging `top` pixels below the top of the screen.
SceneObject& ButtonGroup(Canvas& canvas, const std::string& name, float top) {
  // Three buttons and the two gaps between them: 3 * 76 + 2 * 16 = 260 pixels high.
  const Vector2 size{kButtonSize.x, 3 * kButtonSize.y + 2 * kButtonGap};
  return AddBox(canvas, name, At(Anchor::Top, {0, top}, size).WithPivot(Anchor::Top));
}

// `operation` is a member function of SelectHero that AddButton ties to `menu`. The settings
// button does not come through here, since its click goes to the settings window instead.
template <typename Operation>
Button& MenuButton(UiParent parent, const std::string& name, int row, const std::string& icon,
                   const std::string& key, SelectHero& menu, Operation operation) {
  return DressButton(AddButton(parent, name, ColumnRow(row), MenuButtonLook(), menu, operation), icon, key);
}

// The names asked for in this file are the three in kMenuClips, so a call with a new name needs an
// entry there as well.
AudioClipPtr Clip(std::string_view name) {
  return AudioClipLibrary::Of(World::Current()).Load(name);
}

// Key times are fractions of `length`, not seconds. Positions are offsets from where the object
// was laid out: the hero selection is placed 2200 to the right and its "Show" ends at -2200, which
// brings it to the centre. The alpha track uses only the x of its vectors.
AnimatorState Slide(std::string name, Vector3 from, Vector3 to, float fromAlpha, float toAlpha,
                    float length) {
  return AnimatorState{
      std::move(name), length,
      AnimationClip{
          {ClipTrack{"", ClipChannel::Position, {{0, from}, {1, to}}, Ease::OutCubic},
           ClipTrack{"", ClipChannel::Alpha, {{0, {fromAlpha, 0, 0}}, {1, {toAlpha, 0, 0}}}, Ease::Linear}}},
      false};
}

// Holds the object at zero size at first, overshoots, then settles. With the length of 0.8 used
// for the hero, growth starts after 0.36 seconds, peaks at 1.12 after 0.64 and ends at 1. Most of
// the panel's half-second slide is therefore over before the hero appears.
AnimatorState GrowIn(std::string name, float length) {
  const auto uniform = [](float s) { return Vector3{s, s, 1}; };
  return AnimatorState{std::move(name), length,
                       AnimationClip{{ClipTrack{
                           "",
                           ClipChannel::Scale,
                           {{0, uniform(0)}, {0.45f, uniform(0)}, {0.8f, uniform(1.12f)}, {1, uniform(1)}},
                           Ease::OutQuad}}},
                       false};
}

// An animator that plays `state` once it is enabled; the hero selection enables it.
Animator& WaitingAnimator(SceneObject& object, AnimatorState state) {
  Animator& animator = object.AddComponent<Animator>();
  // The name has to be copied before the next line moves `state` away; swapped, this would read a
  // moved-from string.
  animator.defaultState = state.name;
  animator.AddState(std::move(state));
  animator.SetEnabled(false);
  return animator;
}

// Makes one world sprite, scaled evenly in x and y. It returns the object so that the caller can
// add a component to it, as the far forest and the two figures do.
SceneObject& Picture(const std::string& name, std::string_view folder, std::string_view sprite, Vector2 at,
                     float scale, Color color, int order, bool flip = false) {
  SceneObject& object = NewObject(name);
  object.transform().localPosition = Vector3(at.x, at.y, 0);
  object.transform().localScale = Vector3(scale, scale, 1);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Resources::LoadSprite(folder, sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  renderer.flipX = flip;
  return object;
}

// The two uses of "idle" must agree, as the second picks the animation the first one adds. Callers
// pass a `facing` that matches the flip given to Picture: the unflipped hero faces right, the
// flipped monster left. Their lengths of 2.4 and 3.1 seconds keep the two from moving in step.
void Breathe(SceneObject& object, Vector2 facing, float seconds) {
  auto& figure = object.AddComponent<SkeletonFigure>();
  figure.AddAnimation("idle", seconds);
  figure.startingAnimation = "idle";
  figure.facing = facing;
}

// The night behind the menu: the camera, two layers of forest, the hero facing a boss, rising embers.
void BuildBackdrop() {
  SceneObject& cameraObject = NewObject("Main Camera");
  cameraObject.tag = "MainCamera";
  // Pulled back along z because the pictures all lie at z = 0.
  cameraObject.transform().localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 5;
  camera.backgroundColor = kNight;

  // The far forest drifts slowly to the left behind everything.
  Picture("BackgroundFar", "Backgrounds", "forest", {0, 0.4f}, 12, Color(0.1f, 0.14f, 0.22f), -20)
      .AddComponent<MoveBackgroundRoll>()
      .speed = -0.01f;
  // Sorting orders stack the scene from back to front: -20 for the far forest, -10 for the near
  // pictures, 0 for the two figures and 5 for the embers. A new picture needs an order that fits
  // between these.
  Picture("BackgroundNear", "Backgrounds", "forest", {-3.5f, -2.8f}, 8, Color(0.08f, 0.18f, 0.12f), -10,
          true);
  Picture("BackgroundNearRight", "Backgrounds", "swamp", {5, -3.2f}, 6, Color(0.07f, 0.15f, 0.11f), -10);
  Breathe(Picture("Hero", "Heroes", "warrior", {-6.1f, -2.2f}, 3.4f, Color(0.85f, 0.78f, 0.62f), 0), {1, 0},
          2.4f);
  Breathe(Picture("Monster", "Enemies", "ogre", {6.1f, -2.3f}, 3.0f, Color(0.62f, 0.8f, 0.55f), 0, true),
          {-1, 0}, 3.1f);

  SceneObject& embers = NewObject("Embers");
  // The view reaches from y = -5 to 5, so the embers are born just below its lower edge and drift
  // into sight.
  embers.transform().localPosition = Vector3(0, -5.2f, 0);
  auto& effect = embers.AddComponent<ParticleEffect>();
  effect.loop = true;
  effect.duration = 4;
  effect.hideWhenDone = false;
  // At 12 a second, each living 4.5 seconds, about 54 embers are alive at once. At speed 1 one
  // that goes straight up climbs 4.5 units, from -5.2 to about -0.7, and its end colour has alpha
  // 0, so it fades instead of vanishing.
  effect.emissionRate = 12;
  effect.startLifetime = 4.5f;
  effect.startSpeed = 1.0f;
  effect.direction = {0, 1};
  effect.spread = 60;
  effect.startSize = 0.14f;
  effect.endSize = 0.03f;
  effect.startColor = Color(1, 0.7f, 0.3f, 0.85f);
  effect.endColor = Color(1, 0.3f, 0.1f, 0);
  effect.sortingOrder = 5;
}

// One-shot sounds on pooled players.
SoundManager& BuildSounds(Wiring& wiring) {
  // The pool's cache and the manager's template share this one prefab object. Two prefabs with
  // equal contents would still be different pointers, so keep handing the same one to both.
  auto player = std::make_shared<const Prefab>(Prefab{"OneShot", [](SceneObject& object) {
                                                        object.AddComponent<AudioSource>();
                                                        object.AddComponent<DestroyAfterTime>();
                                                      }});
  auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
  ObjectPool::ObjectCache cache;
  cache.prefab = player;
  cache.cacheSize = 4;
  pool.caches = {cache};
  auto& sounds = NewObject("Sounds").AddComponent<SoundManager>();
  wiring.Set(sounds, "audioTemplate", sounds.audioTemplate, player);
  return sounds;
}

// The game's name, a line under it and the four suits.
SceneObject& BuildHeading(Canvas& canvas) {
  SceneObject& heading = AddBox(canvas, "Heading", Fill());
  Text& title = AddValueLabel(heading, "Title", At(Anchor::Top, {0, 40}, {1400, 200}), "Halvane",
                              TextStyle().Size(170).Colored(kGold).Outlined(5, kOutline).SingleLine());
  title.raycastTarget = false;
  AddTranslatedLabel(heading, "Subtitle", At(Anchor::Top, {0, 236}, {1200, 50}), "Menu.subtitle",
                     TextStyle().Size(32).Colored({0.85f, 0.8f, 0.7f, 0.9f}).SingleLine());
  for (int i = 0; i < 4; ++i) {
    // The offsets come out as -111, -37, 37 and 111, which centres the row; icons 44 wide leave
    // gaps of 30 between them.
    AddIcon(heading, std::string("Suit") + kSuits[i], At(Anchor::Top, {-111.0f + 74.0f * i, 290}, {44, 44}),
            std::string("Cards/") + kSuits[i], kSuitColors[i])
        .preserveAspect = true;
  }
  return heading;
}

// A difficulty step: its name and one skull per step above the first.
SceneObject& DifficultyEntry(UiParent parent, int index, const std::string& key) {
  SceneObject& entry = AddBox(parent, "Difficulty_" + std::to_string(index), Fill());
  AddTranslatedLabel(entry, "Name", At(Anchor::Top, {0, 0}, {300, 48}), key,
                     TextStyle().Size(34).Colored(kParchment).SingleLine());
  // Index 0 has no skulls, yet the row is still laid out for at least one so that it is never
  // asked for zero places. For index 2 the row is 66 wide: two icons of 30 and a gap of 6.
  const Layout skulls =
      CenteredRow(At(Anchor::Bottom, {0, 0}, {30, 30}).WithPivot(Anchor::Bottom), 6, std::max(index, 1));
  for (int s = 0; s < index; ++s) {
    AddIcon(entry, "Skull" + std::to_string(s), skulls[s], "UI/difficulty", {0.86f, 0.2f, 0.24f});
  }
  // All steps fill the same box, so just one may be active at a time; the selection starts at the
  // first.
  entry.SetActive(index == 0);
  return entry;
}

// The hero selection: waits off to the right until the new run's button slides it in. Answers its content.
SceneObject& BuildHeroSelect(Canvas& canvas, SelectHero& menu, const MenuSettings& data, Wiring& wiring) {
  Image& frame =
      AddPanel(canvas, "HeroSelect", At(Anchor::Top, {kSlide, 340}, {940, 360}).WithPivot(Anchor::Top),
               {0.55f, 0.42f, 0.2f, 0.95f});
  // Inset by 3 pixels on each side, which leaves the frame's colour showing as a thin border.
  Image& panel = AddPanel(frame, "Panel", Fill(3), kWindowFace);
  wiring.Set(menu, "newHero", menu.newHero,
             WaitingAnimator(frame.gameObject(), Slide("Show", {0, 0, 0}, {-kSlide, 0, 0}, 0, 1, 0.5f)));

  AddTranslatedLabel(panel, "Caption", At(Anchor::Top, {0, 18}, {860, 56}), "Menu.chooseHero",
                     TextStyle().Size(42).Colored(kGold).SingleLine());

  SceneObject& hero = AddBox(panel, "Hero", At(Anchor::Left, {170, 0}, {210, 210}));
  AddPanel(hero, "Ring", Fill(), {0.55f, 0.42f, 0.2f, 0.9f}, "Items/cellEmpty").raycastTarget = false;
  AddIcon(hero, "Portrait", Fill(30), "Heroes/warrior", {0.9f, 0.84f, 0.7f}).preserveAspect = true;
  AddTranslatedLabel(hero, "Name", At(Anchor::Bottom, {0, 8}, {280, 44}).WithPivot(Anchor::Top),
                     "Menu.heroWarrior", TextStyle().Size(32).Colored(kParchment).SingleLine());
  wiring.Set(menu, "showHero", menu.showHero, WaitingAnimator(hero, GrowIn("Show", 0.8f)));

  SceneObject& selector =
      AddBox(panel, "Difficult", At(Anchor::Right, {-40, -16}, {520, 110}).WithPivot(Anchor::Right));
  AddTranslatedLabel(selector, "Caption", At(Anchor::Top, {0, -40}, {400, 38}), "Menu.difficulty",
                     TextStyle().Size(26).Colored({0.85f, 0.8f, 0.7f, 0.9f}).SingleLine());
  SceneObject& steps = AddBox(selector, "Steps", At(Anchor::Center, {0, 0}, {320, 96}));
  std::vector<Ref<SceneObject>> entries;
  // An entry's position in the list is its difficulty index, so the order in the data file decides
  // both the order of the steps and their number of skulls.
  for (size_t i = 0; i < data.difficulties.size(); ++i) {
    entries.push_back(DifficultyEntry(steps, static_cast<int>(i), data.difficulties[i]));
  }
  wiring.Set(menu, "allDifficults", menu.allDifficults, entries);
  const ButtonLook arrowLook = PictureButton(kGold, "");
  Button& less = AddButton(selector, "Less", At(Anchor::Left, {10, 0}, {72, 72}).WithPivot(Anchor::Left),
                           ButtonLook(arrowLook).Sprite("UI/arrowLeft"), menu, &SelectHero::LessDifficult);
  Button& more = AddButton(selector, "More", At(Anchor::Right, {-10, 0}, {72, 72}).WithPivot(Anchor::Right),
                           ButtonLook(arrowLook).Sprite("UI/arrowRight"), menu, &SelectHero::MoreDifficult);
  // The arrows match the starting step: nothing lies below the first, and something lies above it
  // only when there are two or more. With one difficulty or none, both stay hidden.
  less.gameObject().SetActive(false);
  more.gameObject().SetActive(data.difficulties.size() > 1);
  // The whole selector starts hidden and goes to the menu through `difficult`; the panel's slide
  // alone does not reveal it.
  selector.SetActive(false);
  wiring.Set(menu, "difficult", menu.difficult, selector);
  wiring.Set(menu, "diffLess", menu.diffLess, less.gameObject());
  wiring.Set(menu, "diffMore", menu.diffMore, more.gameObject());

  Button& start = AddButton(panel, "StartRaid",
                            At(Anchor::BottomRight, {-90, -26}, {400, 80}).WithPivot(Anchor::BottomRight),
                            ButtonFace(kConfirmFace), menu, &SelectHero::StartLevel);
  DressButton(start, "UI/play", "Menu.startRun");
  wiring.Set(menu, "btnStartRaid", menu.btnStartRaid, start);
  // Returns the inner panel, not the frame that carries the slide animator. BuildMenuScene reaches
  // the frame as this object's parent, so the panel must remain its direct child.
  return panel.gameObject();
}

// Makes a nearly opaque cover over the whole canvas and leaves it inactive; the menu receives it
// as `windowLoad`.
SceneObject& BuildLoadingWindow(Canvas& canvas) {
  Image& cover = AddPanel(canvas, "Loading", Fill(), {0.03f, 0.02f, 0.05f, 0.92f});
  AddIcon(cover, "Die", At(Anchor::Center, {0, -70}, {110, 110}), "Dice/none", kGold).preserveAspect = true;
  AddLoadingLabel(cover, "Label", At(Anchor::Center, {0, 50}, {900, 80}), "Menu.loading",
                  TextStyle().Size(52).Colored(kParchment).SingleLine());
  cover.gameObject().SetActive(false);
  return cover.gameObject();
}

}  // namespace

void BuildMenuScene(Scene& scene) {
  Wiring& wiring = scene.wiring();
  // Loaded before any object is made; the menu, the difficulty steps and the settings window all
  // take values from it.
  const MenuSettings data = MenuData::Load(MenuData::Path());

  // First of all: every other component of the menu reads the store when it wakes.
  NewObject("SaveStore").AddComponent<SaveStoreManager>();

  BuildBackdrop();
  SoundManager& sounds = BuildSounds(wiring);

  SelectHero& menu = NewObject("Menu").AddComponent<SelectHero>();
  menu.newRunDice = data.newRunDice;
  menu.storePage = data.storePage;
  // The two fields are assigned before these checks are registered, and the lambdas read them
  // through a reference to `menu`, so they see the loaded values whenever they run.
  wiring.Require(menu, "newRunDice", [&menu] { return !menu.newRunDice.empty(); });
  wiring.Require(menu, "storePage", [&menu] { return !menu.storePage.empty(); });
  wiring.Set(menu, "soundManager", menu.soundManager, sounds);
  wiring.Set(menu, "clickSnd", menu.clickSnd, Clip("click"));
  wiring.Set(menu, "windowOpen", menu.windowOpen, Clip("windowOpen"));

  SceneObject& musicObject = NewObject("Music");
  // One source with three users: MenuMusic, the menu's `audioSource` and the settings window all
  // receive this same component, so a change made through one is heard by all.
  AudioSource& music = musicObject.AddComponent<AudioSource>();
  music.SetClip(Clip("music_menu"));
  wiring.Require(music, "clip", [&music] { return music.clip() != nullptr; });
  MenuMusic& player = musicObject.AddComponent<MenuMusic>();
  wiring.Set(player, "music", player.music, music);
  wiring.Set(menu, "audioSource", menu.audioSource, music);

  Canvas& canvas = AddCanvas("Canvas");
  SceneObject& heading = BuildHeading(canvas);

  SceneObject& runs = ButtonGroup(canvas, "Runs", 356);
  Button& continueButton =
      MenuButton(runs, "Continue", 0, "UI/continue", "Menu.continue", menu, &SelectHero::Continue);
  Button& newRun =
      MenuButton(runs, "NewRun", 1, "UI/newRun", "Menu.newRun", menu, &SelectHero::OpenHeroSelect);
  Button& tutorial = MenuButton(runs, "Tutorial", 2, "UI/tutorial", "Menu.tutorialRun", menu,
                                &SelectHero::StartLevelWithTutor);
  wiring.Set(menu, "continueBtn", menu.continueBtn, continueButton.gameObject());
  // Mind the names: `selectHero` receives the animator that carries the run buttons away, while
  // the one that brings the hero panel in is `newHero`.
  wiring.Set(menu, "selectHero", menu.selectHero,
             WaitingAnimator(runs, Slide("Hide", {0, 0, 0}, {-kSlide, 0, 0}, 1, 0, 0.45f)));

  SceneObject& heroSelect = BuildHeroSelect(canvas, menu, data, wiring);

  // The hero selection spans 340 to 700 from the top, so a group starting at 724 lies 24 pixels
  // below it.
  SceneObject& more = ButtonGroup(canvas, "More", 724);
  // A hidden "Continue" leaves no empty row: the run buttons close up and the others follow them.
  StackedColumn& column = runs.AddComponent<StackedColumn>();
  // With all three rows showing, the run buttons end at 616 and the group gap alone would put the
  // follower at 664, level with the lower part of the hero selection. The column is therefore
  // given that frame too, in `clearOf`.
  column.step = kButtonSize.y + kButtonGap;
  column.rowHeight = kButtonSize.y;
  column.follower = RectTransform::Of(more);
  column.followerGap = kGroupGap;
  column.clearOf = RectTransform::Of(heroSelect.transform().parent()->gameObject());
  Button& settings = DressButton(AddPlainButton(more, "Settings", ColumnRow(0), MenuButtonLook()),
                                 "UI/settings", "Settings");
  // Comes after the menu's click sound has been wired, because the links pass that field on to the
  // window.
  const SettingsWindowParts settingsWindow =
      BuildSettingsWindow(canvas, wiring, SettingsWindowLinks{sounds, menu.clickSnd, music, data.storePage});
  OpenSettingsOnClick(settings, settingsWindow.settings);
  // After a language change the menu's labels translate again too. Listed are groups and labels whose
  // showing the menu never decides itself (the settings window shows them all as it sets up), and no
  // animated group (shown again, it would replay its slide).
  std::vector<Ref<SceneObject>>& mustReset = settingsWindow.settings.mustReset;
  for (Button* button : {&continueButton, &newRun, &tutorial}) {
    mustReset.push_back(*button->gameObject().Find("Label"));
  }
  // Groups are entered as objects, so the store and exit buttons added to `more` afterwards are
  // covered as well.
  for (SceneObject* group : {&heading, &heroSelect, &more}) mustReset.push_back(*group);
  MenuButton(more, "StorePage", 1, "UI/store", "Menu.storePage", menu, &SelectHero::AddToWishlist);
  Button& exit = MenuButton(more, "Exit", 2, "UI/exit", "Menu.exit", menu, &SelectHero::Exit);
  wiring.Set(menu, "exitBtn", menu.exitBtn, exit.gameObject());

  // Added to the canvas last, after the settings window, so it comes later in the child order than
  // everything it has to cover.
  wiring.Set(menu, "windowLoad", menu.windowLoad, BuildLoadingWindow(canvas));
}
