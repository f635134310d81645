#pragma once

#include "tools/process/VirtualDisplay.h"

// A virtual desktop whose pixels can be read, so that a program's first frame is seen from outside.
class WatchedDisplay {
 public:
  WatchedDisplay();

  std::string On(const std::string& command) const { return display_.On(command); }
  // These wait until the middle of the desktop, which is black, shows something, or no longer does.
  void WaitForPicture() const { WaitForMiddle(true); }
  void WaitForNoPicture() const { WaitForMiddle(false); }
  // Runs an xdotool command on the game's window, and gives its output.
  std::string ToGameWindow(const std::string& command) const;

 private:
  void WaitForMiddle(bool isLit) const;

  TempFolder frameFolder_;
  VirtualDisplay display_;
};
