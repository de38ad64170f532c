#pragma once

#include <string>
#include <vector>

#include "engine/anim/FigureAnimation.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;
class MovingDice;

// One enemy of a fight: life, armour and morale, seven status counters, its gold reward and the moves it
// plans and carries out against the hero. The bosses derive from it and override some of its virtual
// operations; the run controller hits it, asks whether it is dead and runs its turns.
class Enemy : public engine::Behaviour<Enemy> {
 public:
  // The kinds of move an enemy can plan; the value indexes the per-kind lists of icons, names and
  // descriptions.
  enum class AttackTypeMove {
    canAttack = 0,
    canArmor = 1,
    canArmorOther = 2,
    canHeal = 3,
    canHealOther = 4,
    canPray = 5,
    canPrayOther = 6,
    canShield = 7,
    canPoison = 8,
    canFire = 9,
    canStun = 10,
    canLightning = 11,
    canWeakness = 12,
    canCurse = 13,
  };
  static constexpr int kMoveKindCount = 14;

  // --- overridable operations, in slot order (the bosses replace some of them) ---
  // Plain attack or special move for a slot; roll is 0 to 99.
  virtual void ChooseMove(int roll, int slot);
  // Hook run first by PlanMoves; nothing in the base.
  virtual void PrepareTurn();
  // Replaces the plan of the coming turn.
  virtual void PlanMoves();
  // Records and shows one planned move.
  virtual void SetMove(int slot, int value, AttackTypeMove kind);
  virtual void AddCold(int n);
  // A plain strike on the hero.
  virtual void DealDamage(int amount);
  // Step forward, carry out `moves`, step back.
  virtual engine::Routine PerformMovesRoutine();
  virtual engine::Routine GainArmorRoutine(int amount);
  // Part of a hit taken while armour is above 0.
  virtual void AbsorbDamage(int amount);
  virtual void LoseMorale(int amount);

