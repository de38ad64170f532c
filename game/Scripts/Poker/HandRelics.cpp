// The relics that act on the battle hand: start-of-round relics (their value and suit changes become the
// cards' dealt values for the round) and every-evaluation relics (recomputed on every evaluation).

#include <array>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>

#include "Scripts/Poker/CardValueRules.h"
#include "Scripts/Poker/HandScoring.h"

namespace {

// The card of greatest value; the last in board order among equals.
int HighestCard(const Board& cards) {
  int highest = 0;
  for (int i = 1; i < kHandSize; ++i) {
    if (cards[i].value >= cards[highest].value) highest = i;
  }
  return highest;
}

// The card of least value; the last in board order among equals.
int LowestCard(const Board& cards) {
  int lowest = 0;
  for (int i = 1; i < kHandSize; ++i) {
    if (cards[i].value <= cards[lowest].value) lowest = i;
  }
  return lowest;
}

// Cards per dealt suit, indexed by suit; Any and None belong to no dealt suit.
std::array<int, kDealtSuitCount> CountSuits(const Board& cards) {
  std::array<int, kDealtSuitCount> counts{};
  for (const HandCard& card : cards) {
    const unsigned suit = static_cast<unsigned>(card.cardSuit);
    if (suit < kDealtSuitCount) ++counts[suit];
  }
  return counts;
}

// How many of the four dealt suits the cards show.
int SuitsPresent(const Board& cards) {
  unsigned present = 0;  // one bit per suit
  for (const HandCard& card : cards) {
    const unsigned suit = static_cast<unsigned>(card.cardSuit);
    if (suit < kDealtSuitCount) present |= 1u << suit;
  }
  int count = 0;
  for (int suit = 0; suit < kDealtSuitCount; ++suit) count += static_cast<int>((present >> suit) & 1u);
  return count;
}

// The first suit, looked at in the order Hearts, Clubs, Diamonds, Spades, whose count passes the test.
template <typename Test>
std::optional<CardSuit> FirstSuitWhere(const Board& cards, Test test) {
  static constexpr std::array<CardSuit, kDealtSuitCount> kOrder = {CardSuit::Hearts, CardSuit::Clubs,
                                                                   CardSuit::Diamonds, CardSuit::Spades};
  const auto counts = CountSuits(cards);
  // Every suit is tested and the first passing one picked from the bits: which suit it is, is as random
  // as the hand.
  unsigned passing = 0;  // bit i: kOrder[i] passes
  for (int i = 0; i < kDealtSuitCount; ++i) {
    passing |= (test(counts[static_cast<int>(kOrder[i])]) ? 1u : 0u) << i;
  }
  if (passing == 0) return std::nullopt;
  return kOrder[std::countr_zero(passing)];
}

bool AnyCard(const Board& cards, auto test) {
  for (const HandCard& card : cards) {
    if (test(card)) return true;
  }
  return false;
}

// A start-of-round change of a card's value, kept as its dealt value for the round. The dealt value leaves
// add_2_if_3_oneSuite's raise out: every reset starts from it and that relic raises the card again, so a
// raise kept in it would count twice. On a raised card the change is therefore made to the value before
// the raise as well, and that one is kept.
template <typename Change>
void ChangeForRound(HandCard& card, RelicFirings* firings, Change change) {
  change(card, firings);
  if (!card.raisedByThreeOfOneSuit) {
    card.startValue = card.value;
    return;
  }
  HandCard unraised;
  unraised.value = card.valueBeforeThreeOfOneSuit;
  change(unraised, nullptr);  // the icons show the change once, for the card itself
  card.valueBeforeThreeOfOneSuit = card.startValue = unraised.value;
}

// A start-of-round relic that gives a card a new value outright replaces add_2_if_3_oneSuite's raise as
// well: the new value is the dealt value, and the card may be raised from it.
void SetValueForRound(HandCard& card, int value) {
  card.value = card.startValue = value;
  card.raisedByThreeOfOneSuit = false;
}

void AddOne(HandCard& card, RelicFirings*) {
  card.value += 1;
}

}  // namespace

