#pragma once

#include <array>
#include <string_view>

// The relic kinds. The numbers are stored ("Skill_" records), so the order is fixed.
enum class TypeRelic : int {
  mayBeAceAndTwo,
  firstChipZeroMana,
  firstRoundNotEnd,
  maxCountChips,
  maxCountMana,
  mayBeMoreAceAndLessTwo,
  canReloadChips,
  canReloadCards,
  add_1_To_246810,
  setup_suite_if_need_1,
  add_1_toLess6,
  add_2_if_3_oneSuite,
  oneSuite_if_3_suites,
  less_become_highest,
  become_spades_if_diffent_value,
  black_more_red_less,
  add_1_toHighest,
  add_x_if_king,
  add_1_if_clubs,
  add_5_if_hearts,
  add_multiplicator_if_diamond_flash,
  add_x_if_ace_in_straight,
  add_x_if_two_pair,
  replace_if_fullHouse,
  add_1_if_straight,
  no_flash_becomes_streetFlash,
  add_x_if_less_10,
  from_7_to_ace_if_less_7,
  add_2_if_4_suits,
  add_1_per_relics,
  same_cards_on_field,
};

inline constexpr int kTypeRelicCount = 31;

inline constexpr std::array<std::string_view, kTypeRelicCount> kTypeRelicNames = {
    "mayBeAceAndTwo",
    "firstChipZeroMana",
    "firstRoundNotEnd",
    "maxCountChips",
    "maxCountMana",
    "mayBeMoreAceAndLessTwo",
    "canReloadChips",
    "canReloadCards",
    "add_1_To_246810",
    "setup_suite_if_need_1",
    "add_1_toLess6",
    "add_2_if_3_oneSuite",
    "oneSuite_if_3_suites",
    "less_become_highest",
    "become_spades_if_diffent_value",
    "black_more_red_less",
    "add_1_toHighest",
    "add_x_if_king",
    "add_1_if_clubs",
    "add_5_if_hearts",
    "add_multiplicator_if_diamond_flash",
    "add_x_if_ace_in_straight",
    "add_x_if_two_pair",
    "replace_if_fullHouse",
    "add_1_if_straight",
    "no_flash_becomes_streetFlash",
    "add_x_if_less_10",
    "from_7_to_ace_if_less_7",
    "add_2_if_4_suits",
    "add_1_per_relics",
    "same_cards_on_field",
};

constexpr bool IsKnownRelic(TypeRelic relic) {
  return static_cast<int>(relic) >= 0 && static_cast<int>(relic) < kTypeRelicCount;
}

// The member name as spelled in the enum (what the log shows when a relic fires).
constexpr std::string_view TypeRelicName(TypeRelic relic) {
  return IsKnownRelic(relic) ? kTypeRelicNames[static_cast<int>(relic)] : std::string_view("unknown");
}

// When a relic acts on the battle hand: only on the evaluation of a freshly laid-out hand, on every
// evaluation, or not on the hand at all (the cards themselves or the run controller).
enum class RelicGroup { StartOfRound, EveryEvaluation, Elsewhere };

constexpr RelicGroup GroupOf(TypeRelic relic) {
  switch (relic) {
    case TypeRelic::add_1_To_246810:
    case TypeRelic::add_1_toLess6:
    case TypeRelic::oneSuite_if_3_suites:
    case TypeRelic::less_become_highest:
    case TypeRelic::black_more_red_less:
    case TypeRelic::add_1_toHighest:
    case TypeRelic::add_1_if_clubs:
    case TypeRelic::add_x_if_less_10:
    case TypeRelic::from_7_to_ace_if_less_7:
      return RelicGroup::StartOfRound;
    case TypeRelic::setup_suite_if_need_1:
    case TypeRelic::add_2_if_3_oneSuite:
    case TypeRelic::become_spades_if_diffent_value:
    case TypeRelic::add_x_if_king:
    case TypeRelic::add_5_if_hearts:
    case TypeRelic::add_multiplicator_if_diamond_flash:
    case TypeRelic::add_x_if_ace_in_straight:
    case TypeRelic::add_x_if_two_pair:
    case TypeRelic::replace_if_fullHouse:
    case TypeRelic::add_1_if_straight:
    case TypeRelic::no_flash_becomes_streetFlash:
    case TypeRelic::add_2_if_4_suits:
    case TypeRelic::add_1_per_relics:
      return RelicGroup::EveryEvaluation;
    default:
      return RelicGroup::Elsewhere;
  }
}
