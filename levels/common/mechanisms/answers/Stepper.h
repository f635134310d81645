#pragma once

#include "engine/controls/Button.h"
#include "engine/widgets/Text.h"

// A number that two buttons step up and down, and a text shows. It starts at 0 and never goes
// lower. A level keeps one as a member; the piece common/pieces/answers/stepper has the controls.
class Stepper {
 public:
  // `owner` is the level that holds this stepper.
  void Bind(Component* owner, Button* previous, Button* next, Text* display);

  int Value() const { return value_; }
  void SetValue(int value);

 private:
  Ref<Text> display_;
  int value_ = 0;
};
