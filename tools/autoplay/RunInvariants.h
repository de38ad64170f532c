#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

class MovingDice;

namespace autoplay {

// The rules a run must keep every frame, whatever the player does: gold never below 0, the mana within the
// round's mana, the stored dice records as many as "DiceCount" says and each a die, no destroyed enemy left
// in the fight, every stored index inside what it points into, no error line in the log, and no battle
// input taken while play is closed. A broken rule is kept once, with the seed, the frame and the screen.
class RunInvariants {
 public:
  using ScreenName = std::function<std::string()>;

  RunInvariants(unsigned seed, ScreenName screen);

  void Check(const MovingDice* controller, int frame);
  // The battle input tried while play was closed: what the board and the mana were before, checked after.
  struct ClosedInput {
    int filledCells = 0;
    int mana = 0;
  };
  ClosedInput BeforeClosedInput(const MovingDice& controller) const;
  void AfterClosedInput(const MovingDice& controller, const ClosedInput& before, int frame);
  // The player used a potion or took a die back: the round's mana may be what the mana is now.
  void ManaGiven(const MovingDice& controller);

  const std::vector<std::string>& failures() const { return failures_; }

 private:
  void Fail(int frame, const std::string& what);
  void CheckMana(const MovingDice& controller, int frame);
  void CheckStore(const MovingDice* controller, int frame);
  void CheckFight(const MovingDice& controller, int frame);
  void CheckLog(int frame);

  unsigned seed_;
  ScreenName screen_;
  std::vector<std::string> failures_;
  std::set<std::string> seen_;
  // The mana a round started with (a new hand laid out), and the phase last seen.
  int roundMana_ = -1;
  int lastPhase_ = -1;
};

}  // namespace autoplay
