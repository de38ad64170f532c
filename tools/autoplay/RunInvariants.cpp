/*
 * Holds a run against its rules once a frame and collects the breaches as text. Check reads the
 * log and the save store first, with or without a fight controller, and goes on to gold, mana and
 * enemies only when there is one. The mana rule needs memory between frames: the phase last seen
 * and the mana the round began with, which ManaGiven can raise. Input tried while play is closed
 * is judged apart, by a snapshot taken before it and a comparison after.
 */
#include "RunInvariants.h"

#include <algorithm>

#include "Scripts/CellField.h"
#include "Scripts/DiceType.h"
#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/TypeRelic.h"
#include "Scripts/UseItem.h"
#include "engine/core/Log.h"

namespace autoplay {
namespace {

using Phase = MovingDice::FightPhase;
constexpr int kMapLevels = 3;
constexpr int kPotionSlots = 3;
constexpr int kLargestDieValue = 13;

}  // namespace

RunInvariants::RunInvariants(unsigned seed, ScreenName screen) : seed_(seed), screen_(std::move(screen)) {}

// The text without frame or screen is the key, so a rule broken for a hundred frames is kept once,
// with the first frame. Numbers are part of the text: "gold -1 below 0" and "gold -2 below 0" make
// two entries.
void RunInvariants::Fail(int frame, const std::string& what) {
  if (!seen_.insert(what).second) return;
  failures_.push_back("seed " + std::to_string(seed_) + " frame " + std::to_string(frame) + " screen " +
                      screen_() + ": " + what);
}

void RunInvariants::Check(const MovingDice* controller, int frame) {
  CheckLog(frame);
  CheckStore(controller, frame);
  if (!controller) return;
  if (controller->gold < 0) Fail(frame, "gold " + std::to_string(controller->gold) + " below 0");
  CheckMana(*controller, frame);
  CheckFight(*controller, frame);
}

void RunInvariants::CheckLog(int frame) {
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Error) Fail(frame, "error in the log: " + line.text);
  }
  // Cleared so that the next frame reads only its own lines and an old error is not put down to a
  // later frame.
  engine::Log::Clear();
}

void RunInvariants::CheckMana(const MovingDice& controller, int frame) {
  const int phase = static_cast<int>(controller.fightPhase);
  // A new hand is laid out with the round's mana.
  if (controller.fightPhase == Phase::startOfRoundEvaluation && lastPhase_ != phase)
    roundMana_ = controller.valueMana;
  // -1 switches the upper bound off until the next hand is laid out.
  if (controller.fightPhase == Phase::notFight) roundMana_ = -1;
  // Must follow the comparison above, which takes the round's mana only on the frame the phase is
  // entered. Set earlier, the two would be equal and the mana never taken.
  lastPhase_ = phase;
  if (controller.valueMana < 0) Fail(frame, "mana " + std::to_string(controller.valueMana) + " below 0");
  // With a round mana of 3, a mana of 3 passes and 4 fails. The evaluation phase is left out,
  // since the mana may still be changing there after its first frame was taken.
  if (roundMana_ >= 0 && controller.valueMana > roundMana_ &&
      controller.fightPhase != Phase::startOfRoundEvaluation)
    Fail(frame,
         "mana " + std::to_string(controller.valueMana) + " above the round's " + std::to_string(roundMana_));
}

// Only raises the bound: from 3, a mana of 5 makes it 5, while a mana of 1 leaves it at 3.
void RunInvariants::ManaGiven(const MovingDice& controller) {
  roundMana_ = std::max(roundMana_, controller.valueMana);
}

