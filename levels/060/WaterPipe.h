#pragma once

#include "engine/controls/Button.h"

// What a pipe must be when it sits right: a bend at its own angle, lying flat, or upright.
enum class TypeWaterPipe { Curved, Straight, Vertical };
SCENE_ENUM(TypeWaterPipe, Curved, Straight, Vertical);

// A pipe that is turned a quarter at a time. Angles are in degrees.
struct WaterPipe {
  TypeWaterPipe type = TypeWaterPipe::Curved;
  float valueAlpha = 0;  // The angle at which a curved pipe sits right.
  Ref<Button> pipeBtn;   // Its parent is what turns.
  float currentAngle = 0;
  bool isRotating = false;
  bool isRight = false;

  Node* Pivot() const { return pipeBtn->node()->Parent(); }

  bool IsAtRightAngle() const {
    if (type == TypeWaterPipe::Straight) return IsAt(90) || IsAt(270);
    if (type == TypeWaterPipe::Vertical) return IsAt(0) || IsAt(180);
    return IsAt(valueAlpha);
  }

  bool IsAt(float angle) const {
    constexpr float kTolerance = 0.1f;
    return currentAngle >= angle - kTolerance && currentAngle <= angle + kTolerance;
  }

  RECORD_FIELDS(type, valueAlpha, pipeBtn, currentAngle);
};
