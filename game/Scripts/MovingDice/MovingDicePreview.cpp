// The round preview: the evaluated hand's numbers shown on the target enemy and on the hero, and the log
// line of the five cards.

#include <array>
#include <string>

#include "Scripts/Enemy.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Poker/HandCard.h"
#include "engine/core/Log.h"

namespace {

struct PreviewLabel {
  engine::ui::Text* label;
  const char* sign;
  int number;

  std::string Text() const { return number > 0 ? sign + std::to_string(number) : std::string(); }
};

}  // namespace

void MovingDice::ApplyRoundPreview() {
  if (cardResult) {
    roundAttack = cardResult->roundAttack;
    roundShield = cardResult->roundArmor;
    roundHeal = cardResult->roundHeal;
    roundMoral = cardResult->roundMagic;
  }
  if (hero && hero->armorObj) hero->armorObj->SetActive(roundShield > 0 || hero->allArmor > 0);
  if (previewRoutine.IsRunning()) StopRoutine(previewRoutine);
  previewRoutine = StartRoutine(ShowRoundPreviewRoutine());
}

engine::Routine MovingDice::ShowRoundPreviewRoutine() {
  // Asked again at every step: the target may die while the preview runs.
  const auto labels = [this] {
    std::array<PreviewLabel, 4> all{};
    Enemy* enemy = target.get();
    Hero* figure = hero.get();
    all[0] = {enemy ? enemy->roundAttackTxt.get() : nullptr, "-", roundAttack};
    all[1] = {enemy ? enemy->roundMoralTxt.get() : nullptr, "-", roundMoral};
    all[2] = {figure ? figure->roundShieldTxt.get() : nullptr, "+", roundShield};
    all[3] = {figure ? figure->roundHealTxt.get() : nullptr, "+", roundHeal};
    return all;
  };
  co_await engine::NextFrame();
  for (const PreviewLabel& preview : labels()) {
    if (!preview.label) continue;
    // Compared with the sign and the number even when the number is 0 (whose label is empty).
    if (preview.label->text != preview.sign + std::to_string(preview.number)) {
      engine::Tweens::Scale(preview.label->transform(), {0, 0, 0}, timeMove).SetEase(engine::Ease::Linear);
    }
  }
  co_await engine::Wait(2 * timeMove);
  for (const PreviewLabel& preview : labels()) {
    if (preview.label) preview.label->text = preview.Text();
  }
  for (const PreviewLabel& preview : labels()) {
    if (!preview.label) continue;
    engine::Tweens::Scale(preview.label->transform(), {1, 1, 1}, timeMove).SetEase(engine::Ease::Linear);
  }
}

void MovingDice::LogCards() {
  Board cards{};
  for (int i = 0; i < kHandSize && i < static_cast<int>(allCards.size()); ++i) {
    if (allCards[i]) cards[i] = allCards[i]->ToHandCard();
  }
  engine::Log::Info(FormatCards(cards));
}
