#pragma once

#include <memory>
#include <random>
#include <set>
#include <string>

#include "AutoPlay.h"
#include "Hands.h"
#include "PlayHost.h"
#include "RunInvariants.h"
#include "engine/core/Ref.h"

class MovingDice;

namespace engine {
class SceneObject;
}

namespace autoplay {

// One whole run played headless by pointer input alone, from the main menu back to it. Each step looks at
// what is drawn (the open window, the map, the fight) and does what a plain player does there: the fight
// planner's best hand for the mana, the reward it can afford, the next node of the map. Every frame goes
// through the run's invariants.
class RunPlayer {
 public:
  // On a headless world of its own.
  explicit RunPlayer(const RunOptions& options);
  // On the caller's host (a window); its step is the run's.
  RunPlayer(const RunOptions& options, PlayHost& host);
  ~RunPlayer();
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  RunReport Play();

  // What the player looks at now, for reports: "menu", "map", "fight", "reward", ...
  std::string ScreenName();

 private:
  // --- the world and its clock (RunPlayer.cpp) ---
  void Start();
  void Frame();
  void Wait(double seconds);
  MovingDice* Controller() const;
  int SceneIndex() const;
  engine::SceneObject* Find(const std::string& path) const;
  bool ClickPath(const std::string& path);
  bool ClickIn(const engine::Ref<engine::SceneObject>& window, const std::string& path);
  bool ClickObject(engine::SceneObject& object, const std::string& what);
  void Note(const std::string& text);
  // A step of the menu scene; false when nothing could be done.
  bool ActInMenu();
  // A step of the run scene.
  bool ActInRun();
  void FinishRun(bool won);

  // --- windows (RunPlayerWindows.cpp) ---
  bool ActInWindows();
  bool ActInEndWindow();
  bool ActInReward();
  bool ActInRelicOffer();
  bool ActInShop();
  bool ActInDeck();
  bool ActInEditors();
  bool ActInFusion();
  bool ActInForgeEvents();
  bool ActInFreeDice();
  bool ActInConfirms();
  bool ActOnTutorial();
  // Presses the path once a visit of the window, when wanted.
  bool PressOnce(const std::string& what, bool wanted, const engine::Ref<engine::SceneObject>& window,
                 const std::string& path);
  // Once a visit, when the gold pays: the first of the cells (cellPrefix + index) not sold yet.
  bool BuyOnce(const std::string& what, int price, const engine::Ref<engine::SceneObject>& window,
               const std::string& cellPrefix, size_t cells);
  // A die view of the deck window that the policy wants for what the deck is open for; null when none.
  engine::SceneObject* ChooseDeckDie();

  // --- the fight and the field (RunPlayerFight.cpp) ---
  bool ActInFight();
  bool ActOnField();
  bool PlayHand();
  bool UsePotion();
  bool PickUpPotion();
  // Tries battle input while play is closed; the invariants check that nothing was taken.
  void ProbeClosedInput();

  // --- the map (RunPlayerMap.cpp) ---
  bool ActOnMap();
  bool BringIntoView(engine::SceneObject& node);

  RunOptions options_;
  std::unique_ptr<PlayHost> ownedHost_;
  PlayHost* host_ = nullptr;
  std::unique_ptr<Hands> hands_;
  std::unique_ptr<RunInvariants> invariants_;
  std::mt19937 random_;
  RunReport report_;
  bool ended_ = false;
  int frame_ = 0;
  // Of the window or level now open: what the policy has already done there.
  std::set<std::string> done_;
  std::string lastScreen_;
  int lastGold_ = 0;
  int lastBossLevel_ = -1;
  // The round and enemies' turn already probed (their fight round number).
  int probedRound_ = -1;
  int roundsPlayed_ = 0;
};

}  // namespace autoplay
