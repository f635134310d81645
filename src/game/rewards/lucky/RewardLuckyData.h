#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/templates/Fields.h"

// One offer of the lucky box.
struct ItemRewardLucky {
  int valueKey = 0;  // A note for whoever tunes the table: the box decides the keys.
  bool isWatchVideo = false;
  int chance = 0;  // 0 to 100.
  RECORD_FIELDS(valueKey, isWatchVideo, chance);
};

// The lucky box's table, which needs two offers.
struct RewardLuckyData {
  // The first offer by its chance, and otherwise the second.
  const ItemRewardLucky& GetItem() const {
    return lsItem.at(Random::Range(0, 100) <= lsItem.at(0).chance ? 0 : 1);
  }

  std::vector<ItemRewardLucky> lsItem;
  RECORD_FIELDS(lsItem);
};