  // --- fields, set in the enemy's template unless said ---
  engine::Ref<MovingDice> movingDice;  // set by the enemies manager at spawn
  engine::Ref<engine::SceneObject> goldObg;
  engine::Ref<engine::ui::Text> goldTxt;
  int goldValue = 0;
  float timeMove = 0.2f;
  std::string nameLoc;
  std::string discriptionLoc;
  engine::Ref<engine::ui::Text> nameTxt;
  engine::Ref<engine::ui::Text> discriptionTxt;
  engine::MaterialPtr dissapearMaterial;
  engine::MaterialPtr startMaterial;
  engine::MaterialPtr dissolveMaterial;  // own copy of dissapearMaterial, made at death
  float dissapearTime = 1;
  engine::AnimationReference animationIdle;
  engine::AnimationReference animationAttack;
  engine::AnimationReference animationCast;
  engine::AnimationReference animationHit;
  float sndAttackOffset = 1;
  float sndCastOffset = 0.5f;
  std::vector<engine::AudioClipPtr> attackSnd;
  engine::AudioClipPtr getDamage;
  engine::AudioClipPtr getDamageMoral;
  engine::Ref<engine::SkeletonFigure> anim;
  engine::Ref<engine::SceneObject> canvas;
  int valueAttack = 0;
  int valueArmor = 0;
  int valueHeal = 0;
  int valueMoralHeal = 0;
  int valueAttackStart = 0;
  int valueArmorStart = 0;
  int valueHealStart = 0;
  int valueMoralHealStart = 0;
  std::vector<int> valueMoves;  // parallel to `moves`
  int allLife = 0;
  int allArmor = 0;
  int allMoral = 0;
  int startLife = 0;
  int startMoral = 0;
  int startArmor = 0;
  int curLife = 0;   // cap of every heal
  int curMoral = 0;  // cap of every morale gain, and what morale is refilled to
  engine::Ref<engine::ui::Text> allLifeTxt;
  engine::Ref<engine::ui::Text> allArmorTxt;
  engine::Ref<engine::ui::Text> allMoralTxt;
  engine::Ref<engine::ui::Image> allLifeSlider;
  engine::Ref<engine::ui::Image> allMoralSlider;
  engine::Ref<engine::ui::Image> lifeSliderBack;
  engine::Ref<engine::ui::Image> moralSliderBack;
  engine::Ref<engine::ui::Text> roundAttackTxt;
  engine::Ref<engine::ui::Text> roundMoralTxt;
  engine::Ref<engine::SceneObject> armorObj;  // child 1 is punched on hits and armour gains
  engine::Ref<engine::SceneObject> lifeObj;   // child 2 is punched on heals
  engine::Ref<engine::SceneObject> moralObj;  // child 2 is punched on morale gains
  std::vector<engine::Ref<engine::ui::Text>> statusName;
  std::vector<engine::Ref<engine::ui::Text>> statusDisc;
  // Intent icons, one per move slot: an Image, and as child 0 a number label; all share the intent bar.
  std::vector<engine::Ref<engine::SceneObject>> moveStatus;
  float moveTime = 0.5f;
  engine::Ref<Hero> hero;  // found before the first frame
  engine::Vector3 startPosHero;
  engine::Vector3 attackPos;
  float percentPickUp = 10;
  std::vector<engine::Ref<engine::SceneObject>> allPickUp;
  int poisonDamage = 1;
  int countPoison = 0;
  int countCold = 0;
  int countCurse = 0;
  int countShield = 0;
  int countFire = 0;
  int countLight = 0;
  int countWeak = 0;
  engine::Ref<engine::SceneObject> statusPoison;
  engine::Ref<engine::SceneObject> statusCold;
  engine::Ref<engine::SceneObject> statusCurse;
  engine::Ref<engine::SceneObject> statusShield;
  engine::Ref<engine::SceneObject> statusFire;
  engine::Ref<engine::SceneObject> statusLight;
  engine::Ref<engine::SceneObject> statusWeak;
  engine::Ref<engine::ui::Text> statusPoisonTxt;
  engine::Ref<engine::ui::Text> statusColdTxt;
  engine::Ref<engine::ui::Text> statusCurseTxt;
  engine::Ref<engine::ui::Text> statusShieldTxt;
  engine::Ref<engine::ui::Text> statusFireTxt;
  engine::Ref<engine::ui::Text> statusLightTxt;
  engine::Ref<engine::ui::Text> statusWeakTxt;
  int percentTwoDice = 75;
  int percentThreeDice = 50;
  int percentFourDice = 10;
  int percentFiveDice = 0;
  engine::Ref<engine::SceneObject> statusPoisonObject;
  engine::Ref<engine::SceneObject> statusColdObject;
  engine::Ref<engine::SceneObject> statusCurseObject;
  engine::Ref<engine::SceneObject> statusShieldObject;
  engine::Ref<engine::SceneObject> statusFireObject;
  engine::Ref<engine::SceneObject> statusLightObject;
  engine::Ref<engine::SceneObject> statusWeakObject;
  std::vector<AttackTypeMove> attackMoves;   // the kinds this enemy may plan (besides canAttack)
  std::vector<std::string> attackTypeImage;  // sprite name per kind, indexed by the kind's value
  std::vector<std::string> attackMovesName;  // per kind value
  std::vector<std::string> attackMovesDisc;  // per kind value
  std::vector<AttackTypeMove> moves;         // the plan of the coming turn, in order
  engine::Ref<engine::SceneObject> particlesHeal;
  engine::Ref<engine::SceneObject> particlesArmor;
  engine::Ref<engine::SceneObject> particlesMoral;
  engine::Ref<engine::SceneObject> particlesFear;
  engine::Ref<engine::SceneObject> particlesPoison;
  engine::Ref<engine::SceneObject> particlesStun;
  engine::Ref<engine::SceneObject> particlesFire;
  engine::Ref<engine::SceneObject> particlesLightning;
  engine::Ref<engine::SceneObject> particlesCurse;
  engine::Ref<engine::SceneObject> particlesWeak;
  int frequencyAttack100 = 90;
  int frequencyAttack75 = 75;
  int frequencyAttack50 = 50;
  int frequencyAttack25 = 25;
  int percentSpecialAttack = 20;
  int difficultMoves = 0;
  engine::Color colorBuffMe;
  engine::Color colorBuffOther;
  engine::Color colorBuffMeOutline;
  engine::Color colorBuffOtherOutline;
  std::vector<AttackTypeMove> specialCandidates;
  std::vector<AttackTypeMove> supportCandidates;
  int roundHeal = 0;
  int roundMoral = 0;

  // Set by the first Die(): the enemy is leaving the fight. Lists of enemies skip it from then on.
  bool isDying = false;

