#pragma once

#include "config/tables/JsonTable.h"

struct LevelCfgItem {
  std::string ID;          // The level's number, as the player sees it.
  std::string NAME_LEVEL;  // Its scene, under "Levels/".
  JSON_FIELDS(ID, NAME_LEVEL);
};

// The levels, in the order of play.
class LevelCfg : public JsonTable<LevelCfg, LevelCfgItem> {
 public:
  // Null when no row has that number.
  const LevelCfgItem* GetLevel(int ID) const { return GetConfig(std::to_string(ID)); }
};
