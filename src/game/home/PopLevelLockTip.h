#pragma once

#include "ui/windows/PopBase.h"

// Tells the player that a level is still locked.
class PopLevelLockTip : public PopBase {
 public:
  static void Setup();
};
