#pragma once

#include <vector>

// Which of a level's finger areas are pressed. They are numbered from 1; other numbers are ignored.
class HeldFingers {
 public:
  explicit HeldFingers(int areas) : hold(areas) {}

  // Whether that changed anything: a second press of an area that is down counts nothing.
  bool Mark(int indexHold, bool isDown) {
    if (!IsArea(indexHold) || hold[indexHold - 1] == isDown) return false;
    hold[indexHold - 1] = isDown;
    countClick += isDown ? 1 : -1;
    return true;
  }
  bool IsDown(int indexHold) const { return IsArea(indexHold) && hold[indexHold - 1]; }
  bool AreAllDown() const { return countClick == std::ssize(hold); }

 private:
  bool IsArea(int indexHold) const { return indexHold >= 1 && indexHold <= std::ssize(hold); }

  std::vector<bool> hold;
  int countClick = 0;
};
