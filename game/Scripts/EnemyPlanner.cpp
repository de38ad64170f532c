// How an enemy chooses the moves of its coming turn and shows them as intent icons.
#include <string>

#include "Scripts/Enemy.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Ease;
using engine::Random;
using engine::Routine;
using engine::Wait;
using Kind = Enemy::AttackTypeMove;

namespace {

constexpr float kShowMoveStep = 0.1f;
// Share of support moves that may become a shield.
constexpr int kShieldChance = 20;

// Depends on the declaration order of the enum: kinds from canPoison on count as special, so the
// place where a new kind is inserted decides whether SetMove hides its number.
bool IsSpecial(Kind kind) {
  return kind >= Kind::canPoison;
}

bool UsesAllyColours(Kind kind) {
  return kind == Kind::canArmorOther || kind == Kind::canHealOther || kind == Kind::canPrayOther ||
         kind == Kind::canShield;
}

// A maximum of 0 or less (a broken template) gives ratio 0, which plans nothing.
float PlanRatio(int value, int maximum) {
  return maximum <= 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maximum);
}

// A draw from low to high, both included.
int DrawInclusive(int low, int high) {
  // Random::Range leaves out its upper bound for whole numbers, hence the + 1: (4, 9) can give
  // both 4 and 9.
  return Random::Range(low, high + 1);
}

