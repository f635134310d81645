#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/storage/TempFolder.h"

class Playtest;

// A way to a level in the window, found beforehand without one: a data folder in which that level
// is the player's next, and the points to click on the way, each two seconds after the last. Boxes
// that open by themselves on the way are closed.
class WindowVisit {
 public:
  // `taps` name nodes, as playtest's scripts do.
  WindowVisit(int level, const std::vector<std::string>& taps);

  const TempFolder& Data() const { return data_; }
  // In screen pixels, y up.
  const std::vector<Vec2>& Clicks() const { return clicks_; }
  // What the frame after the last tap draws: how many marks, and their mean area in screen pixels.
  int Pictures() const { return pictures_; }
  double PictureArea() const { return pictureArea_; }

 private:
  // Also closes what the tap opened by itself.
  void Tap(Playtest& game, const std::string& name);
  void CloseInterruptions(Playtest& game);

  TempFolder data_;
  std::vector<Vec2> clicks_;
  int pictures_ = 0;
  double pictureArea_ = 0;
};
