#pragma once

#include <string>
#include <vector>

#include "tools/pack/packer/ResourceTree.h"

struct Level {
  int number;          // Of its script.
  std::string folder;  // As in "levels/009/".

  std::string Name() const { return "Level_" + std::to_string(number); }
  std::string ResourcePath() const { return "Levels/" + Name(); }
  // The scene that the game loads: the level's own, with `IDQuestion` laid over it.
  std::string CoverFile() const { return ResourcePath() + ".yaml"; }
};

// By rising number. A folder that lacks one of a level's files is a fault.
std::vector<Level> FindLevels(const SourceTree& sources, Faults& faults);

// Adds the level table and each level's cover.
void AddLevelResources(const std::vector<Level>& levels, ResourceTree& tree);
