#pragma once

#include <vector>

// Which of a level's finger areas are pressed. They are numbered from 1; other numbers are ignored.
class HeldFingers {
 public:
  explicit HeldFingers(int areas) : hold(areas) {}

  void Mark(int indexHold, bool isDown) {
    if (indexHold < 1 || indexHold > std::ssize(hold) || hold[indexHold - 1] == isDown) return;
    hold[indexHold - 1] = isDown;
    countClick += isDown ? 1 : -1;
  }
  bool AreAllDown() const { return countClick == std::ssize(hold); }

 private:
  std::vector<bool> hold;
  int countClick = 0;
};
