#pragma once

#include "ui/boxes/BaseBox.h"

// A box whose panel shrinks away as it closes.
class ShrinkingBox : public BaseBox {
 protected:
  void OnStart() override {
    BaseBox::OnStart();
    backObj->timeAnimClose = kAnimSeconds;
  }
  void ActionDoOff() override { ShrinkPanel(); }
};
