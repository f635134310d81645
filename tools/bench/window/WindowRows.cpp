#include "tools/bench/window/WindowRows.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>

#include "tools/bench/FewerLevels.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/bench/window/WatchedDisplay.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPastTheLogo = 6s;
constexpr auto kWatched = 3s;
constexpr int kLaunchesPerRun = 5;

enum Figure {
  kLaunch,
  kBareLaunch,
  kFewerLaunch,
  kMemory,
  kBareMemory,
  kFewerMemory,
  kAtRest,
  kMinimised,
  kFigureCount
};

std::string Neighbour(const char* program) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  return fmt::format("'{}'", path.string());
}

std::string BareWindowLikeTheGames(const WatchedDisplay& display) {
  const std::string geometry = display.ToGameWindow("getwindowgeometry --shell");
  const auto value = [&](const std::string& key) {
    return std::stoi(geometry.substr(geometry.find(key) + key.size()));
  };
  return fmt::format("{} {} {}", Neighbour("bare_window"), value("WIDTH="), value("HEIGHT="));
}

double PercentOfOneCore(const Process& program) {
  const Stopwatch watch;
  const double before = ProcessorTime(program.Id());
  std::this_thread::sleep_for(kWatched);
  return (ProcessorTime(program.Id()) - before) / watch.Milliseconds() * 100;
}

// Gives the milliseconds to the program's first frame, and ends it after `meanwhile`.
double Launch(const WatchedDisplay& display, const std::string& command,
              const std::function<void(const Process&)>& meanwhile = {}) {
  display.WaitForNoPicture();
  const Stopwatch watch;
  const Process program(display.On(command));
  display.WaitForPicture();
  const double taken = watch.Milliseconds();
  if (meanwhile) meanwhile(program);
  return taken;
}

// A new player's launch of `program`, which is the game, in a data folder of its own.
std::string GameCommand(const std::string& program, const TempFolder& data) {
  return fmt::format("{} --offline --screen {} --data-dir '{}'", program, kBenchScreen,
                     data.Path());
}

double PeakOnHomeScreen(const WatchedDisplay& display, const std::string& game) {
  double peak = 0;
  Launch(display, game, [&](const Process& program) {
    std::this_thread::sleep_for(kPastTheLogo);
    peak = PeakResidentMemory(program.Id());
  });
  return peak;
}

Samples MeasureWindow() {
  const WatchedDisplay display;
  const TempFolder data, fewerData;
  const FewerLevels fewerLevels;
  const std::string game = GameCommand(Neighbour("sideways"), data);
  const std::string fewer = GameCommand(fmt::format("'{}'", fewerLevels.Program()), fewerData);
  std::string bare;
  Samples figures(kFigureCount);
  Launch(display, game, [&](const Process& program) {
    bare = BareWindowLikeTheGames(display);
    std::this_thread::sleep_for(kPastTheLogo);
    figures[kAtRest] = PercentOfOneCore(program);
    figures[kMemory] = PeakResidentMemory(program.Id());
    display.ToGameWindow("windowunmap --sync");  // Minimising, where there is no window manager.
    figures[kMinimised] = PercentOfOneCore(program);
  });
  Launch(display, bare, [&](const Process& program) {
    std::this_thread::sleep_for(500ms);
    figures[kBareMemory] = PeakResidentMemory(program.Id());
  });
  figures[kFewerMemory] = PeakOnHomeScreen(display, fewer);

  // By turns, so that other load on the machine slows both alike.
  Samples launches, bareLaunches, fewerLaunches;
  for (int i = 0; i < kLaunchesPerRun; ++i) {
    launches.push_back(Launch(display, game));
    bareLaunches.push_back(Launch(display, bare));
    fewerLaunches.push_back(Launch(display, fewer));
  }
  figures[kLaunch] = Median(launches);
  figures[kBareLaunch] = Median(bareLaunches);
  figures[kFewerLaunch] = Median(fewerLaunches);
  return figures;
}

void PrintRatio(const std::string& what, double game, double other, double target, const char* unit,
                const char* against) {
  Table::PrintRow(what, game / other, target, "x",
                  fmt::format("{:.1f} {} against {} {:.1f}", game, unit, against, other));
}

}  // namespace

void BenchWindow(int runs) {
  const Samples figures = MediansOfRuns(runs, MeasureWindow);
  const char* bare = "a bare window's";
  const std::string fewer = fmt::format("{} levels'", FewerLevels::kLevels);
  const std::string allAgainstFewer = fmt::format("all levels against {}", FewerLevels::kLevels);
  PrintRatio("launch to first frame", figures[kLaunch], figures[kBareLaunch], 1.45, "ms", bare);
  PrintRatio("peak memory on the home screen", figures[kMemory], figures[kBareMemory], 1.35, "MiB",
             bare);
  PrintRatio("launch, " + allAgainstFewer, figures[kLaunch], figures[kFewerLaunch], 1.05, "ms",
             fewer.c_str());
  PrintRatio("home screen memory, " + allAgainstFewer, figures[kMemory], figures[kFewerMemory],
             1.05, "MiB", fewer.c_str());
  Table::PrintRow("processor use at rest on the home screen", figures[kAtRest], 3, "%");
  Table::PrintRow("processor use when minimised", figures[kMinimised], 3, "%");
}
