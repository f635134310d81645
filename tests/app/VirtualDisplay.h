#pragma once

#include <stdexcept>

#include "tests/app/Process.h"

// An X server of the test's own, on a display number that is free.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (!server_.WaitFor("\n")) throw std::runtime_error("Xvfb did not start");
    number_ = std::stoi(server_.Output());
  }

  // The command that runs `command` on this display.
  std::string On(const std::string& command) const {
    return "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XMODIFIERS DISPLAY=:" +
           std::to_string(number_) + " " + command;
  }

 private:
  Process server_{"sh -c 'exec Xvfb -displayfd 1 -screen 0 1024x768x24 -noreset 2>/dev/null'"};
  int number_ = 0;
};
