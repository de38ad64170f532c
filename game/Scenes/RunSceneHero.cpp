// The hero figure on the 2D field: one figure per sub-class of both classes (the stored sub-class is shown
// when the hero wakes), their animations and materials, the status effects and particles on the figure,
// the places of the blow, and the hero's sounds.
#include <array>
#include <string>

#include "Scenes/HeroSettings.h"
#include "Scenes/RunScene.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/RunData.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/render/MaterialProperties.h"
#include "engine/world2d/SpriteRenderer.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using namespace RunSceneParts;

namespace {

// Shared by the figures of both classes, so changing the scale or the tint changes every sub-class
// alike.
constexpr float kFigureScale = 1.6f;
constexpr Color kFigureTint{0.93f, 0.86f, 0.7f, 1};
constexpr Color kShadowTint{0, 0, 0, 0.45f};

// Only the name and colour differ between effects; AddEffect sets the rest from its looping flag.
// The name is a bare pointer, so it must point at text that outlives the call, as the literals
// below do.
struct Effect {
  const char* name;
  Color color;
};

// Builds one hidden figure and appends exactly one entry to each of its class's seven lists:
// figure, start material, dissolve material, and idle, attack, cast and hit animations. Entry i of
// every list therefore belongs to the same sub-class, in the order of the calls. A new list needs
// its push here for both classes, and leaving one out for some sub-class would shift the later
// entries.
void AddSubClass(Hero& hero, SceneObject& root, bool mage, int index, std::string_view subClass,
                 const HeroSettings& settings) {
  // The tag is class prefix plus sub-class name. It names the object, the picture under "Heroes/",
  // both materials and, with a suffix such as "_idle", the animations, so renaming a sub-class
  // renames all of them.
  const std::string tag = std::string(mage ? "mage_" : "warrior_") + std::string(subClass);
  // Sorting order 2 puts the figure over the shadow (1) and under the particles (4).
  SceneObject& object = FieldPicture(tag, &root, "Heroes/" + tag, {0, 1.3f}, kFigureScale, kFigureTint, 2);
  object.SetActive(false);
  auto& figure = object.AddComponent<engine::SkeletonFigure>();
  figure.AddAnimation(tag + "_idle", settings.idleSeconds, engine::FigureMotion::Idle);
  figure.AddAnimation(tag + "_attack", settings.attackSeconds, engine::FigureMotion::Attack);
  figure.AddAnimation(tag + "_cast", settings.castSeconds, engine::FigureMotion::Cast);
  figure.AddAnimation(tag + "_hit", settings.hitSeconds, engine::FigureMotion::Hit);
  figure.startingAnimation = tag + "_idle";
  figure.facing = {1, 0};
  // The renderer is dereferenced without a check because FieldPicture adds one to every object it
  // returns.
  auto& renderer = *object.GetComponent<engine::SpriteRenderer>();
  renderer.material = engine::Material::Create("hero_" + tag);
  // The dissolve material starts in the fully shown state with a white tint. It is only stored in
  // the list here; the renderer keeps the start material.
  auto dissolve = engine::Material::Create("heroDissolve_" + tag);
  dissolve->SetFloat(engine::MaterialProperties::kDissolve, engine::MaterialProperties::kDissolveShown);
  dissolve->SetColor(engine::MaterialProperties::kTint, Color::White());
  (mage ? hero.allMage : hero.allWarrior).emplace_back(&figure);
  (mage ? hero.startMaterialsMage : hero.startMaterialsWarrior).push_back(renderer.material);
  (mage ? hero.dissapearMaterialsMage : hero.dissapearMaterialsWarrior).push_back(dissolve);
  (mage ? hero.animationIdleMage : hero.animationIdleWarrior).push_back(figure.Reference(tag + "_idle"));
  (mage ? hero.animationAttackMage : hero.animationAttackWarrior)
      .push_back(figure.Reference(tag + "_attack"));
  (mage ? hero.animationCastMage : hero.animationCastWarrior).push_back(figure.Reference(tag + "_cast"));
  (mage ? hero.animationHitMage : hero.animationHitWarrior).push_back(figure.Reference(tag + "_hit"));
  (void)index;
}

// Makes a hidden effect in one of two forms. A looping one emits at a steady rate of 8 with no
// burst and stays until it is hidden. A one-shot one throws a burst of 18, emits at 20 for 0.8 and
// hides its own object when done, ready to be shown again.
Ref<SceneObject> AddEffect(SceneObject& parent, const Effect& effect, bool looping) {
  SceneObject& object = engine::NewObject(effect.name, &parent.transform());
  object.transform().localPosition = {0, 1.2f, 0};
  auto& particles = object.AddComponent<engine::ParticleEffect>();
  particles.loop = looping;
  particles.hideWhenDone = !looping;
  particles.duration = looping ? 2 : 0.8f;
  particles.burst = looping ? 0 : 18;
  particles.emissionRate = looping ? 8 : 20;
  particles.startLifetime = 0.9f;
  particles.startSpeed = 1.4f;
  particles.startSize = 0.22f;
  particles.startColor = effect.color;
  // Same colour with alpha 0, so particles fade without shifting hue: the poison status goes from
  // {0.45, 0.9, 0.3, 0.8} to {0.45, 0.9, 0.3, 0}.
  particles.endColor = {effect.color.r, effect.color.g, effect.color.b, 0};
  particles.sortingOrder = 4;
  object.SetActive(false);
  return &object;
}

}  // namespace

