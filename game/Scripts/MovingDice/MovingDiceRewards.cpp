// The reward window of a won ordinary or elite fight. Its offered dice and prices are filled by the reward
// operations when they are built; for now the window opens over the battle screen.
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"

void MovingDice::OpenRewardWindow() {
  engine::Log::Info("Open Reward");
  if (soundManager) soundManager->InstSound(windowOpen);
  if (hero) {
    for (const auto* label : {&hero->roundShieldTxt, &hero->roundHealTxt}) {
      if (*label) (*label)->gameObject().SetActive(false);
    }
    if (hero->armorObj) hero->armorObj->SetActive(false);
    if (hero->armorObj2) hero->armorObj2->SetActive(false);
  }
  if (!windowReward) {
    engine::Log::Error("OpenRewardWindow: the run controller has no reward window");
    return;
  }
  OpenWindow(*windowReward);
}
