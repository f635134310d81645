#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/TempFolder.h"
#include "tools/playtest/LogWatch.h"
#include "tools/playtest/PlaytestOptions.h"
#include "tools/playtest/player/Monkey.h"

// A command did not hold, or the game logged an error. The message says where.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole game without a window, played by script. Only one exists at a time.
//
//   Playtest game({.level = 9});
//   game.Run("drag theSun theSun+0,560\n wait 2\n expect solved=1");
class Playtest {
 public:
  // Boots the game. `state` and `tree` print to `out`, by default the standard output.
  // Throws UsageError or PlaytestFailure.
  explicit Playtest(PlaytestOptions options = {});
  Playtest(PlaytestOptions options, std::ostream& out);

  // One command or many lines. They stop at the first that fails, with a PlaytestFailure.
  void Run(std::string_view script, std::string_view scriptName = "script");
  void Run(std::istream& script, std::string_view scriptName);
  // Closes the game, and throws if that logs an error. Nothing can be run afterwards.
  void Finish();

  // One of the values that `state` prints.
  std::string State(std::string_view key) const;
  // Once the game has asked to quit, frames no longer pass.
  void StepFrame();
  void RunMonkey(int count);

  Engine& engine() { return engine_.value(); }
  HeadlessHost& host() { return host_.value(); }
  Player& player() { return player_; }
  std::ostream& out() { return out_; }

 private:
  void Attempt(std::string_view place, const std::function<void()>& action);
  void Start();
  void Reopen(Vec2 screenSize);

  PlaytestOptions options_;
  std::ostream& out_;
  TempFolder throwAwayDir_;
  LogWatch log_;
  std::optional<HeadlessHost> host_;  // Replaced when the game is reopened on another screen.
  std::optional<Engine> engine_;
  Player player_;
  Monkey monkey_;
  // While the monkey runs, the game's own quit is ignored, and a slow frame is a failure.
  bool isMonkeyRunning_ = false;
};
