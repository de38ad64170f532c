// Scoring of random battle hands with three relics owned, as every board refresh does it.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "Scripts/Poker/HandScoring.h"

namespace {

constexpr HandMultipliers kMultipliers = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f,
                                          5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};

struct DealtCard {
  std::uint8_t value;
  CardSuit suit;
};

// A long table of random deals, so the branches of the evaluation meet hands they cannot predict.
std::vector<std::array<DealtCard, kHandSize>> RandomDeals(int count) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> value(2, 14);
  std::uniform_int_distribution<int> suit(0, 3);
  std::vector<std::array<DealtCard, kHandSize>> deals(count);
  for (auto& deal : deals) {
    for (DealtCard& card : deal) {
      card.value = static_cast<std::uint8_t>(value(random));
      card.suit = static_cast<CardSuit>(suit(random));
    }
  }
  return deals;
}

// Each iteration deals the five cards anew (as a new hand does, bonuses cleared) and scores them.
void ScoreRandomHands(benchmark::State& state, std::vector<TypeRelic> owned, bool isStartRound) {
  const auto deals = RandomDeals(1 << 16);
  std::mt19937 random(7);
  ScoringContext context;
  context.ownedRelics = owned;
  context.storedSkillCount = static_cast<int>(owned.size());
  context.random = [&random](int min, int maxExclusive) {
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random);
  };
  HandEvaluator evaluator(kMultipliers);
  Board board;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next];
    if (++next == deals.size()) next = 0;
    for (int i = 0; i < kHandSize; ++i) {
      HandCard& card = board[i];
      card.value = card.startValue = deal[i].value;
      card.cardSuit = card.startSuit = deal[i].suit;
      card.bonus.ClearExtraValue();
      card.raisedByThreeOfOneSuit = false;
    }
    evaluator.Score(board, isStartRound, context);
    benchmark::DoNotOptimize(evaluator.Result().roundAttack);
  }
  state.SetItemsProcessed(state.iterations());
}

void EveryEvaluationRelics(benchmark::State& state) {
  ScoreRandomHands(
      state, {TypeRelic::add_5_if_hearts, TypeRelic::add_x_if_two_pair, TypeRelic::add_1_if_straight}, false);
}

void StartOfRoundRelics(benchmark::State& state) {
  ScoreRandomHands(
      state, {TypeRelic::black_more_red_less, TypeRelic::add_2_if_3_oneSuite, TypeRelic::add_2_if_4_suits},
      true);
}

void WithoutRelics(benchmark::State& state) {
  ScoreRandomHands(state, {}, false);
}

}  // namespace

BENCHMARK(EveryEvaluationRelics);
BENCHMARK(StartOfRoundRelics);
BENCHMARK(WithoutRelics);
