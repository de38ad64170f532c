/*
 * Assembles a complete enemy object from an EnemyTemplate. Build puts the renderer, animations and
 * enemy component on the root, then hands that component to BuildCanvas and BuildEffects, which
 * hang the UI and the effect objects below it. The Enemy component is the shared meeting point: as
 * each child is created, a reference to it is stored in one of the enemy's fields, so fight code
 * can reach it without searching the tree. Small helpers make the labels, pictures and bars, and
 * most conditional pieces are left inactive. Prefab wraps Build so that the same enemy can be
 * built later.
 */
#include "Scripts/EnemyFigure.h"

#include <memory>
#include <string>
#include <tuple>

#include "Scripts/Bosses/BossEnt.h"
#include "Scripts/Bosses/BossGolem.h"
#include "Scripts/Bosses/BossOgre.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/platform/Resources.h"
#include "engine/render/MaterialProperties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/SpriteRenderer.h"

using engine::Color;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// The figure stands this much larger than its picture, as tall as the hero.
constexpr float kFigureScale = 1.6f;
// The enemy's UI is laid out in canvas units; one of them is this many world units, so that its labels
// read at 1280x720 (a label of kLabelSize is 14 pixels tall there). Its canvas hangs under the figure,
// which is scaled: the canvas undoes the figure's scale.
constexpr float kCanvasUnit = 0.015f;
// The canvas origin sits at this height, and canvas y values count from there in kCanvasUnit
// steps. The name at y 110 therefore ends up 2.2 + 110 * 0.015 = 3.85 world units above the feet,
// and the blow preview at y -40 ends up at 1.6.
constexpr float kCanvasHeight = 2.2f;  // world units above the figure's feet
constexpr Vector2 kBarSize{150, 18};
constexpr Vector2 kIconSize{34, 34};
constexpr float kIntentSpacing = 40;
constexpr float kStatusSpacing = 30;
constexpr int kLabelSize = 18;
// A line of a label at kLabelSize, as the font spaces its lines; labels are centred, so a box that tall
// draws where a shorter one would.
constexpr float kLineHeight = 28;
constexpr int kPreviewSize = 34;
constexpr float kPreviewLine = 50;
constexpr float kPreviewY = -40;
// The blow's numbers in the colours of the round's attack and of morale.
constexpr Color kBlowColour{0.95f, 0.4f, 0.32f, 1};
constexpr Color kMoraleBlowColour{0.45f, 0.65f, 1, 1};
constexpr Color kLifeColour{0.85f, 0.15f, 0.15f, 1};
constexpr Color kMoraleColour{0.25f, 0.45f, 0.95f, 1};
constexpr Color kBackBarColour{1, 0.85f, 0.4f, 1};
constexpr Color kBuffMe{1, 0.92f, 0.85f, 1};
constexpr Color kBuffOther{0.7f, 1, 0.7f, 1};
constexpr Color kOutlineMe{0.35f, 0.05f, 0.05f, 1};
constexpr Color kOutlineOther{0.05f, 0.3f, 0.05f, 1};

// The order is a contract: entry i must match entry i of the icon and value arrays in BuildCanvas
// and of the object array in BuildEffects. The text also forms the sprite path, such as
// "Status/poison", so renaming an entry changes which picture is requested.
constexpr const char* kStatusNames[] = {"poison", "cold", "curse", "shield", "fire", "light", "weak"};
// Entry i names the object stored through entry i of the particle array in BuildEffects. A new
// effect needs an entry in both arrays and a higher loop bound there.
constexpr const char* kParticleNames[] = {"Heal", "Armor", "Moral",     "Fear",  "Poison",
                                          "Stun", "Fire",  "Lightning", "Curse", "Weak"};