void RunInvariants::CheckStore(const MovingDice* controller, int frame) {
  const int gold = StoredKeys::Get(StoredKeys::Gold);
  if (gold < 0) Fail(frame, "stored gold " + std::to_string(gold) + " below 0");
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  if (count < 0 || count > MovingDice::kMaxStoredDice) Fail(frame, "\"DiceCount\" " + std::to_string(count));
  // A count out of range is already reported; the clamp keeps the loop within the records that can
  // exist, and a negative count reads none.
  for (int n = 0; n < std::clamp(count, 0, MovingDice::kMaxStoredDice); ++n) {
    const int type = StoredKeys::Get(StoredKeys::DiceType(n));
    const int value = StoredKeys::Get(StoredKeys::DiceValue(n));
    const int cost = StoredKeys::Get(StoredKeys::DiceCost(n));
    if (!IsKnownDiceType(static_cast<DiceType>(type)) || type == static_cast<int>(DiceType::none))
      Fail(frame, "die record " + std::to_string(n) + " of \"DiceCount\" " + std::to_string(count) +
                      " has no kind (" + std::to_string(type) + ")");
    if (value < 0 || value > kLargestDieValue || cost < 0)
      Fail(frame, "die record " + std::to_string(n) + " holds value " + std::to_string(value) + " cost " +
                      std::to_string(cost));
  }
  const int mapLevel = StoredKeys::Get(StoredKeys::MapLevel);
  if (mapLevel < 0 || mapLevel >= kMapLevels) Fail(frame, "\"MapLevel\" " + std::to_string(mapLevel));
  const int relics = StoredKeys::Get(StoredKeys::SkillCount);
  if (relics < 0 || relics > MovingDice::kMaxStoredRelics)
    Fail(frame, "\"SkillCount\" " + std::to_string(relics));
  for (int i = 0; i < std::clamp(relics, 0, MovingDice::kMaxStoredRelics); ++i) {
    if (!IsKnownRelic(static_cast<TypeRelic>(StoredKeys::Get(StoredKeys::Skill(i)))))
      Fail(frame, "relic record " + std::to_string(i) + " is no relic");
  }
  for (int slot = 0; slot < kPotionSlots; ++slot) {
    const std::string name = StoredKeys::Get(StoredKeys::InventoryItem(slot));
    // An empty name is an empty slot, not a breach.
    if (!name.empty() && !UseItem::KindOfStoredName(name))
      Fail(frame, "potion slot " + std::to_string(slot) + " holds \"" + name + "\"");
  }
  if (!controller) return;
  const int nodes = static_cast<int>(controller->eventsMapCur.size());
  const int position = StoredKeys::Get(StoredKeys::MapPosHero);
  // With no nodes there is no map to stand on, so the stored position is not judged.
  if (nodes > 0 && (position < 0 || position >= nodes))
    Fail(frame, "\"MapPosHero\" " + std::to_string(position) + " on a map of " + std::to_string(nodes));
  // The hand and the bag are a fight's: outside one they are left as the last fight left them.
  if (controller->fightPhase == Phase::notFight) return;
  for (const auto* records : {&controller->diceHand, &controller->diceBag}) {
    for (int record : *records) {
      // Measured against the stored count as it is, not clamped: with a count of 5, records 0 to 4
      // pass.
      if (record < 0 || record >= count)
        Fail(frame, "a die of the hand or bag names record " + std::to_string(record) + " of " +
                        std::to_string(count));
    }
  }
}

void RunInvariants::CheckFight(const MovingDice& controller, int frame) {
  // An empty enemy reference is a breach only while the player may act; in the other phases it is
  // let pass.
  if (!controller.canPlay()) return;
  for (size_t i = 0; i < controller.allEnemies.size(); ++i) {
    if (!controller.allEnemies[i]) Fail(frame, "enemy " + std::to_string(i) + " of the fight is destroyed");
  }
}

RunInvariants::ClosedInput RunInvariants::BeforeClosedInput(const MovingDice& controller) const {
  return {controller.CountFilledCells(), controller.valueMana};
}

void RunInvariants::AfterClosedInput(const MovingDice& controller, const ClosedInput& before, int frame) {
  // Either sign is enough: one more filled cell, or less mana. Mana that rises or cells that empty
  // in the meantime are not counted as a die taken.
  if (controller.CountFilledCells() > before.filledCells || controller.valueMana < before.mana)
    Fail(frame, "a die was taken while play was closed (phase " +
                    std::to_string(static_cast<int>(controller.fightPhase)) + ")");
}

}  // namespace autoplay
