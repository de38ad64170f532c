/*
 * Runs the hand evaluator against the cards of the scene and shows what it finds. Each evaluation
 * step copies the cards into `board`, lets the evaluator work on it and mirrors the outcome into
 * the public fields through AfterStep. StartEvaluation launches SetupRelics, which spreads the
 * steps over frames and ends in UpdateResult; that one scores the hand, informs the controller and
 * shrinks the labels whose text is about to change. ShowValuesRoutine, restarted by AfterStep
 * after new numbers, swaps the texts and grows the labels again.
 */
#include "Scripts/Poker/CardResult.h"

#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/ScoreMath.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizationError.h"

namespace {

void LogLine(std::string_view line) {
  engine::Log::Info(line);
}

// The upper bound is exclusive, the convention DealRandom counts on when it passes kAceValue + 1
// to be able to draw an ace.
int EngineDraw(int min, int maxExclusive) {
  return engine::Random::Range(min, maxExclusive);
}

// A place on the board with no card: it does not count and scores nothing.
HandCard NoCard() {
  HandCard card;
  card.cardSuit = CardSuit::None;
  card.startSuit = CardSuit::None;
  card.isCanUseInResult = false;
  return card;
}

}  // namespace

// Starts from a full set of ones and overlays the authored list, so a short list leaves its tail
// at 1 and surplus entries are ignored. A wrong count is logged and does not stop the component.
void CardResult::Awake() {
  HandMultipliers multipliers{};
  multipliers.fill(1.0f);
  if (multiplierResult.size() != kMultiplierCount) {
    engine::Log::Error("the hand evaluator has " + std::to_string(multiplierResult.size()) +
                       " hand multipliers instead of " + std::to_string(kMultiplierCount) +
                       "; the missing ones multiply by 1");
  }
  for (size_t i = 0; i < multiplierResult.size() && i < multipliers.size(); ++i)
    multipliers[i] = multiplierResult[i];
  // Replaces the whole evaluator, so state set on it before this point, such as extra multipliers,
  // is gone.
  evaluator = HandEvaluator(multipliers);
  if (deckCards.size() != kHandSize) {
    engine::Log::Error("the hand evaluator has " + std::to_string(deckCards.size()) + " cards instead of " +
                       std::to_string(kHandSize));
  }
}

void CardResult::Start() {
  if (!StoredKeys::Get(StoredKeys::IsTutor)) return;
  const auto& cards = AllCards();
  Board tutorial{};
  for (int i = 0; i < kHandSize && i < static_cast<int>(cards.size()); ++i) {
    // The cards are read first because LayOutTutorialHand writes just values and suits; the other
    // fields of each HandCard go back as they came.
    if (cards[i]) tutorial[i] = cards[i]->ToHandCard();
  }
  LayOutTutorialHand(tutorial);
  for (int i = 0; i < kHandSize && i < static_cast<int>(cards.size()); ++i) {
    if (cards[i]) cards[i]->FromHandCard(tutorial[i]);
  }
}

const std::vector<engine::Ref<Card>>& CardResult::AllCards() const {
  return movingDice ? movingDice->allCards : deckCards;
}

// Both lists skip the same empty entries and grow together, so one index names the same relic in
// each. With icons A, empty, B, relic B has index 1 in both lists.
CardResult::OwnedRelics CardResult::CollectOwnedRelics() const {
  OwnedRelics owned;
  if (!movingDice) return owned;
  for (const auto& icon : movingDice->allSkills) {
    if (!icon) continue;
    owned.kinds.push_back(icon->typeRelic);
    owned.icons.push_back(icon);
  }
  return owned;
}

// `owned` must be the collection the firings were made with, since ownedIndex is a position in
// that list. An index outside it is passed over.
void CardResult::ShowRelicFirings(const RelicFirings& firings, const OwnedRelics& owned) const {
  for (const RelicFiring& firing : firings) {
    if (firing.ownedIndex < 0 || firing.ownedIndex >= static_cast<int>(owned.icons.size())) continue;
    Skill* icon = owned.icons[firing.ownedIndex].get();
    if (!icon) continue;
    engine::Transform& transform = icon->transform();
    // A punch still under way is finished first: started from a swung scale, the new one would end there.
    engine::Tweens::Complete(&transform);
    engine::Tweens::PunchScale(transform, {kRelicPunch, kRelicPunch, 0}, kRelicPunchSeconds,
                               kRelicPunchVibrato, kRelicPunchElasticity);
  }
}

bool CardResult::IsFightLevel() const {
  if (!movingDice) return false;
  const auto level = movingDice->typeLevel;
  return level == MovingDice::TypeLevel::battle || level == MovingDice::TypeLevel::eliteBattle ||
         level == MovingDice::TypeLevel::boss;
}

ScoringContext CardResult::Context(const OwnedRelics& owned, RelicFirings* firings) const {
  ScoringContext context;
  context.ownedRelics = owned.kinds;
  context.storedSkillCount = StoredKeys::Get(StoredKeys::SkillCount);
  context.heroWeak = hero && hero->countWeak > 0;
  context.random = EngineDraw;
  context.log = LogLine;
  context.firings = firings;
  return context;
}

