#pragma once

#include <vector>

#include "engine/templates/Fields.h"

// Amounts of hint keys, set in the first scene.
struct GameConfig {
  int hintStart = 0;
  std::vector<int> lsDailyRewardWood;  // The daily reward of each day, from day 1.
  RECORD_FIELDS(hintStart, lsDailyRewardWood);
};
