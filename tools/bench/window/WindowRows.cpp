#include "tools/bench/window/WindowRows.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>

#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/bench/window/WatchedDisplay.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPastTheLogo = 6s;
constexpr auto kWatched = 3s;
constexpr int kLaunchesPerRun = 5;

enum Figure { kLaunch, kBareLaunch, kMemory, kBareMemory, kAtRest, kMinimised, kFigureCount };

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

Samples MeasureWindow() {
  const WatchedDisplay display;
  const TempFolder data;
  const std::string game = fmt::format("{} --offline --screen {} --data-dir '{}'",
                                       Neighbour("sideways"), kBenchScreen, data.Path());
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

  // By turns, so that other load on the machine slows both alike.
  Samples launches, bareLaunches;
  for (int i = 0; i < kLaunchesPerRun; ++i) {
    launches.push_back(Launch(display, game));
    bareLaunches.push_back(Launch(display, bare));
  }
  figures[kLaunch] = Median(launches);
  figures[kBareLaunch] = Median(bareLaunches);
  return figures;
}

void PrintRatio(const char* what, double game, double bare, double target, const char* unit) {
  Table::PrintRow(what, game / bare, target, "x",
                  fmt::format("{:.1f} {} against a bare window's {:.1f}", game, unit, bare));
}

}  // namespace

void BenchWindow(int runs) {
  const Samples figures = MediansOfRuns(runs, MeasureWindow);
  PrintRatio("launch to first frame", figures[kLaunch], figures[kBareLaunch], 1.45, "ms");
  PrintRatio("peak memory on the home screen", figures[kMemory], figures[kBareMemory], 1.55, "MiB");
  Table::PrintRow("processor use at rest on the home screen", figures[kAtRest], 3, "%");
  Table::PrintRow("processor use when minimised", figures[kMinimised], 3, "%");
}
