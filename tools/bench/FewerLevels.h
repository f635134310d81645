#pragma once

#include <string>

#include "engine/storage/TempFolder.h"

// The game as it would be with only its first levels: the same program beside the same resources,
// but a level table and a Levels folder cut short. So a figure measured on both shows what grows
// with the number of levels.
class FewerLevels {
 public:
  static constexpr int kLevels = 99;
  static constexpr const char* kProgram = "sideways";

  FewerLevels();

  // The game's program, in its own folder, which it finds its resources beside.
  std::string Program() const { return folder_.Path() + "/" + kProgram; }
  std::string ResourceDir() const { return folder_.Path() + "/resources"; }

 private:
  TempFolder folder_;
};
