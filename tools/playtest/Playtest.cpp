/*
 * Runs the game on a host without a window and drives it frame by frame, from a script or from the
 * monkey. The constructor boots the game, enters a level if the options name one, and sets the
 * counts to 0. From then on each script line and each monkey action goes through Attempt, which
 * checks the log and turns exceptions into failures that name the place. The player, the boot and
 * the entry into a level all pass time through StepFrame.
 */
#include "tools/playtest/Playtest.h"

#include <chrono>
#include <iostream>
#include <sstream>

#include "engine/host/Application.h"
#include "tools/playtest/GameProbe.h"
#include "tools/playtest/script/Commands.h"

namespace {

// A phone tells of an app that does not answer for this long.
constexpr double kLongestFrameSeconds = 5;

}  // namespace

Playtest::Playtest(PlaytestOptions options) : Playtest(std::move(options), std::cout) {}

// Members are made in the order of their declaration: the log watch comes before the host and the
// engine, so it hears them from the start. They are destroyed in reverse, the engine before the
// host that it was given.
Playtest::Playtest(PlaytestOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      log_(options_.verbose),
      host_(options_.ToHostSettings(throwAwayDir_.Path())),
      player_([this] { StepFrame(); }),
      monkey_(player_, options_.seed,
              {.setPaused = [this](bool paused) { engine().SetPaused(paused); },
               .reopen = [this](Vec2 screenSize) { Reopen(screenSize); }}) {
  host_->startUnixSeconds = options_.StartUnixSeconds();
  Attempt("starting the game", [this] {
    Start();
    if (options_.level) GameProbe::EnterLevel(*options_.level, [this] { StepFrame(); });
    GameProbe::ResetCounts();
  });
}

void Playtest::Run(std::string_view script, std::string_view scriptName) {
  std::istringstream lines{std::string(script)};
  Run(lines, scriptName);
}

void Playtest::Run(std::istream& script, std::string_view scriptName) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Lines without a command count too, so the number matches the one in an editor.
    ++number;
    const std::optional<ScriptLine> line = ScriptLine::Parse(text);
    if (!line) continue;
    const std::string place = fmt::format("{}: line {}: {}{}{}", scriptName, number, line->command,
                                          line->rest.empty() ? "" : " ", line->rest);
    Attempt(place, [&] { RunCommand(*this, *line); });
  }
}

void Playtest::Finish() {
  // Closing inside Attempt means that errors logged during the shutdown are found. Afterwards
  // engine() throws, as the optional is empty.
  Attempt("closing the game", [this] { engine_.reset(); });
}

std::string Playtest::State(std::string_view key) const {
  for (const auto& [known, value] : GameProbe::State()) {
    if (known == key) return value;
  }
  throw std::invalid_argument(fmt::format("the state has no '{}'", key));
}

void Playtest::StepFrame() {
  if (Application::QuitRequest()) return;
  const auto start = std::chrono::steady_clock::now();
  engine().Step(HeadlessHost::kFrameSeconds);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  // Without this, the next call would return at once and the monkey would act on a game that
  // stands still.
  if (isMonkeyRunning_) Application::CancelQuit();
  // Called before the time limit is tested, so the callback also sees the frame that fails. The
  // time is real time, not the fixed step that the game is told.
  if (options_.afterFrame) options_.afterFrame(engine(), taken.count());
  if (isMonkeyRunning_ && taken.count() > kLongestFrameSeconds) {
    throw PlaytestFailure(fmt::format("a frame took {:.1f} seconds", taken.count()));
  }
}

void Playtest::RunMonkey(int count) {
  isMonkeyRunning_ = true;
  for (int done = 1; done <= count; ++done) {
    Attempt(fmt::format("action {}", done), [this] { monkey_.Act(); });
  }
  isMonkeyRunning_ = false;
}

void Playtest::Start() {
  engine_.emplace(*host_);
  GameProbe::BeforeBoot(options_);
  engine_->Boot("Main");
  StepFrame();
  log_.Check();  // Without its tables the game has no levels, which is no fault of the options.
}

// The calendar goes on from where it was.
void Playtest::Reopen(Vec2 screenSize) {
  // Taken from the old host before it goes, in whole seconds: 1999 milliseconds become 1.
  const int64_t unixSeconds = host_->UnixMilliseconds() / 1000;
  const int utcOffsetSeconds = host_->utcOffsetSeconds;
  HostSettings settings = host_->settings;
  settings.screenSize = screenSize;
  // The engine was built on this host, so it has to go before emplace destroys the host. That is
  // also why the settings were copied. Start only boots, so the game comes back at its beginning
  // and not in the level.
  engine_.reset();
  host_.emplace(settings);
  host_->startUnixSeconds = unixSeconds;
  host_->utcOffsetSeconds = utcOffsetSeconds;
  Start();
}

// Places add up when attempts are nested: a slow frame in a monkey run started by a script names
// the script line, then "action 7", then the time. A UsageError passes through unchanged.
void Playtest::Attempt(std::string_view place, const std::function<void()>& action) {
  try {
    action();
    log_.Check();
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& error) {
    // The exception leaves RunMonkey before its last line, so the flag is cleared here.
    isMonkeyRunning_ = false;
    throw PlaytestFailure(fmt::format("{}: {}", place, error.what()));
  }
}