void HandEvaluator::Fire(const Board& cards, int ownedIndex, const ScoringContext& context) const {
  const TypeRelic relic = context.ownedRelics[ownedIndex];
  if (context.log) {
    context.log(TypeRelicName(relic));
    context.log(FormatCards(cards));
  }
  if (context.firings) context.firings->push_back({ownedIndex, relic, RelicFiring::Kind::HandEffect});
}

void HandEvaluator::ApplyStartOfRoundRelic(Board& cards, int ownedIndex, const ScoringContext& context) {
  const std::span<const TypeRelic> owned = context.ownedRelics;
  RelicFirings* firings = context.firings;
  bool fires = false;
  switch (owned[ownedIndex]) {
    case TypeRelic::add_1_To_246810:
      for (HandCard& card : cards) {
        if (card.value == 2 || card.value == 4 || card.value == 6 || card.value == 8 || card.value == 10) {
          ChangeForRound(card, firings, AddOne);
          fires = true;
        }
      }
      break;
    case TypeRelic::add_1_toLess6:
      for (HandCard& card : cards) {
        if (card.value <= 5) {
          ChangeForRound(card, firings, AddOne);
          fires = true;
        }
      }
      break;
    case TypeRelic::add_1_toHighest: {
      ChangeForRound(cards[HighestCard(cards)], firings,
                     [owned](HandCard& card, RelicFirings* shown) { IncreaseValue(card, 1, owned, shown); });
      fires = true;
      break;
    }
    case TypeRelic::from_7_to_ace_if_less_7:
      for (HandCard& card : cards) {
        if (card.value <= 6) {
          if (!context.random) throw std::logic_error("from_7_to_ace_if_less_7 needs a random source");
          SetValueForRound(card, context.random(7, kAceValue + 1));
          fires = true;
        }
      }
      break;
    case TypeRelic::less_become_highest: {
      const int highest = HighestCard(cards);
      SetValueForRound(cards[LowestCard(cards)], cards[highest].value);
      fires = true;
      break;
    }
    case TypeRelic::oneSuite_if_3_suites:
      if (SuitsPresent(cards) >= 3) {
        const CardSuit suit = cards[HighestCard(cards)].cardSuit;
        for (HandCard& card : cards) card.cardSuit = card.startSuit = suit;
        fires = true;
      }
      break;
    case TypeRelic::black_more_red_less:
      for (HandCard& card : cards) {
        const bool black = card.cardSuit == CardSuit::Clubs || card.cardSuit == CardSuit::Spades;
        ChangeForRound(card, firings, [owned, black](HandCard& c, RelicFirings* shown) {
          StepValue(c, black, owned, shown);
        });
      }
      fires = true;
      break;
    case TypeRelic::add_1_if_clubs:
      for (HandCard& card : cards) {
        if (card.cardSuit == CardSuit::Clubs) {
          ChangeForRound(card, firings,
                         [owned](HandCard& c, RelicFirings* shown) { IncreaseValue(c, 1, owned, shown); });
          fires = true;
        }
      }
      break;
    case TypeRelic::add_x_if_less_10:
      if (!AnyCard(cards, [](const HandCard& card) { return card.value >= 11; })) {
        for (HandCard& card : cards) card.bonus.SetExtraValue(card.value, TypeRelic::add_x_if_less_10);
        fires = true;
      }
      break;
    default:
      break;
  }
  if (fires) Fire(cards, ownedIndex, context);
}

