#pragma once

#include <climits>

#include "engine/controls/Button.h"
#include "engine/widgets/Text.h"

// A number that two buttons step up and down, and a text shows. It starts at 0 and by default never
// goes lower; a signed one (Stepper{Stepper::kSigned}) goes on below zero. A level keeps one as a
// member; the piece common/pieces/answers/stepper has the controls.
class Stepper {
 public:
  static constexpr int kSigned = INT_MIN;

  explicit Stepper(int floor = 0) : floor_(floor) {}

  // `owner` is the level that holds this stepper.
  void Bind(Component* owner, Button* previous, Button* next, Text* display);

  int Value() const { return value_; }
  void SetValue(int value);

 private:
  Ref<Text> display_;
  const int floor_;
  int value_ = 0;
};
