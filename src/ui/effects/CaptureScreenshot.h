#pragma once

#include <string>

#include "engine/widgets/RawImage.h"

// Saves the screen in the data folder, one file a day, and shows what it saved.
class CaptureScreenshot : public Component {
 public:
  // Takes the picture at the end of this frame.
  void Capture(Ref<RawImage> image);

  std::string path;  // Of the last capture.

  SCENE_METHODS(Capture);

 private:
  Routine ICapture(Ref<RawImage> image);
};
