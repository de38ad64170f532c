/*
 * Connects a card in the scene to the rules that work on plain HandCard data. Each operation
 * copies the card out, lets a free rule function change the copy with the owned relics, and writes
 * the result back. Values and faces are separate steps: dealing and value changes leave the
 * picture alone, and RefreshFace later compares the card with the last requested face and starts a
 * dissolve routine. Flips share one material and one counter, by which an older flip gives way to
 * a newer. The evaluator link may be empty; relics then count as none.
 */
#include "Scripts/Poker/Card.h"

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/Poker/CardValueRules.h"
#include "Scripts/Poker/DealtCards.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MaterialTweens.h"

namespace {

constexpr const char* kCardMaterialName = "dissapear";

// Compares the squared distance over all four channels, so colours closer than 0.00001 count as
// equal and rounding starts no flip.
bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Each card animates its own copy, since a dissolve or tint on the shared material would show on
// every card using it. Without a source a new material is made, so the result can be used without
// a check.
engine::MaterialPtr OwnCopy(const engine::MaterialPtr& shared) {
  return shared ? shared->Copy(kCardMaterialName) : engine::Material::Create(kCardMaterialName);
}

engine::Color Grey(float level) {
  return {level, level, level, 1};
}

int EngineDraw(int min, int maxExclusive) {
  return engine::Random::Range(min, maxExclusive);
}

}  // namespace

void Card::Awake() {
  SetupMaterials();
  DealRandom();
}

void Card::SetupMaterials() {
  dissapearMaterialTemp = OwnCopy(dissapearMaterial);
  if (cardSuitImage) cardSuitImage->material = dissapearMaterialTemp;
  // The face starts dissolved; the second half of a flip brings it up.
  dissapearMaterialTemp->SetFloat(engine::MaterialProperties::kDissolve, 0);
  backMaterialTemp = OwnCopy(backMaterial);
  if (cardBackImage) cardBackImage->material = backMaterialTemp;
  backMaterialTemp->SetColor(engine::MaterialProperties::kTint, Grey(kBackGrey));
}

HandCard Card::ToHandCard() const {
  HandCard card;
  card.value = value;
  card.cardSuit = cardSuit;
  card.startValue = startValue;
  card.startSuit = startSuit;
  card.bonus = bonus;
  card.isCanChange = isCanChange;
  card.isCanUseInResult = isCanUseInResult;
  card.raisedByThreeOfOneSuit = raisedByThreeOfOneSuit;
  card.valueBeforeThreeOfOneSuit = valueBeforeThreeOfOneSuit;
  return card;
}

// The two permission flags are not written back: the rules may read them in the copy, but a change
// made there does not reach the card.
void Card::FromHandCard(const HandCard& card) {
  value = card.value;
  cardSuit = card.cardSuit;
  startValue = card.startValue;
  startSuit = card.startSuit;
  bonus = card.bonus;
  raisedByThreeOfOneSuit = card.raisedByThreeOfOneSuit;
  valueBeforeThreeOfOneSuit = card.valueBeforeThreeOfOneSuit;
  RefreshBadge();
}

void Card::DealRandom() {
  HandCard card = ToHandCard();
  const CardResult::OwnedRelics owned =
      cardResult ? cardResult->CollectOwnedRelics() : CardResult::OwnedRelics{};
  if (cardResult) {
    ::DealRandom(card, cardResult->Dealt(), owned.kinds, EngineDraw);
  } else {
    // Without the evaluator there is no record of the round's cards to keep apart from.
    engine::Log::Warning("card " + gameObject().name + " has no hand evaluator; dealt without the record");
    DealtCards alone;
    ::DealRandom(card, alone, owned.kinds, EngineDraw);
  }
  FromHandCard(card);
}

bool Card::ApplyDice() {
  std::vector<DieOnCard> dice;
  // Empty cells are skipped, so the list holds only placed dice, still in cell order.
  for (const auto& cell : allDice) {
    if (!cell) continue;
    if (const Dice* die = cell->PlacedDice()) dice.push_back({die->diceType, die->value});
  }
  const CardResult::OwnedRelics owned =
      cardResult ? cardResult->CollectOwnedRelics() : CardResult::OwnedRelics{};
  HandCard card = ToHandCard();
  RelicFirings firings;
  ::ApplyDice(card, dice, owned.kinds, &firings);
  FromHandCard(card);
  if (cardResult) cardResult->ShowRelicFirings(firings, owned);
  return RefreshFace();
}

// Only the value is taken from the copy; other fields the rule may have changed are dropped. The
// picture stays until RefreshFace is called.
void Card::IncreaseValue(int n) {
  const CardResult::OwnedRelics owned =
      cardResult ? cardResult->CollectOwnedRelics() : CardResult::OwnedRelics{};
  HandCard card = ToHandCard();
  RelicFirings firings;
  ::IncreaseValue(card, n, owned.kinds, &firings);
  value = card.value;
  if (cardResult) cardResult->ShowRelicFirings(firings, owned);
}