namespace RunSceneParts {

// Fills in the Hero component that already exists in run.hero and hangs the shadow, figures and
// effects under its object. The root itself gets no picture, so figures can be swapped without
// touching the shadow or effects.
void BuildHeroFigure(RunScene& run, const HeroSettings& settings) {
  Hero& hero = run.hero;
  engine::Wiring& wiring = run.wiring;
  SceneObject& root = hero.gameObject();
  root.transform().localPosition = {kHeroPlace.x, kHeroPlace.y, 0};
  SceneObject& shadow = FieldPicture("Shadow", &root, "Items/cellEmpty", {0, -0.05f}, 1.3f, kShadowTint, 1);
  // Replaces the uniform 1.3 scale FieldPicture has just set, flattening the picture into a strip
  // on the ground.
  shadow.transform().localScale = {1.3f, 0.25f, 1};
  wiring.Set(hero, "shadow", hero.shadow, &shadow);

  // Only a starting value: the figures of both classes are built below whatever it holds.
  hero.heroType = Hero::HeroType::warrior;
  hero.warriorLife = settings.warriorLife;
  hero.mageLife = settings.mageLife;
  hero.sndAttackOffset = settings.strikeOffset;
  hero.sndCastOffset = settings.castOffset;
  hero.dissapearTime = settings.dissolveSeconds;
  // The order of the names in RunData becomes the index order of the hero's lists.
  for (size_t i = 0; i < RunData::kWarriorNames.size(); ++i)
    AddSubClass(hero, root, false, static_cast<int>(i), RunData::kWarriorNames[i], settings);
  for (size_t i = 0; i < RunData::kMageNames.size(); ++i)
    AddSubClass(hero, root, true, static_cast<int>(i), RunData::kMageNames[i], settings);
  // These lists are filled by AddSubClass and not through wiring.Set, so they are registered with
  // the wiring separately.
  wiring.Require(hero, "allWarrior", hero.allWarrior);
  wiring.Require(hero, "allMage", hero.allMage);

  // Both places are made without a parent, so they stay put while the hero's root moves between
  // them, from x -7 to x -4.6.
  SceneObject& start = engine::NewObject("HeroStart");
  start.transform().localPosition = {kHeroPlace.x, kHeroPlace.y, 0};
  SceneObject& blow = engine::NewObject("HeroBlow");
  blow.transform().localPosition = {kHeroBlowPlace.x, kHeroBlowPlace.y, 0};
  wiring.Set(hero, "startPosHero", hero.startPosHero, &start.transform());
  wiring.Set(hero, "attackPosHero", hero.attackPosHero, &blow.transform());

  // Effects hang under the root and not under a figure, so hiding one sub-class's figure does not
  // hide them.
  SceneObject& effects = engine::NewObject("Effects", &root.transform());
  // Each row pairs the address of a hero field with the effect to store there. The array size must
  // equal the number of rows: a missing row would leave a null address that the loop writes
  // through.
  const std::array<std::pair<Ref<SceneObject>*, Effect>, 7> statuses = {{
      {&hero.statusPoisonObject, {"StatusPoison", {0.45f, 0.9f, 0.3f, 0.8f}}},
      {&hero.statusColdObject, {"StatusCold", {0.6f, 0.85f, 1, 0.8f}}},
      {&hero.statusCurseObject, {"StatusCurse", {0.6f, 0.3f, 0.8f, 0.8f}}},
      {&hero.statusShieldObject, {"StatusShield", {0.9f, 0.9f, 1, 0.7f}}},
      {&hero.statusFireObject, {"StatusFire", {1, 0.5f, 0.15f, 0.85f}}},
      {&hero.statusLightObject, {"StatusLight", {1, 0.95f, 0.45f, 0.85f}}},
      {&hero.statusWeakObject, {"StatusWeak", {0.55f, 0.5f, 0.45f, 0.8f}}},
  }};
  for (const auto& [slot, effect] : statuses) *slot = AddEffect(effects, effect, true);
  const std::array<std::pair<Ref<SceneObject>*, Effect>, 12> particles = {{
      {&hero.particlesHeal, {"ParticlesHeal", {0.4f, 1, 0.45f, 1}}},
      {&hero.particlesArmor, {"ParticlesArmor", {0.75f, 0.85f, 1, 1}}},
      {&hero.particlesFear, {"ParticlesFear", {0.5f, 0.3f, 0.7f, 1}}},
      {&hero.particlesPoison, {"ParticlesPoison", {0.45f, 0.9f, 0.3f, 1}}},
      {&hero.particlesStun, {"ParticlesStun", {1, 1, 0.6f, 1}}},
      {&hero.particlesFire, {"ParticlesFire", {1, 0.5f, 0.15f, 1}}},
      {&hero.particlesLightning, {"ParticlesLightning", {1, 0.95f, 0.45f, 1}}},
      {&hero.particlesCurse, {"ParticlesCurse", {0.6f, 0.3f, 0.8f, 1}}},
      {&hero.particlesWeak, {"ParticlesWeak", {0.55f, 0.5f, 0.45f, 1}}},
      {&hero.particlesSpikes, {"ParticlesSpikes", {0.85f, 0.85f, 0.85f, 1}}},
      {&hero.particlesGiveMana, {"ParticlesGiveMana", {0.45f, 0.6f, 1, 1}}},
      {&hero.particlesClean, {"ParticlesClean", {1, 1, 1, 1}}},
  }};
  // Passing false makes these one-shot, unlike the statuses above, which loop.
  for (const auto& [slot, effect] : particles) *slot = AddEffect(effects, effect, false);

  hero.getHealth = Clip("heroHeal");
  hero.getArmor = Clip("heroArmor");
  hero.getSpikes = Clip("heroSpikes");
  hero.pickUpItemSnd = Clip("itemPickUp");
  hero.useColdSnd = Clip("useCold");
  hero.usePoisonSnd = Clip("usePoison");
  hero.useCurseSnd = Clip("useCurse");
  hero.useShieldSnd = Clip("useShield");
  hero.useHealSnd = Clip("useHeal");
  hero.useCleanSnd = Clip("useClean");
  hero.useExtraMana = Clip("useExtraMana");
  hero.useRollDices = Clip("useRollDices");
  hero.getHealthPunch = Clip("heroHealPunch");
  // Numbered variants: this loads "heroHitBlock_1" and "heroHitBlock_2". Raise the count when
  // adding a variant, or it is not loaded.
  hero.getDamageBlock = Clips("heroHitBlock", 2);
  hero.getDamageHealth = Clips("heroHitFlesh", 2);
  hero.attackSnd = Clips("swordSwing", 3);
  hero.blurBackground = engine::Material::Create("blurBackground");
  // The slot takes the run controller itself, not a list of dice.
  wiring.Set(hero, "allDices", hero.allDices, &run.controller);
}

}  // namespace RunSceneParts
