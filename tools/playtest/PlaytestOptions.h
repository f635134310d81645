#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/host/Host.h"

class Engine;

struct PlaytestOptions {
  std::optional<int> level;  // Goes past the logo into the level that runs this script.
  std::string language;      // A column of the language table. Empty: as saved, or else English.
  std::string screen = "720x1280";
  uint32_t seed = 1;
  std::string clock = "2026-03-01T09:30";  // The calendar at the start.
  std::string dataDir;                     // Empty: a throw-away folder.
  bool developer = false;
  bool verbose = false;  // Shows the log's info lines too.
  // Called after each frame, with the wall-clock time that its step took.
  std::function<void(Engine& engine, double stepSeconds)> afterFrame;
  // The last word on the host's settings, for a test that needs other resources or a network.
  std::function<void(HostSettings&)> adjustHost;

  // Both throw UsageError.
  HostSettings ToHostSettings(const std::string& throwAwayDir) const;
  int64_t StartUnixSeconds() const;
};

// The options make no sense.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
