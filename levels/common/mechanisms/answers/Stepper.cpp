/*
 * Both buttons change the number through SetValue, which also redraws the text, so Bind must run
 * before any SetValue.
 */
#include "levels/common/mechanisms/answers/Stepper.h"

void Stepper::Bind(Component* owner, Button* previous, Button* next, Text* display) {
  display_ = display;
  previous->onClick.AddListener(owner, [this] {
    if (value_ > floor_) SetValue(value_ - 1);
  });
  next->onClick.AddListener(owner, [this] { SetValue(value_ + 1); });
  SetValue(0);
}

void Stepper::SetValue(int value) {
  value_ = std::max(value, floor_);
  display_->text = std::to_string(value_);
}
