#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Poker/CardBonus.h"
#include "Scripts/Poker/CardSuit.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/TypeRelic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CardResult;
class CellField;

// One of the five playing cards on the board. It holds the card as dealt for the round, the card after its
// dice, and the bonus relics give it; it deals itself, re-applies its dice and shows its face through a
// dissolve.
class Card : public engine::Behaviour<Card> {
 public:
  using CardSuit = ::CardSuit;

  // The back's tint: normal and brightened for a scoring card.
  static constexpr float kBackGrey = 0.75f;
  static constexpr float kBackHighlightGrey = 1.3f;

  // --- scene links and settings, in declaration order ---
  engine::AudioClipPtr redrawCard;
  // Shown while dice may not change the card.
  engine::Ref<engine::SceneObject> lockedForChange;
  engine::Ref<engine::SceneObject> lockedForUseResult;
  engine::Ref<CardResult> cardResult;
  bool isCanChange = true;
  bool isCanUseInResult = true;
  CardSuit cardSuit = CardSuit::Hearts;
  int value = 0;
  // Face sprite names, entry value - 2 for the values 2 to 14.
  std::vector<std::string> imageSuites;
  engine::Color colorClubs = engine::Color::White();
  engine::Color colorDiamonds = engine::Color::White();
  engine::Color colorHearts = engine::Color::White();
  engine::Color colorSpades = engine::Color::White();
  engine::Ref<engine::ui::Image> cardSuitImage;
  engine::Ref<engine::ui::Image> cardBackImage;
  // The card as dealt for this round, with the changes of start-of-round relics.
  int startValue = 0;
  CardSuit startSuit = CardSuit::Hearts;
  // The cells, in the order their dice apply.
  std::vector<engine::Ref<CellField>> allDice;
  engine::Ref<engine::SceneObject> extraValueGO;
  engine::Ref<engine::ui::Text> extraValueTxt;
  engine::MaterialPtr dissapearMaterial;
  engine::MaterialPtr backMaterial;
  engine::MaterialPtr dissapearMaterialTemp;
  engine::MaterialPtr backMaterialTemp;

  void SetupMaterials();
  // A new value and suit for the round; clears the bonus.
  void DealRandom();
  // Back to the dealt card, then the dice in cell order. True when the face is about to change.
  bool ApplyDice();
  // Value changes under the two ace relics (their icons are punched when they act).
  void IncreaseValue(int n);
  void DecreaseValue(int n);
  void SetExtraValue(int amount, TypeRelic relic);
  void ClearExtraValue();
  // The relic bonus added to the value when the card scores; the relics that gave it with their amounts.
  int ExtraValue() const { return bonus.ExtraValue(); }
  const CardBonus& Bonus() const { return bonus; }
  // Starts a face change when the face or its tint differs from the face last asked for. True when it did.
  bool RefreshFace();
  void HideFace();
  void SetHighlight(bool on);
  void PlayRedrawSound();

  // The card's scoring data, and back from it after the hand's relics changed it.
  HandCard ToHandCard() const;
  void FromHandCard(const HandCard& card);

  // The face last asked for: the sprite name and the tint of the last flip started (or as last hidden).
  const std::string& TargetFaceSprite() const { return targetFace.sprite; }
  engine::Color TargetFaceColor() const { return targetFace.color; }

 protected:
  void Awake() override;

 private:
  struct Face {
    std::string sprite;
    engine::Color color;
  };
  engine::Routine FlipFaceRoutine(Face face, std::uint64_t flip);
  void RefreshBadge();
  engine::Color SuitColor(CardSuit suit) const;
  float TimeScale() const;

  CardBonus bonus;
  // add_2_if_3_oneSuite has raised the card since its dice were last applied; the value it raised.
  bool raisedByThreeOfOneSuit = false;
  int valueBeforeThreeOfOneSuit = 0;
  Face targetFace;
  bool hasTargetFace = false;
  // Counts the flips started: a flip overtaken by a newer one leaves the face to it.
  std::uint64_t flipsStarted = 0;
  std::vector<engine::RoutineHandle> flips;
};
