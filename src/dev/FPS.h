#pragma once

#include <string>

#include "dev/gui/GUI.h"
#include "engine/scene/Component.h"

// Shows the frame rate and the smoothed frame time at the bottom of the screen.
class FPS : public Component {
 public:
  // The one that started last, or null.
  static FPS* Instance();

  // "FPS: 59.94 (08.3 ms)"
  std::string Reading() const;

  bool IsVisible = false;  // From its start on: whether this is a developer build.

  float updateInterval = .5f;  // The rate changes after more than these seconds
  int requiredFrames = 0;      // and more than these frames.
  Color fpsTextColor{1, 0, 0};
  float offsetX = 65;  // Pixels.

  SCENE_FIELDS(updateInterval, requiredFrames, fpsTextColor, offsetX);

 private:
  void Start() override;
  void Update() override;
  void Measure();
  void OnGUI() const;

  int frames = 0;
  float fps = 0;
  bool firstTime = true;
  double lastUpdate = 0;
  float deltaTime = 0;
  GuiStyle tStyle;
};
