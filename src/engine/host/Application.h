#pragma once

#include <optional>
#include <string>

#include "engine/host/Host.h"

// The running program, as the game sees it.
namespace Application {

// Wishes that the game states and a host follows as far as it can.
struct Settings {
  int targetFrameRate = 60;
  bool vSync = false;
  bool runInBackground = false;
  bool multiTouchEnabled = true;
  bool neverSleep = false;
};
Settings& RunSettings();

const std::string& PersistentDataPath();
RuntimePlatform Platform();
SystemLanguage Language();
// In screen pixels, which count from the bottom left corner.
Vec2 ScreenSize();
// The part of the screen clear of the status bar, the camera and the gesture bar (SafeAreaOf).
Rect SafeArea();

// Asks the host to end the run after this frame.
void Quit(int exitCode = 0);
// The exit code, once Quit has been called.
std::optional<int> QuitRequest();
// For a host that will not end the run.
void CancelQuit();

}  // namespace Application