void Card::DecreaseValue(int n) {
  const CardResult::OwnedRelics owned =
      cardResult ? cardResult->CollectOwnedRelics() : CardResult::OwnedRelics{};
  HandCard card = ToHandCard();
  RelicFirings firings;
  ::DecreaseValue(card, n, owned.kinds, &firings);
  value = card.value;
  if (cardResult) cardResult->ShowRelicFirings(firings, owned);
}

void Card::SetExtraValue(int amount, TypeRelic relic) {
  bonus.SetExtraValue(amount, relic);
  RefreshBadge();
}

void Card::ClearExtraValue() {
  bonus.ClearExtraValue();
  RefreshBadge();
}

void Card::RefreshBadge() {
  if (extraValueTxt) extraValueTxt->text = "+" + std::to_string(bonus.ExtraValue());
  if (extraValueGO) extraValueGO->SetActive(bonus.ShowsBadge());
}

engine::Color Card::SuitColor(CardSuit suit) const {
  switch (suit) {
    case CardSuit::Hearts:
      return colorHearts;
    case CardSuit::Diamonds:
      return colorDiamonds;
    case CardSuit::Spades:
      return colorSpades;
    default:
      return colorClubs;
  }
}

float Card::TimeScale() const {
  return cardResult ? cardResult->timeScale : CardResult::kDefaultTimeScale;
}

bool Card::RefreshFace() {
  // Value 2 is entry 0 and value 14 entry 12; a value without a sprite leaves the face as it is.
  const int faceIndex = value - kLowestCardValue;
  if (faceIndex < 0 || faceIndex >= static_cast<int>(imageSuites.size())) return false;
  if (!cardResult || !cardResult->IsFightLevel()) return false;
  if (cardSuit == CardSuit::Any || cardSuit == CardSuit::None) return false;
  Face face{imageSuites[faceIndex], SuitColor(cardSuit)};
  // Compared with the face last asked for, not the one on screen: a flip still under way would otherwise
  // let a change undone within it keep the face it is about to show.
  Face current = targetFace;
  // Before the first flip or hide nothing has been requested, so the image itself is the
  // reference.
  if (!hasTargetFace && cardSuitImage) current = {cardSuitImage->sprite, cardSuitImage->color};
  if (current.sprite == face.sprite && SameColor(current.color, face.color)) return false;
  targetFace = face;
  hasTargetFace = true;
  // Finished handles are dropped here, so the list does not grow over a long fight and HideFace
  // stops only flips that may still run.
  std::erase_if(flips, [](const engine::RoutineHandle& flip) { return !flip.IsRunning(); });
  flips.push_back(StartRoutine(FlipFaceRoutine(std::move(face), ++flipsStarted)));
  return true;
}

// A flip takes two steps, fading out and then in with the face swapped between them, while nothing
// is visible. At a time scale of 0.5 each step lasts 1 second. If flip 2 starts during the first
// step of flip 1, the counter is 2 when flip 1 wakes, so it ends without touching the image.
engine::Routine Card::FlipFaceRoutine(Face face, std::uint64_t flip) {
  const float step = 2 * TimeScale();
  engine::MaterialPtr material = dissapearMaterialTemp;
  if (material)
    engine::Tweens::MaterialFloat(*material, std::string(engine::MaterialProperties::kDissolve), 0, step);
  co_await engine::Wait(step);
  // A newer flip has started: it shows its own face when its half-way point comes.
  if (flip != flipsStarted) co_return;
  if (cardSuitImage) {
    cardSuitImage->color = face.color;
    cardSuitImage->sprite = face.sprite;
  }
  if (material) {
    engine::Tweens::MaterialFloat(*material, std::string(engine::MaterialProperties::kDissolve),
                                  engine::MaterialProperties::kDissolveShown, step);
  }
}

void Card::HideFace() {
  // A flip still under way would bring the face back after it was hidden.
  for (const auto& flip : flips) StopRoutine(flip);
  flips.clear();
  if (dissapearMaterialTemp) {
    // The running tween has to go first, or it would keep writing its own values over the 0 set
    // next.
    engine::Tweens::Kill(dissapearMaterialTemp.get());
    dissapearMaterialTemp->SetFloat(engine::MaterialProperties::kDissolve, 0);
  }
  if (cardSuitImage) cardSuitImage->sprite.clear();
  // With an empty sprite as the last request, the next RefreshFace sees a difference even for the
  // same card and flips it back in.
  targetFace = {std::string(), cardSuitImage ? cardSuitImage->color : engine::Color::White()};
  hasTargetFace = true;
}

void Card::SetHighlight(bool on) {
  if (backMaterialTemp) {
    backMaterialTemp->SetColor(engine::MaterialProperties::kTint, Grey(on ? kBackHighlightGrey : kBackGrey));
  }
}

void Card::PlayRedrawSound() {
  if (cardResult) cardResult->PlaySound(redrawCard);
}
