#pragma once

#include <string>
#include <vector>

#include "engine/anim/FigureAnimation.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world2d/Camera.h"

class MovingDice;
class PickUp;
class SoundManager;
class UseItem;

// The player's figure on the battle screen: class and sub-class, life, armour, the status counters and
// spikes, and everything that changes them (hits, heals, armour), with the bars, labels and animations.
// Its actions on the wider fight (mass potion effects, picking up potions, the attack camera and the
// defeat) are in HeroActions.cpp.
class Hero : public engine::Behaviour<Hero> {
 public:
  enum class HeroType : int { warrior = 0, mage = 1 };
  enum class WarriorType : int {
    rookie = 0,
    paladin = 1,
    knight = 2,
    inquisitor = 3,
    shield_carrier = 4,
    light_bringer = 5,
    dark_knight = 6,
  };
  enum class MageType : int { rookie = 0 };

  // The hero's own UI punches: scale (0.35, 0.35, 0.35) over 0.2 s, vibrato 2, elasticity 1.
  static constexpr float kPunchStrength = 0.35f;
  static constexpr float kPunchSeconds = 0.2f;
  static constexpr int kPunchVibrato = 2;
  static constexpr float kPunchElasticity = 1;
  // Bars: the front bar follows in 0.05 s, the back bar in 0.2 s after a 0.2 s wait.
  static constexpr float kFrontBarSeconds = 0.05f;
  static constexpr float kBackBarDelay = 0.2f;
  static constexpr float kBackBarSeconds = 0.2f;
  // The status bar keeps showing the old counters this long after a cleanse.
  static constexpr float kCleanRefreshDelay = 1.4f;

  // --- scene links and settings, in declaration order ---
  engine::Ref<engine::ui::Image> vignette;
  engine::Ref<engine::SceneObject> lifeImg;
  engine::Ref<engine::SceneObject> shieldImg;
  engine::Ref<engine::SceneObject> shadow;
  engine::Ref<engine::ui::Text> roundShieldTxt;
  engine::Ref<engine::ui::Text> roundHealTxt;
  float dissapearTime = 1;
  std::vector<engine::MaterialPtr> dissapearMaterialsWarrior;
  std::vector<engine::MaterialPtr> dissapearMaterialsMage;
  std::vector<engine::MaterialPtr> startMaterialsWarrior;
  std::vector<engine::MaterialPtr> startMaterialsMage;
  std::vector<engine::AnimationReference> animationIdleWarrior;
  std::vector<engine::AnimationReference> animationAttackWarrior;
  std::vector<engine::AnimationReference> animationCastWarrior;
  std::vector<engine::AnimationReference> animationHitWarrior;
  std::vector<engine::AnimationReference> animationIdleMage;
  std::vector<engine::AnimationReference> animationAttackMage;
  std::vector<engine::AnimationReference> animationCastMage;
  std::vector<engine::AnimationReference> animationHitMage;
  engine::AnimationReference animationIdle;
  engine::AnimationReference animationAttack;
  engine::AnimationReference animationCast;
  engine::AnimationReference animationHit;
  engine::MaterialPtr dissolveMaterial;
  engine::MaterialPtr dissolveInstance;
  engine::MaterialPtr baseMaterial;
  float sndAttackOffset = 1;
  float sndCastOffset = 0.5f;
  std::vector<engine::Ref<UseItem>> allItems;
  engine::Ref<SoundManager> soundManager;
  engine::AudioClipPtr getHealth;
  engine::AudioClipPtr getArmor;
  engine::AudioClipPtr getSpikes;
  engine::AudioClipPtr pickUpItemSnd;
  engine::AudioClipPtr useColdSnd;
  engine::AudioClipPtr usePoisonSnd;
  engine::AudioClipPtr useCurseSnd;
  engine::AudioClipPtr useShieldSnd;
  engine::AudioClipPtr useHealSnd;
  engine::AudioClipPtr useCleanSnd;
  engine::AudioClipPtr useExtraMana;
  engine::AudioClipPtr useRollDices;
  engine::AudioClipPtr getHealthPunch;
  std::vector<engine::AudioClipPtr> getDamageBlock;
  std::vector<engine::AudioClipPtr> getDamageHealth;
  std::vector<engine::AudioClipPtr> attackSnd;
  engine::Ref<MovingDice> allDices;
  int warriorLife = 0;
  int mageLife = 0;
  int allLife = 0;
  int allArmor = 0;
  engine::Ref<engine::ui::Text> allLifeTxt;
  engine::Ref<engine::ui::Text> allArmorTxt;
  engine::Ref<engine::ui::Text> allSpikesTxt;
  engine::Ref<engine::ui::Image> lifeSlider;
  engine::Ref<engine::ui::Image> lifeSliderBack;
  engine::Ref<engine::SceneObject> armorObj;
  engine::Ref<engine::SceneObject> lifeObj;
  engine::Ref<engine::SceneObject> armorObj2;
  int curLife = 0;
  engine::Ref<engine::SkeletonFigure> skeleton;
  std::vector<engine::Ref<engine::SkeletonFigure>> allWarrior;
  std::vector<engine::Ref<engine::SkeletonFigure>> allMage;
  engine::Ref<engine::SceneObject> windowLose;
  engine::Ref<engine::Camera> cam;
  int countPoison = 0;
  int countCold = 0;
  int countCurse = 0;
  int countShield = 0;
  int countFire = 0;
  int countLight = 0;
  int countWeak = 0;
  int countSpikes = 0;
  engine::Ref<engine::SceneObject> statusPoisonObject;
  engine::Ref<engine::SceneObject> statusColdObject;
  engine::Ref<engine::SceneObject> statusCurseObject;
  engine::Ref<engine::SceneObject> statusShieldObject;
  engine::Ref<engine::SceneObject> statusFireObject;
  engine::Ref<engine::SceneObject> statusLightObject;
  engine::Ref<engine::SceneObject> statusWeakObject;
  engine::Ref<engine::ui::Image> statusPoison;
  engine::Ref<engine::ui::Image> statusCold;
  engine::Ref<engine::ui::Image> statusCurse;
  engine::Ref<engine::ui::Image> statusShield;
  engine::Ref<engine::ui::Image> statusFire;
  engine::Ref<engine::ui::Image> statusLight;
  engine::Ref<engine::ui::Image> statusWeak;
  engine::Ref<engine::ui::Text> statusPoisonTxt;
  engine::Ref<engine::ui::Text> statusColdTxt;
  engine::Ref<engine::ui::Text> statusCurseTxt;
  engine::Ref<engine::ui::Text> statusShieldTxt;
  engine::Ref<engine::ui::Text> statusFireTxt;
  engine::Ref<engine::ui::Text> statusLightTxt;
  engine::Ref<engine::ui::Text> statusWeakTxt;
  engine::Ref<engine::Transform> attackPosHero;
  engine::Ref<engine::Transform> startPosHero;
  engine::Ref<engine::SceneObject> particlesHeal;
  engine::Ref<engine::SceneObject> particlesArmor;
  engine::Ref<engine::SceneObject> particlesFear;
  engine::Ref<engine::SceneObject> particlesPoison;
  engine::Ref<engine::SceneObject> particlesStun;
  engine::Ref<engine::SceneObject> particlesFire;
  engine::Ref<engine::SceneObject> particlesLightning;
  engine::Ref<engine::SceneObject> particlesCurse;
  engine::Ref<engine::SceneObject> particlesWeak;
  engine::Ref<engine::SceneObject> particlesSpikes;
  engine::Ref<engine::SceneObject> particlesGiveMana;
  engine::Ref<engine::SceneObject> particlesClean;
  HeroType heroType = HeroType::warrior;
  WarriorType warriorType = WarriorType::rookie;
  MageType mageType = MageType::rookie;
  bool raidEnded = false;
  engine::Ref<engine::SceneObject> infoOpenDice;
  engine::Ref<engine::SceneObject> infoAllDicesOpen;
  engine::Ref<engine::SceneObject> postProcessing;
  float cameraZoomStartAttack = 6;
  float cameraZoomEndAttack = 7;
  float cameraTweenTime = 0.2f;
  int scoreBattleEasy = 100;
  int scoreBattleHard = 250;
  int scoreBattleBoss = 500;
  std::vector<int> scoreForLevel;
  engine::MaterialPtr blurBackground;
  int runScore = 0;
  int levelScore = 0;