void HandEvaluator::ApplyEveryEvaluationRelic(Board& cards, int ownedIndex, const ScoringContext& context) {
  const TypeRelic relic = context.ownedRelics[ownedIndex];
  bool fires = false;
  switch (relic) {
    case TypeRelic::no_flash_becomes_streetFlash:
      if (const SortedHand hand = Snapshot(cards);
          TestFlush(hand, cards, context) && !TestStraightFlush(hand, cards, context)) {
        for (int i = 0; i < kHandSize; ++i) cards[i].value = kLowestCardValue + i;
        fires = true;
      }
      break;
    case TypeRelic::add_1_per_relics:
      for (HandCard& card : cards) card.bonus.SetExtraValue(context.storedSkillCount, relic);
      fires = context.storedSkillCount >= 1;
      break;
    case TypeRelic::add_1_if_straight:
      fires = IsStraight(cards, context);
      for (HandCard& card : cards) card.bonus.SetExtraValue(fires ? card.value : 0, relic);
      break;
    case TypeRelic::replace_if_fullHouse:
      fires = IsFullHouse(cards, context) && SortedValue(cards, 2) == SortedValue(cards, 4);
      break;
    case TypeRelic::add_5_if_hearts:
      for (HandCard& card : cards) {
        const bool hearts = card.cardSuit == CardSuit::Hearts;
        card.bonus.SetExtraValue(hearts ? 5 : 0, relic);
        fires |= hearts;
      }
      break;
    case TypeRelic::add_x_if_king:
      for (HandCard& card : cards) {
        const bool king = card.value == 13;
        card.bonus.SetExtraValue(king ? 13 : 0, relic);
        fires |= king;
      }
      break;
    case TypeRelic::add_x_if_ace_in_straight:
      fires = AnyCard(cards, [](const HandCard& card) { return card.value == kAceValue; }) &&
              IsStraight(cards, context);
      for (HandCard& card : cards) {
        if (!fires) {
          card.bonus.SetExtraValue(0, relic);
        } else if (card.value == kAceValue) {
          card.bonus.SetExtraValue(kAceValue, relic);
        }
      }
      break;
    case TypeRelic::add_x_if_two_pair:
      if (context.log) {
        for (const HandCard& card : cards) context.log("VALUE " + std::to_string(card.value));
      }
      {
        const SortedHand hand = Snapshot(cards);
        fires = TestTwoPair(hand, cards, context) && !TestFullHouse(hand, cards, context) &&
                !TestFourOfKind(hand, cards, context) && !TestFiveOfKind(hand, cards, context);
      }
      extraMultipliers.SetExtraMultiplier(
          fires ? multiplierResult[MultiplierIndexOf(DeckResult::TwoPair)] : 0.0f, relic);
      break;
    case TypeRelic::add_multiplicator_if_diamond_flash:
      fires = IsFlush(cards, context) && cards[0].cardSuit == CardSuit::Diamonds;
      extraMultipliers.SetExtraMultiplier(fires ? 1.5f : 0.0f, relic);
      break;
    case TypeRelic::add_2_if_3_oneSuite:
      if (const auto suit = FirstSuitWhere(cards, [](int count) { return count == 3; })) {
        for (HandCard& card : cards) {
          // Raised once until the card is reset, however often the hand is evaluated in between.
          if (card.cardSuit != *suit || card.raisedByThreeOfOneSuit) continue;
          card.valueBeforeThreeOfOneSuit = card.value;
          IncreaseValue(card, 2, context.ownedRelics, context.firings);
          card.raisedByThreeOfOneSuit = true;
        }
        fires = true;
      }
      break;
    case TypeRelic::setup_suite_if_need_1:
      if (const auto suit = FirstSuitWhere(cards, [](int count) { return count >= 4; })) {
        // Compared with the dealt suit, not the suit the dice left.
        for (HandCard& card : cards) {
          if (card.startSuit != *suit) card.cardSuit = *suit;
        }
        fires = true;
      }
      break;
    case TypeRelic::add_2_if_4_suits:
      fires = SuitsPresent(cards) == kDealtSuitCount;
      extraMultipliers.SetExtraMultiplier(fires ? 2.0f : 0.0f, relic);
      break;
    default:
      // become_spades_if_diffent_value has no effect.
      break;
  }
  if (fires) Fire(cards, ownedIndex, context);
}
