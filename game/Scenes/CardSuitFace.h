#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

class Card;

// A card's face shows the picture of its suit: the card names its faces by value ("Cards/Hearts_<value>")
// and tints them by suit; this swaps the picture's suit for the card's own, and puts the suit's picture
// beside the value.
class CardSuitFace : public engine::Behaviour<CardSuitFace> {
 public:
  engine::Ref<Card> card;
  engine::Ref<engine::ui::Image> face;

 protected:
  void Update() override;
};