// The position is relative to the parent and in canvas units, so moving a group such as a bar or
// an intent icon carries its labels along.
SceneObject& UiObject(const std::string& name, SceneObject& parent, Vector2 at, Vector2 size) {
  SceneObject& object = engine::ui::NewUiObject(name, &parent.transform());
  auto& rect = engine::ui::EnsureRect(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return object;
}

// Returns the component so that callers can override the defaults set here, as the blow preview
// does with its size, colour and outline.
Text& Label(const std::string& name, SceneObject& parent, Vector2 at, Vector2 size = {160, kLineHeight}) {
  Text& text = UiObject(name, parent, at, size).AddComponent<Text>();
  text.fontSize = kLabelSize;
  text.alignment = engine::ui::TextAnchor::MiddleCenter;
  text.outlineWidth = 1;
  return text;
}

// Names and descriptions run long in some languages: they shrink to fit their box.
void FitByShrinking(Text& label) {
  // Label sets size 18 and the floor is 16, so shrinking gains little room; a longer text mostly
  // depends on the box its caller gives it.
  label.overflow = engine::ui::TextOverflow::Shrink;
  label.minFontSize = 16;  // 12 pixels at 1280x720
}

Image& Picture(const std::string& name, SceneObject& parent, const std::string& sprite, Vector2 at,
               Vector2 size) {
  Image& image = UiObject(name, parent, at, size).AddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  return image;
}

// Back and front bars share one size and position. Being horizontally filled images, they can show
// a part of their width without their rects being resized.
Image& Bar(const std::string& name, SceneObject& parent, Color colour) {
  Image& bar = UiObject(name, parent, {0, 0}, kBarSize).AddComponent<Image>();
  bar.color = colour;
  bar.type = engine::ui::ImageType::Filled;
  bar.fillMethod = engine::ui::FillMethod::Horizontal;
  return bar;
}

// Life and morale: back bar, front bar, icon, value, in this child order.
SceneObject& BarGroup(const std::string& name, SceneObject& parent, float y, Color colour,
                      const std::string& icon, engine::Ref<Image>& back, engine::Ref<Image>& front,
                      engine::Ref<Text>& value) {
  // The three references are output parameters: the caller passes the enemy's own fields, and they
  // are bound to the new children here.
  SceneObject& group = UiObject(name, parent, {0, y}, kBarSize);
  back = &Bar("Back", group, kBackBarColour);
  front = &Bar("Front", group, colour);
  // With centred rects the icon's centre is at -75 - 17 = -92, so its right edge meets the bar's
  // left edge at -75.
  Picture("Icon", group, icon, {-kBarSize.x / 2 - kIconSize.x / 2, 0}, kIconSize);
  value = &Label("Value", group, {0, 0}, {kBarSize.x, kLineHeight});
  return group;
}

engine::SpritePtr FigureSprite(const std::string& spriteName) {
  const auto slash = spriteName.find('/');
  const std::string folder = spriteName.substr(0, slash);
  const std::string name = spriteName.substr(slash + 1);
  if (engine::SpritePtr loaded = engine::Resources::LoadSprite(folder, name)) return loaded;
  return engine::MakeSprite(name, {2, 2});
}

engine::AudioClipPtr Clip(const std::string& name) {
  return engine::AudioClipLibrary::Of(engine::World::Current()).Load(name);
}

// The switch has no default, so a plain enemy, and also a value outside the enumerators, reaches
// the last return. Callers see just Enemy&, which lets the rest of Build treat bosses and ordinary
// enemies alike.
Enemy& AddEnemyComponent(SceneObject& root, EnemyBehaviour behaviour) {
  switch (behaviour) {
    case EnemyBehaviour::ent:
      return root.AddComponent<BossEnt>();
    case EnemyBehaviour::golem:
      return root.AddComponent<BossGolem>();
    case EnemyBehaviour::ogre:
      return root.AddComponent<BossOgre>();
    case EnemyBehaviour::enemy:
      break;
  }
  return root.AddComponent<Enemy>();
}

void BuildCanvas(SceneObject& root, Enemy& enemy, const EnemyTemplate& data) {
  SceneObject& canvasObject = engine::NewObject("Canvas", &root.transform());
  // Both divisions cancel the root's scale: 2.2 / 1.6 = 1.375 locally, which the root's 1.6 turns
  // back into 2.2. A change to kFigureScale thus resizes the figure but leaves the UI's size and
  // height alone.
  canvasObject.transform().localPosition = {0, kCanvasHeight / kFigureScale, 0};
  canvasObject.transform().localScale = {kCanvasUnit / kFigureScale, kCanvasUnit / kFigureScale, 1};
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.renderMode = engine::ui::CanvasRenderMode::WorldSpace;
  engine::ui::EnsureRect(canvasObject).SetSizeDelta({300, 300});
  enemy.canvas = &canvasObject;

  SceneObject& gold = UiObject("Gold", canvasObject, {0, 140}, kIconSize);
  gold.AddComponent<Image>().sprite = "Resources/gold";
  enemy.goldObg = &gold;
  enemy.goldTxt = &Label("Value", gold, {40, 0}, {60, kLineHeight});

  enemy.nameTxt = &Label("Name", canvasObject, {0, 110}, {240, kLineHeight});
  FitByShrinking(*enemy.nameTxt);
  Text& description = Label("Description", canvasObject, {0, 190}, {300, 76});
  FitByShrinking(description);
  description.gameObject().SetActive(false);  // shown by the description panel
  enemy.discriptionTxt = &description;

  enemy.lifeObj = &BarGroup("Life", canvasObject, 80, kLifeColour, "Resources/life", enemy.lifeSliderBack,
                            enemy.allLifeSlider, enemy.allLifeTxt);
  enemy.moralObj = &BarGroup("Morale", canvasObject, 56, kMoraleColour, "Resources/morale",
                             enemy.moralSliderBack, enemy.allMoralSlider, enemy.allMoralTxt);

  // Shares y 80 with the life bar and stands to its right: 75 + 34 = 109.
  SceneObject& armor = UiObject("Armor", canvasObject, {kBarSize.x / 2 + kIconSize.x, 80}, kIconSize);
  // The value is made before the icon, the reverse of the bars, which puts the icon at child index
  // 1. Swapping the two calls would make the punch hit the number.
  enemy.allArmorTxt = &Label("Value", armor, {0, 0}, kIconSize);
  Picture("Icon", armor, "Resources/armour", {0, 0}, kIconSize);
  armor.SetActive(false);
  enemy.armorObj = &armor;

  // The round's blow on this enemy, large over its figure: read at a glance.
  for (auto [label, name, x, colour] :
       {std::tuple{&enemy.roundAttackTxt, "RoundAttack", -50.0f, kBlowColour},
        std::tuple{&enemy.roundMoralTxt, "RoundMoral", 50.0f, kMoraleBlowColour}}) {
    Text& text = Label(name, canvasObject, {x, kPreviewY}, {100, kPreviewLine});
    text.fontSize = kPreviewSize;
    text.color = colour;
    text.outlineWidth = 2;
    *label = &text;
  }

  SceneObject& intents = UiObject("Intents", canvasObject, {0, 170}, {kIntentSpacing * data.intentSlots, 40});
  for (int i = 0; i < data.intentSlots; ++i) {
    // Centres the row on its parent. With 8 slots, x runs from -3.5 * 40 = -140 to 140. The 2.0f
    // matters: integer division would turn 3.5 into 3 and shift an even row by half a spacing.
    const float x = (i - (data.intentSlots - 1) / 2.0f) * kIntentSpacing;
    Image& icon = Picture("Intent" + std::to_string(i), intents, "", {x, 0}, kIconSize);
    Label("Value", icon.gameObject(), {0, -14}, {40, kLineHeight});
    Text& name = Label("Name", icon.gameObject(), {0, 44}, {260, 52});
    Text& moveDescription = Label("Description", icon.gameObject(), {0, 100}, {300, 84});
    FitByShrinking(name);
    FitByShrinking(moveDescription);
    name.gameObject().SetActive(false);  // shown by the description panel
    moveDescription.gameObject().SetActive(false);
    icon.gameObject().SetActive(false);
    // The three lists grow together, so index i means the same slot in each. They are appended to,
    // not replaced, which is why an enemy's canvas must be built only once.
    enemy.moveStatus.emplace_back(&icon.gameObject());
    enemy.statusName.emplace_back(&name);
    enemy.statusDisc.emplace_back(&moveDescription);
  }

  SceneObject& statuses = UiObject("Statuses", canvasObject, {0, 6}, {kStatusSpacing * 7, 30});
  engine::Ref<SceneObject>* icons[] = {&enemy.statusPoison, &enemy.statusCold, &enemy.statusCurse,
                                       &enemy.statusShield, &enemy.statusFire, &enemy.statusLight,
                                       &enemy.statusWeak};
  engine::Ref<Text>* values[] = {&enemy.statusPoisonTxt, &enemy.statusColdTxt, &enemy.statusCurseTxt,
                                 &enemy.statusShieldTxt, &enemy.statusFireTxt, &enemy.statusLightTxt,
                                 &enemy.statusWeakTxt};
  for (int i = 0; i < 7; ++i) {
    const std::string status = kStatusNames[i];
    // Index 3, the shield, is the middle: poison lands at -90 and weak at 90. Icons 26 wide at a
    // spacing of 30 leave gaps of 4.
    Image& icon = Picture(status, statuses, "Status/" + status, {(i - 3) * kStatusSpacing, 0}, {26, 26});
    *values[i] = &Label("Value", icon.gameObject(), {10, -10}, {28, kLineHeight});
    icon.gameObject().SetActive(false);
    *icons[i] = &icon.gameObject();
  }
  // The row is switched off as well as each icon in it, so showing a status means activating both.
  statuses.SetActive(false);
}

void BuildEffects(SceneObject& root, Enemy& enemy) {
  SceneObject& effects = engine::NewObject("Effects", &root.transform());
  engine::Ref<SceneObject>* statusObjects[] = {&enemy.statusPoisonObject, &enemy.statusColdObject,
                                               &enemy.statusCurseObject,  &enemy.statusShieldObject,
                                               &enemy.statusFireObject,   &enemy.statusLightObject,
                                               &enemy.statusWeakObject};
  for (int i = 0; i < 7; ++i) {
    SceneObject& object = engine::NewObject(std::string("Status_") + kStatusNames[i], &effects.transform());
    auto& effect = object.AddComponent<engine::ParticleEffect>();
    // A status lasts as long as the fight says, so its effect repeats and does not hide itself;
    // whoever activates it must also deactivate it.
    effect.loop = true;
    effect.hideWhenDone = false;
    object.SetActive(false);
    *statusObjects[i] = &object;
  }
  engine::Ref<SceneObject>* particles[] = {
      &enemy.particlesHeal,   &enemy.particlesArmor, &enemy.particlesMoral, &enemy.particlesFear,
      &enemy.particlesPoison, &enemy.particlesStun,  &enemy.particlesFire,  &enemy.particlesLightning,
      &enemy.particlesCurse,  &enemy.particlesWeak};
  for (int i = 0; i < 10; ++i) {
    SceneObject& object =
        engine::NewObject(std::string("Particles") + kParticleNames[i], &effects.transform());
    object.AddComponent<engine::ParticleEffect>();  // plays when shown, hides itself when done
    // Inactive from the start, so that the effect does not play as soon as the enemy appears.
    object.SetActive(false);
    *particles[i] = &object;
  }
}

}  // namespace

