/*
 * Plans and plays the golem's turn. PlanMoves puts armour in slot 0 and leaves the other slots to
 * the base class's choice. SetMove records a move's kind and value at the same index of two lists.
 * PerformMovesRoutine later walks those lists in order, so both must grow together.
 */
#include "Scripts/Bosses/BossGolem.h"

#include <algorithm>
#include <string>

#include "Scripts/Hero.h"
#include "engine/core/Random.h"

using engine::Routine;
using engine::Wait;
using Kind = Enemy::AttackTypeMove;

namespace {

template <typename List>
std::string EntryOr(const List& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}

}  // namespace

void BossGolem::AddCold(int /*n*/) {
  // The golem never holds cold, whatever its source.
}

void BossGolem::LoseMorale(int /*amount*/) {
  if (roundMoralTxt) roundMoralTxt->text = "";
}

void BossGolem::PlanMoves() {
  if (!BeginPlan()) return;
  const int count = RollMoveCount();
  if (count <= 0) return;
  SetMove(0, startArmor, Kind::canArmor);
  for (int slot = 1; slot < count; ++slot) Enemy::ChooseMove(engine::Random::Range(0, 100), slot);
}

void BossGolem::SetMove(int slot, int value, AttackTypeMove kind) {
  // Rolled anew on every call: a start value of 10 gives 5 to 10, as the upper bound is left out.
  // The attack case records this roll and ignores the value passed in.
  valueAttack = engine::Random::Range(valueAttackStart / 2, valueAttackStart + 1);
  int recorded = value;
  int nameIndex = -1;
  switch (kind) {
    case Kind::canAttack:
      recorded = valueAttack;
      nameIndex = 0;
      break;
    case Kind::canArmor:
      recorded = valueArmor;
      nameIndex = 1;
      break;
    case Kind::canStun:
      recorded = 0;
      nameIndex = static_cast<int>(Kind::canStun);
      break;
    default:
      // Not a golem move (its move list offers only the stun as a special): the value passed is kept so
      // the planned kinds and values stay paired, and the turn skips it.
      break;
  }
  valueMoves.push_back(recorded);
  if (nameIndex >= 0) {
    ShowPlannedMove(slot, kind, recorded, EntryOr(attackMovesName, nameIndex),
                    EntryOr(attackMovesDisc, nameIndex), colorBuffMe, colorBuffMeOutline);
  } else {
    ShowMoveIcon(slot, kind, recorded);  // the icon and the number only
  }
  moves.push_back(kind);
}

Routine BossGolem::GainArmorRoutine(int amount) {
  // Fire is checked before the wait and cuts the gain to nothing, though the punch still plays.
  if (countFire > 0) amount = 0;
  co_await Wait(sndCastOffset);
  if (hero) PlayHeroSound(hero->getArmor);
  Punch(armorObj, 1);
  // With 4 held, a start armour of 10 and a gain of 10, the result is 10, not 14.
  allArmor = std::min(allArmor + amount, startArmor);
  Show(armorObj, allArmor > 0);
  if (allArmorTxt) allArmorTxt->text = std::to_string(allArmor);
}

Routine BossGolem::PerformMovesRoutine() {
  co_await StepForwardRoutine();
  for (int k = 0; k < static_cast<int>(moves.size()); ++k) {
    bool struck = false;
    BeginMove(k);
    valueAttack = k < static_cast<int>(valueMoves.size()) ? valueMoves[k] : 0;
    valueArmor = startArmor;
    switch (moves[k]) {
      case Kind::canAttack:
        StartRoutine(PlayAnimationRoutine(animationAttack));
        struck = true;
        co_await Wait(sndAttackOffset);
        PrepareStrike();
        DealDamage(valueAttack);
        // The offset already waited is taken off, so the move lasts as long as the animation
        // running alongside it.
        co_await Wait(animationAttack.duration - sndAttackOffset);
        break;
      case Kind::canArmor:
        StartRoutine(PlayAnimationRoutine(animationCast));
        GainArmor(valueArmor);
        co_await Wait(animationCast.duration);
        break;
      case Kind::canStun:
        StartRoutine(PlayAnimationRoutine(animationAttack));
        struck = true;
        co_await Wait(sndAttackOffset);
        PrepareStrike();
        if (hero) {
          // SetMove records 0 for a stun, so the damage passed here is 0 and the effect is the one
          // cold.
          hero->TakeDamage(valueAttack);
          hero->AddCold(1);
        }
        co_await Wait(animationAttack.duration - sndAttackOffset);
        break;
      default:
        break;  // not a golem move: straight on, without a wait
    }
    // Spikes answer each strike and may kill the golem, so the life check comes after them. It
    // drops the remaining moves, but the step back still runs.
    if (struck && hero && hero->countSpikes > 0) TakeDamage(hero->countSpikes);
    if (allLife <= 0) break;
  }
  co_await StepBackRoutine();
}