void CardResult::CopyCardsIn() {
  for (int i = 0; i < kHandSize; ++i) {
    const bool present = i < static_cast<int>(deckCards.size()) && deckCards[i];
    // An empty place is overwritten too, otherwise the board would keep the data of the card that
    // lay there before.
    board[i] = present ? deckCards[i]->ToHandCard() : NoCard();
  }
}

void CardResult::CopyCardsOut() {
  for (int i = 0; i < kHandSize && i < static_cast<int>(deckCards.size()); ++i) {
    if (deckCards[i]) deckCards[i]->FromHandCard(board[i]);
  }
}

// Takes the evaluator's state over first and updates the display last, because the badge text is
// built from the extraMultiplicator field set here.
void CardResult::AfterStep() {
  const HandResult& hand = evaluator.Result();
  deckResult = hand.deckResult;
  currentMultiplier = hand.currentMultiplier;
  extraMultiplicator = evaluator.ExtraMultipliers().ExtraMultiplicator();
  useCards = hand.useCards;
  roundAttack = hand.roundAttack;
  roundArmor = hand.roundArmor;
  roundHeal = hand.roundHeal;
  roundMagic = hand.roundMagic;
  deckCardsSort.clear();
  for (int i = 0; i < hand.sortedCount; ++i) {
    const int boardIndex = hand.deckCardsSort[i];
    // A place without a scene card is kept as null instead of being dropped, so that entry i still
    // belongs to useCards[i].
    deckCardsSort.push_back(boardIndex < static_cast<int>(deckCards.size()) ? deckCards[boardIndex]
                                                                            : nullptr);
  }
  if (evaluator.ExtraMultipliers().Revision() != shownBadgeRevision) RefreshMultiplierBadge();
  // Compares the computation counter and not the numbers: a new computation with equal results
  // restarts the display too, while a step that computed nothing leaves a running one alone.
  if (hand.roundValuesComputations != shownComputations) {
    shownComputations = hand.roundValuesComputations;
    RestartShowValues();
  }
}

void CardResult::RefreshMultiplierBadge() {
  shownBadgeRevision = evaluator.ExtraMultipliers().Revision();
  if (extraMultiplicatorTxt) extraMultiplicatorTxt->text = "+" + FormatMultiplier(extraMultiplicator);
  if (extraMultiplicatorGO) extraMultiplicatorGO->SetActive(evaluator.ExtraMultipliers().ShowsBadge());
}

void CardResult::StartEvaluation(bool isStartRound) {
  if (movingDice && movingDice->roundEnd) return;
  for (const auto& card : AllCards()) {
    if (card) card->SetHighlight(false);
  }
  StartRoutine(SetupRelics(isStartRound));
}

engine::Routine CardResult::SetupRelics(bool isStartRound) {
  SortHand();
  co_await engine::NextFrame();

  // The board is read again after each pause, so changes made to the cards between two frames are
  // taken in.
  CopyCardsIn();
  evaluator.ClearMarks(board, Context({}, nullptr));
  AfterStep();
  co_await engine::NextFrame();

  {
    // Collected after the pause to match the relics owned in this frame. The block releases the
    // icon references before the routine is suspended again.
    const OwnedRelics owned = CollectOwnedRelics();
    RelicFirings firings;
    CopyCardsIn();
    evaluator.ApplyRelics(board, isStartRound, Context(owned, &firings));
    // Must come before the next CopyCardsIn, which refills the board from the cards and would wipe
    // out what the relics changed.
    CopyCardsOut();
    ShowRelicFirings(firings, owned);
    AfterStep();
  }
  co_await engine::NextFrame();

  // The relics may have changed values or suits, so the order found by the first sort can no
  // longer be relied on.
  SortHand();
  co_await engine::NextFrame();

  UpdateResult();
}

void CardResult::SortHand() {
  CopyCardsIn();
  evaluator.SortHand(board);
  AfterStep();
}

void CardResult::EvaluateHand() {
  CopyCardsIn();
  // The collected relics live until this statement ends, hence through the whole call. No firing
  // list is passed, so scoring here punches no icons.
  evaluator.EvaluateHand(board, Context(CollectOwnedRelics(), nullptr));
  const HandResult& hand = evaluator.Result();
  // With no hand to name, the texts are reset at once instead of waiting for the display routine.
  if (hand.resultLabelKey.empty()) {
    resultLabel.clear();
    if (textResult) textResult->text.clear();
    for (engine::ui::Text* label : ResultLabels()) {
      if (label && label != textResult.get()) label->text = "0";
    }
  } else {
    resultLabel = ResultLabel(engine::Localization::Get(hand.resultLabelKey), hand.currentMultiplier);
  }
  AfterStep();
}

// UpdateResult pairs these labels with its new texts by position: name, attack, heal, armour,
// magic. Keep both orders alike; entries may be null.
std::vector<engine::ui::Text*> CardResult::ResultLabels() const {
  return {textResult.get(), textResultAttack.get(), textResultHeal.get(), textResultArmor.get(),
          textResultMagic.get()};
}