namespace EnemyFigure {

// Expects a fresh root, since it adds components and appends to lists without looking for earlier
// ones. The order matters: the animations must be registered before references to them are taken,
// and the enemy component must exist before the template, canvas and effects can fill it.
void Build(SceneObject& root, const EnemyTemplate& data) {
  root.transform().localScale = {kFigureScale, kFigureScale, 1};
  auto& renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = FigureSprite(data.sprite);
  renderer.material = engine::Material::Create("enemy_" + data.id);

  auto& figure = root.AddComponent<engine::SkeletonFigure>();
  // The template id prefixes each clip name. The same strings are rebuilt below for the starting
  // animation and for the references, so a suffix has to be changed in all of these places
  // together.
  figure.AddAnimation(data.id + "_idle", data.idleSeconds, engine::FigureMotion::Idle);
  figure.AddAnimation(data.id + "_attack", data.attackSeconds, engine::FigureMotion::Attack);
  figure.AddAnimation(data.id + "_cast", data.castSeconds, engine::FigureMotion::Cast);
  figure.AddAnimation(data.id + "_hit", data.hitSeconds, engine::FigureMotion::Hit);
  figure.startingAnimation = data.id + "_idle";
  figure.facing = {-1, 0};  // enemies stand to the right of the hero

  Enemy& enemy = AddEnemyComponent(root, data.behaviour);
  EnemyData::ApplyTemplate(data, enemy);
  enemy.anim = &figure;
  enemy.animationIdle = figure.Reference(data.id + "_idle");
  enemy.animationAttack = figure.Reference(data.id + "_attack");
  enemy.animationCast = figure.Reference(data.id + "_cast");
  enemy.animationHit = figure.Reference(data.id + "_hit");
  // The very material given to the renderer above, so the enemy keeps hold of its normal look when
  // another material is shown.
  enemy.startMaterial = renderer.material;
  enemy.dissapearMaterial = engine::Material::Create("dissapear_" + data.id);
  // Begins at the shown end of the dissolve with a white tint, so that a swap to this material
  // starts from the whole figure.
  enemy.dissapearMaterial->SetFloat(engine::MaterialProperties::kDissolve,
                                    engine::MaterialProperties::kDissolveShown);
  enemy.dissapearMaterial->SetColor(engine::MaterialProperties::kTint, Color::White());
  enemy.colorBuffMe = kBuffMe;
  enemy.colorBuffOther = kBuffOther;
  enemy.colorBuffMeOutline = kOutlineMe;
  enemy.colorBuffOtherOutline = kOutlineOther;
  for (const std::string& clip : data.attackSounds) {
    // Clips that do not load are left out, so the list can be shorter than the template's, or
    // empty, but holds no null entries to draw from.
    if (auto loaded = Clip(clip)) enemy.attackSnd.push_back(loaded);
  }
  enemy.getDamage = Clip(data.hitSound);
  enemy.getDamageMoral = Clip(data.moraleHitSound);

  BuildCanvas(root, enemy, data);
  BuildEffects(root, enemy);
}

engine::PrefabHandle Prefab(const EnemyTemplate& data) {
  // The lambda captures the template by value, so the prefab stays valid after the data set is
  // gone, and later edits to that template do not reach it. Each run of the lambda builds a
  // separate enemy from this copy.
  return std::make_shared<engine::Prefab>(
      engine::Prefab{data.id, [data](SceneObject& root) { Build(root, data); }});
}

}  // namespace EnemyFigure