  // --- life, armour and statuses ---
  void RefreshStatuses();
  void AddPoison(int n);
  void AddCold(int n);
  void AddCurse(int n);
  void AddShield(int n);
  void AddFire(int n);
  void AddWeak(int n);
  void AddLightning(int n);
  // Clears the six harmful counters; shields and spikes stay. The status bar follows 1.4 s later.
  void CleanDebuffs();
  // Starts TakeDamageRoutine(n).
  void TakeDamage(int n);
  // The damage rule: curse, shield, then armour by class. Everything up to the labels applies at once, so
  // the caller sees the new life on return; the back bar and a possible defeat follow.
  engine::Routine TakeDamageRoutine(int n);
  void Heal(int n);
  void GainArmor(int n);
  void SetArmor(int n);
  void AddSpikes(int n);
  // Plays one animation once and returns to idle; dropped when another animation is already playing.
  engine::Routine PlayAnimationRoutine(engine::AnimationReference animation);
  void ReturnToStartPosition();
  int GetScoreForLevel();
  int GetRunScore();

  // --- actions on the fight (HeroActions.cpp) ---
  void ColdAllEnemies(int n);
  void PoisonAllEnemies(int n);
  void CurseAllEnemies(int n);
  void FireAllEnemies(int n);
  void WeakenAllEnemies(int n);
  void LightningAllEnemies(int n);
  // Moves the pressed potion into the last free slot above slot 0; nothing happens when every such slot
  // is full.
  void PickUpItem(PickUp& item);
  void ZoomInForAttack();
  void ZoomOutAfterAttack();
  // The defeat; acts only the first time.
  void EndRaid();

  // The fraction of life left, 0 when the maximum is not a positive number.
  float LifeFraction() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine HealRoutine(int n);
  engine::Routine GainArmorRoutine(int n);
  engine::Routine RefreshStatusesLaterRoutine();
  engine::Routine BackBarRoutine();
  engine::Routine EndRaidRoutine();
  engine::Routine BlurBackgroundRoutine(float radius);
  engine::Routine FadeVignetteRoutine(float alpha);

  void ChooseSubClass();
  void SetUpInventory();
  void ShowParticles(const engine::Ref<engine::SceneObject>& particles);
  // Shows the status's particles, adds to its counter and redraws the status bar.
  void AddStatus(const engine::Ref<engine::SceneObject>& particles, int& counter, int n);
  void PunchScale(const engine::Ref<engine::SceneObject>& target);
  void PlayRandomClip(const std::vector<engine::AudioClipPtr>& clips);
  void PlayClip(const engine::AudioClipPtr& clip);
  void ShowLife();
  void TweenFrontBar();
  void HideArmorIndicators();
};
