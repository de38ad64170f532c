#pragma once

#include <vector>

#include "Scripts/DiceType.h"
#include "Scripts/TypeRelic.h"

// A run as a continued save holds it: the collection, the relics, gold, life and the map's place. Each
// screen stores the run it needs before its scene loads.
struct StoredRun {
  struct Die {
    DiceType type = DiceType::plus;
    int value = 1;
    int cost = 1;
  };

  std::vector<Die> collection = {
      {DiceType::plus, 3, 1},      {DiceType::plus, 5, 1},  {DiceType::plus, 2, 1},
      {DiceType::minus, 2, 1},     {DiceType::plus, 4, 1},  {DiceType::plus, 6, 1},
      {DiceType::minus, 1, 1},     {DiceType::plus3, 2, 2}, {DiceType::heartsToSpades, 1, 1},
      {DiceType::suitClubs, 1, 2}, {DiceType::plus, 1, 1},  {DiceType::duplicateValue, 1, 2}};
  std::vector<TypeRelic> relics = {TypeRelic::add_1_toHighest, TypeRelic::maxCountMana};
  int gold = 57;
  int life = 0;  // 0: full life
  int mapLevel = 0;
  // 0: the map of the map level is drawn anew as the scene loads.
  int map = 0;
  int position = 0;
  int pending = 0;
  int stage = 6;
  int bossDeath = 0;
  int heroLevel = 0;
};

void Store(const StoredRun& run);