  // --- damage, morale, death ---
  // The hit applies at once; a deadly one ends in Die() 0.4 s later.
  void TakeDamage(int amount);
  engine::Routine TakeDamageRoutine(int amount);
  void PiercingDamage(int amount);
  engine::Routine PiercingDamageRoutine(int amount);
  // The morale hit lands one frame later.
  void TakeMoraleDamage(int amount);
  engine::Routine MoraleDamageRoutine(int amount);
  bool IsDead() const { return allLife <= 0; }
  // True while the enemy can still be driven: alive, not dying, its object not being destroyed.
  bool IsInFight() const;
  // Acts only the first time: pays the gold once and starts the dissolve once.
  void Die();
  engine::Routine DissolveRoutine();
  void MoveBack();
  engine::Routine DestroyLaterRoutine();

  // --- gold ---
  void RefreshGold();
  void ReduceGold(int n);

  // --- statuses ---
  void AddPoison(int n);
  void AddCurse(int n);
  void AddFire(int n);
  void AddWeak(int n);
  void AddLightning(int n);
  void AddShield(int n);
  void AddOneShield();
  void RefreshStatuses();
  engine::Routine RestoreMoraleRoutine();

  // --- recovery ---
  void Heal(int amount);
  engine::Routine HealRoutine(int amount);
  void GainArmor(int amount);
  void GainMorale(int amount);
  engine::Routine GainMoraleRoutine(int amount);

  // --- planner ---
  void ChooseSpecialMove(int slot);
  void ChooseLifeMove(int slot);
  void ChooseMoraleMove(int slot);
  bool AnyAllyHurt() const;
  bool AnyAllyLowMorale() const;
  void ShowMoves();
  engine::Routine ShowMovesRoutine();

  // --- turn ---
  void PlayRound();
  engine::Routine StartPlayRound();
  void ShieldWeakestAlly();
  void HealWeakestAlly(int amount);
  void ArmorAlly(int amount);
  void PrayForWeakestAlly(int amount);
  // Hides the intent icon of the move being carried out.
  void HideMoveIcon();

  // --- small operations ---
  engine::Routine PlayAnimationRoutine(engine::AnimationReference animation);
  void TintMoveLabel(engine::SceneObject& icon, engine::Color colour, engine::Color outline);
  bool HasMove(AttackTypeMove kind) const;
  static int HalfValue(int a) { return a / 2; }

  // The fight's enemies that can still be driven (this one included while it is in the fight), in order.
  std::vector<Enemy*> Allies() const;
  // Number of moves a plan can show: one per intent icon. The name and description labels are not counted;
  // a slot without them only leaves its texts unset.
  int MoveSlotCount() const;
  // Index of the move the running turn is carrying out (-1 outside a turn).
  int currentMoveIndex = -1;

 protected:
  void Start() override;

  // The opening every plan shares: the hook, clearing, shrinking the icons, the cold test. Returns false
  // when the enemy is frozen and the plan stays empty.
  bool BeginPlan();
  // The move count of a plan (four draws), capped at the intent icons the enemy has.
  int RollMoveCount();
  // Shows one planned move on its icon and labels (the common tail of SetMove).
  void ShowPlannedMove(int slot, AttackTypeMove kind, int value, const std::string& name,
                       const std::string& description, engine::Color colour, engine::Color outline);
  // Shows the intent bar and the slot's icon with the kind's sprite and the number (none for 0).
  void ShowMoveIcon(int slot, AttackTypeMove kind, int value);
  // The approach and the retreat of a turn.
  engine::Routine StepForwardRoutine();
  engine::Routine StepBackRoutine();
  // Hides the icon of move k and starts its shrink.
  void BeginMove(int k);
  // A strike's sound and the weakness halving.
  void PrepareStrike();
  void PlayHeroSound(const engine::AudioClipPtr& clip) const;
  void RefreshLifeLabel();
  void RefreshMoraleLabel();
  void TweenLifeFront();
  void TweenLifeBack();
  void TweenMoraleFront();
  void TweenMoraleBack();
  void Punch(const engine::Ref<engine::SceneObject>& group, int child);
  static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
  // Shows the status's particles, adds to its counter and redraws the status bar.
  void AddStatus(const engine::Ref<engine::SceneObject>& particles, int& counter, int n);
  float LifeRatio() const;
  float MoraleRatio() const;
};
