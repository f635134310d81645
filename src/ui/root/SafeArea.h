#pragma once

#include "engine/scene/Node.h"

// Fits its node to the part of the screen that the phone leaves clear (Application::SafeArea), so
// that what is anchored to its edges stays clear of the camera and the gesture bar. Its parent
// covers the screen.
class SafeArea : public Component {
 public:
  void Awake() override { Fit(); }
  void OnEnable() override { Fit(); }

 private:
  void Fit();
};
