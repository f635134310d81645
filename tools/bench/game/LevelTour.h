#pragma once

#include <string>

#include "tools/playtest/Playtest.h"

// A new player who goes from the home screen through one level after another, and round again
// after the last. So each level finds in the caches just what earlier screens have left there.
class LevelTour {
 public:
  explicit LevelTour(const std::string& language);

  // Starts the next level with a tap. Gives the milliseconds of work from the lifting of the finger
  // until the level's first frame is ready to paint.
  double StartNext();

 private:
  std::string OpenWayToNext();
  void DismissInterruptions();
  void Show();

  Playtest game_;
};