void CardResult::UpdateResult() {
  // Kept before EvaluateHand overwrites resultLabel; the sound decision at the end needs both.
  const std::string previousLabel = resultLabel;
  try {
    EvaluateHand();
  } catch (const engine::LocalizationError& error) {
    engine::Log::Error(std::string("the hand was not scored: ") + error.what());
    return;
  }
  if (movingDice) {
    movingDice->ApplyRoundPreview();
    movingDice->EvaluationEnded();
  }
  for (const auto& card : AllCards()) {
    if (card) card->RefreshFace();
  }
  const std::vector<engine::ui::Text*> labels = ResultLabels();
  const std::array<std::string, 5> newTexts = {resultLabel, std::to_string(roundAttack),
                                               std::to_string(roundHeal), std::to_string(roundArmor),
                                               std::to_string(roundMagic)};
  bool anyChange = false;
  for (size_t i = 0; i < labels.size(); ++i) {
    // The label still shows the old text here, since ShowValuesRoutine writes the new one after
    // its first wait. Labels that already match keep their size.
    if (!labels[i] || labels[i]->text == newTexts[i]) continue;
    anyChange = true;
    engine::Tweens::Scale(labels[i]->transform(), {0, 0, 0}, timeScale).SetEase(engine::Ease::Linear);
  }
  // New numbers under an unchanged hand name and multiplier stay silent.
  if (anyChange && resultLabel != previousLabel) PlayResultSound();
}

void CardResult::SetUsedCards(bool b0, bool b1, bool b2, bool b3, bool b4) {
  CopyCardsIn();
  evaluator.SetUsedCards(board, {b0, b1, b2, b3, b4}, Context({}, nullptr));
  AfterStep();
}

void CardResult::ComputeRoundValues() {
  CopyCardsIn();
  evaluator.ComputeRoundValues(board, Context({}, nullptr));
  AfterStep();
}

// Works on the state mirrored by the last AfterStep. With three sorted cards, hearts at 0 and 2
// and useCards true for 0 and 1, the count for hearts is 1.
int CardResult::CountUsedCardsOfSuit(CardSuit suit) const {
  int count = 0;
  for (size_t i = 0; i < deckCardsSort.size() && i < useCards.size(); ++i) {
    if (useCards[i] && deckCardsSort[i] && deckCardsSort[i]->cardSuit == suit) ++count;
  }
  return count;
}

void CardResult::RestartShowValues() {
  // A routine still waiting reads the fields when it wakes, so it would show the new numbers
  // before the labels have finished shrinking.
  if (showValuesRoutine.IsRunning()) StopRoutine(showValuesRoutine);
  showValuesRoutine = StartRoutine(ShowValuesRoutine());
}

// The first wait equals the shrink time of UpdateResult, so texts change while those labels are at
// zero scale. With timeScale 0.2 they shrink until 0.2 s, change there, start growing at 0.4 s and
// are full size at 0.6 s.
engine::Routine CardResult::ShowValuesRoutine() {
  co_await engine::Wait(timeScale);
  for (size_t i = 0; i < deckCardsSort.size() && i < useCards.size(); ++i) {
    if (useCards[i] && deckCardsSort[i]) deckCardsSort[i]->SetHighlight(true);
  }
  if (textResult) textResult->text = resultLabel;
  if (textResultAttack) textResultAttack->text = std::to_string(roundAttack);
  if (textResultHeal) textResultHeal->text = std::to_string(roundHeal);
  if (textResultArmor) textResultArmor->text = std::to_string(roundArmor);
  if (textResultMagic) textResultMagic->text = std::to_string(roundMagic);
  co_await engine::Wait(timeScale);
  for (engine::ui::Text* label : ResultLabels()) {
    if (label) engine::Tweens::Scale(label->transform(), {1, 1, 1}, timeScale).SetEase(engine::Ease::Linear);
  }
}

// Empties the shown name but keeps resultLabel, so scoring the same name and multiplier next
// brings the text back without the result sound.
void CardResult::ResetCardHighlights() {
  for (const auto& card : deckCards) {
    if (card) card->SetHighlight(false);
  }
  if (textResult) textResult->text.clear();
}

void CardResult::ResetDeckCards() {
  for (const auto& card : deckCards) {
    if (card) card->HideFace();
  }
}

void CardResult::ClearExtraMultipliers() {
  evaluator.ClearExtraMultipliers();
  extraMultiplicator = 0;
  // Marks the cleared state as already shown; otherwise the next AfterStep would see a new
  // revision and redraw the badge.
  shownBadgeRevision = evaluator.ExtraMultipliers().Revision();
}

void CardResult::SetExtraMultiplier(float amount, TypeRelic relic) {
  evaluator.ExtraMultipliers().SetExtraMultiplier(amount, relic);
  AfterStep();
}

void CardResult::PlaySound(const engine::AudioClipPtr& clip) const {
  if (movingDice && movingDice->soundManager) movingDice->soundManager->InstSound(clip);
}

void CardResult::PlayDrawSound() {
  PlaySound(drawCard);
}

void CardResult::PlayRedrawSound() {
  PlaySound(redrawCards);
}

void CardResult::PlayResultSound() {
  PlaySound(result);
}