// Gives null for an index outside the list, so lists of unequal length can share one index. The
// pointer leads into the list and holds until the list changes.
template <typename List>
const typename List::value_type* Entry(const List& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

int Enemy::MoveSlotCount() const {
  return static_cast<int>(moveStatus.size());
}

void Enemy::PrepareTurn() {}

// Wipes the old plan and tells PlanMoves whether to make a new one. With countCold above 0 it
// returns false, which leaves moves empty and the bar hidden for a turn that the cold will cost
// anyway.
bool Enemy::BeginPlan() {
  PrepareTurn();
  moves.clear();
  valueMoves.clear();
  for (const engine::Ref<engine::SceneObject>& icon : moveStatus) {
    if (!icon) continue;
    // Scale zero is the starting point from which ShowMoveIcon lets the icon grow.
    icon->transform().localScale = engine::Vector3{};
    icon->SetActive(false);
  }
  engine::SceneObject* intentBar = moveStatus.empty() || !moveStatus[0] ? nullptr : moveStatus[0]->parent();
  if (countCold > 0) {
    if (intentBar) intentBar->SetActive(false);
    return false;
  }
  if (intentBar) intentBar->SetActive(true);
  return true;
}

// Each draw is 1 to 100, so a percentage of 0 never succeeds and 100 always does. With
// difficultMoves 1, a hit on percentFiveDice gives 6 whatever the earlier draws said; with 4 icons
// that is cut to 4.
int Enemy::RollMoveCount() {
  // Always four draws, in this order; a later success overrides an earlier one.
  int count = Random::Range(1, 101) <= percentTwoDice ? difficultMoves + 2 : difficultMoves + 1;
  if (Random::Range(1, 101) <= percentThreeDice) count = difficultMoves + 3;
  if (Random::Range(1, 101) <= percentFourDice) count = difficultMoves + 4;
  if (Random::Range(1, 101) <= percentFiveDice) count = difficultMoves + 5;
  const int slots = MoveSlotCount();
  if (count > slots) {
    engine::Log::Warning("Enemy " + gameObject().name + " rolled " + std::to_string(count) +
                         " moves but has " + std::to_string(slots) + " intent icons; it plans " +
                         std::to_string(slots));
    count = slots;
  }
  return count;
}

// Fills moves and valueMoves slot by slot. The weaker of life and morale sets the attack threshold
// and also decides which support list is tried.
void Enemy::PlanMoves() {
  if (!BeginPlan()) return;
  const int count = RollMoveCount();
  roundHeal = 0;
  roundMoral = 0;
  for (int slot = 0; slot < count; ++slot) {
    const int f = Random::Range(0, 100);
    const int g = Random::Range(0, 100);
    // Healing already planned for this turn counts as if done: 40 of 100 gives 0.4, and after a
    // planned heal of 20 the next slot sees 0.6 and, if life still decides, uses frequencyAttack75
    // instead of frequencyAttack50.
    const float life = PlanRatio(allLife + roundHeal, curLife);
    const float morale = PlanRatio(allMoral + roundMoral, curMoral);
    const bool lifeDecides = life <= morale;
    // Only SetMove changes the sums behind the ratio, so when one slot is skipped for a ratio of 0
    // the remaining slots are skipped too. The plan therefore has no gaps, and BeginMove can use
    // the index of a move as the index of its icon.
    const float ratio = lifeDecides ? life : morale;
    // A ratio of 0 or less plans nothing for the slot.
    if (ratio <= 0) continue;
    // The threshold is the percentage chance of an attack: with 60, an f of 0 to 59 leads to
    // ChooseMove and 60 to 99 to a support move.
    int threshold = frequencyAttack25;
    if (ratio >= 0.75f) {
      threshold = frequencyAttack100;
    } else if (ratio >= 0.5f) {
      threshold = frequencyAttack75;
    } else if (ratio >= 0.25f) {
      threshold = frequencyAttack50;
    }
    if (f >= threshold) {
      if (lifeDecides) {
        ChooseLifeMove(slot);
      } else {
        ChooseMoraleMove(slot);
      }
    } else {
      ChooseMove(g, slot);
    }
  }
}

void Enemy::ChooseMove(int roll, int slot) {
  if (roll < percentSpecialAttack) {
    ChooseSpecialMove(slot);
  } else {
    SetMove(slot, valueAttack, Kind::canAttack);
  }
}

// Gives the special kinds this enemy has an equal chance; if it has none, the slot becomes a plain
// attack.
void Enemy::ChooseSpecialMove(int slot) {
  specialCandidates.clear();
  for (Kind kind : {Kind::canWeakness, Kind::canCurse, Kind::canStun, Kind::canFire, Kind::canLightning,
                    Kind::canPoison}) {
    if (HasMove(kind)) specialCandidates.push_back(kind);
  }
  const int index = Random::Range(0, static_cast<int>(specialCandidates.size()));
  SetMove(slot, valueAttack, specialCandidates.empty() ? Kind::canAttack : specialCandidates[index]);
}

// Collects the support moves that are of use now and picks one evenly. If none qualifies, a fresh
// roll goes to ChooseMove, so the slot is still filled.
void Enemy::ChooseLifeMove(int slot) {
  supportCandidates.clear();
  if (HasMove(Kind::canHeal) && allLife != curLife) supportCandidates.push_back(Kind::canHeal);
  if (HasMove(Kind::canHealOther) && AnyAllyHurt()) supportCandidates.push_back(Kind::canHealOther);
  if (HasMove(Kind::canArmor)) supportCandidates.push_back(Kind::canArmor);
  if (HasMove(Kind::canArmorOther)) supportCandidates.push_back(Kind::canArmorOther);
  if (Random::Range(0, 100) < kShieldChance && HasMove(Kind::canShield)) {
    supportCandidates.push_back(Kind::canShield);
  }
  const int index = Random::Range(0, static_cast<int>(supportCandidates.size()));
  if (supportCandidates.empty()) {
    ChooseMove(Random::Range(0, 100), slot);
  } else {
    SetMove(slot, valueHeal, supportCandidates[index]);
  }
}

// Works like ChooseLifeMove, but canShield needs no kShieldChance roll here.
void Enemy::ChooseMoraleMove(int slot) {
  supportCandidates.clear();
  if (HasMove(Kind::canPray) && allMoral != curMoral) supportCandidates.push_back(Kind::canPray);
  if (HasMove(Kind::canPrayOther) && AnyAllyLowMorale()) supportCandidates.push_back(Kind::canPrayOther);
  if (HasMove(Kind::canShield)) supportCandidates.push_back(Kind::canShield);
  const int index = Random::Range(0, static_cast<int>(supportCandidates.size()));
  if (supportCandidates.empty()) {
    ChooseMove(Random::Range(0, 100), slot);
  } else {
    SetMove(slot, valueMoralHeal, supportCandidates[index]);
  }
}

bool Enemy::AnyAllyHurt() const {
  for (const Enemy* ally : Allies()) {
    if (ally->allLife != ally->curLife) return true;
  }
  return false;
}

bool Enemy::AnyAllyLowMorale() const {
  for (const Enemy* ally : Allies()) {
    if (ally->allMoral != ally->curMoral) return true;
  }
  return false;
}

// Draws fresh values for all four families, then keeps the one that fits the kind. A start value
// of 9 gives 4 to 9, since 9 / 2 is 4. The unnamed second parameter has no effect on the result.
void Enemy::SetMove(int slot, int /*value*/, AttackTypeMove kind) {
  valueAttack = DrawInclusive(valueAttackStart / 2, valueAttackStart);
  valueArmor = DrawInclusive(valueArmorStart / 2, valueArmorStart);
  valueMoralHeal = DrawInclusive(valueMoralHealStart / 2, valueMoralHealStart);
  valueHeal = DrawInclusive(valueHealStart / 2, valueHealStart);

  int moveValue = 0;
  switch (kind) {
    case Kind::canAttack:
      moveValue = valueAttack;
      break;
    case Kind::canArmor:
    case Kind::canArmorOther:
      moveValue = valueArmor;
      break;
    case Kind::canHeal:
    case Kind::canHealOther:
      moveValue = valueHeal;
      break;
    case Kind::canPray:
    case Kind::canPrayOther:
      moveValue = valueMoralHeal;
      break;
    default:
      moveValue = 0;  // the shield and the status strikes carry no number
      break;
  }
  // valueMoves and moves each grow by one entry per call, because PerformMovesRoutine pairs them
  // by index.
  valueMoves.push_back(moveValue);
  // Only healing and prayer for the enemy itself feed back into the ratios of PlanMoves; help for
  // allies does not.
  if (kind == Kind::canHeal) roundHeal += moveValue;
  if (kind == Kind::canPray) roundMoral += moveValue;

  const int kindIndex = static_cast<int>(kind);
  const std::string* name = Entry(attackMovesName, kindIndex);
  const std::string* description = Entry(attackMovesDisc, kindIndex);
  const bool ally = UsesAllyColours(kind);
  // A shown value of 0 makes ShowMoveIcon leave the number blank.
  const int shown = kind == Kind::canShield || IsSpecial(kind) ? 0 : moveValue;
  ShowPlannedMove(slot, kind, shown, name ? *name : "", description ? *description : "",
                  ally ? colorBuffOther : colorBuffMe, ally ? colorBuffOtherOutline : colorBuffMeOutline);
  moves.push_back(kind);
}

void Enemy::ShowPlannedMove(int slot, AttackTypeMove kind, int value, const std::string& name,
                            const std::string& description, engine::Color colour, engine::Color outline) {
  // Two things can be missing: the list entry for the slot and the object behind the handle. In
  // either case that part is left out and the rest is still shown.
  if (const auto* label = Entry(statusName, slot); label && *label) {
    (*label)->text = RunTexts::Translated(name);
  }
  if (const auto* label = Entry(statusDisc, slot); label && *label) {
    (*label)->text = RunTexts::Translated(description);
  }
  if (const auto* icon = Entry(moveStatus, slot); icon && *icon) TintMoveLabel(**icon, colour, outline);
  ShowMoveIcon(slot, kind, value);
}

void Enemy::ShowMoveIcon(int slot, AttackTypeMove kind, int value) {
  const auto* iconRef = Entry(moveStatus, slot);
  if (!iconRef || !*iconRef) {
    engine::Log::Warning("Enemy " + gameObject().name + " has no intent icon for move slot " +
                         std::to_string(slot));
    return;
  }
  engine::SceneObject& icon = **iconRef;
  if (icon.parent()) icon.parent()->SetActive(true);
  icon.SetActive(true);
  if (auto* image = icon.GetComponent<engine::ui::Image>()) {
    const std::string* sprite = Entry(attackTypeImage, static_cast<int>(kind));
    image->sprite = sprite ? *sprite : "";
  }
  if (engine::SceneObject* numberObject = icon.GetChild(0)) {
    if (auto* number = numberObject->GetComponent<engine::ui::Text>()) {
      number->text = value == 0 ? "" : std::to_string(value);
    }
  }
  engine::Tweens::Scale(icon.transform(), engine::Vector3::One(), timeMove).SetEase(Ease::Linear);
}

void Enemy::ShowMoves() {
  StartRoutine(ShowMovesRoutine());
}

// Icon i starts to grow about i * kShowMoveStep seconds in, so the fourth one starts after 0.3.
Routine Enemy::ShowMovesRoutine() {
  for (size_t i = 0; i < moveStatus.size(); ++i) {
    // Read the handle anew at each step: the enemy may have been re-planned while this ran.
    if (moveStatus[i]) {
      engine::Tweens::Scale(moveStatus[i]->transform(), engine::Vector3::One(), timeMove)
          .SetEase(Ease::Linear);
    }
    co_await Wait(kShowMoveStep);
  }
}
