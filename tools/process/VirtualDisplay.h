#pragma once

#include <stdexcept>

#include "tools/process/Process.h"

// An X server of our own, on a display number that is free.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& options = "-screen 0 1024x768x24")
      : server_("sh -c 'exec Xvfb -displayfd 1 -noreset " + options + " 2>/dev/null'") {
    if (!server_.WaitFor("\n")) throw std::runtime_error("Xvfb did not start");
    number_ = std::stoi(server_.Output());
  }

  // The command that runs `command` on this display.
  std::string On(const std::string& command) const {
    return "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XMODIFIERS DISPLAY=:" +
           std::to_string(number_) + " " + command;
  }

 private:
  Process server_;
  int number_ = 0;
};
