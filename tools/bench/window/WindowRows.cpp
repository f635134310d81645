#include "tools/bench/window/WindowRows.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/host/ScreenSize.h"
#include "engine/window/WindowLayout.h"
#include "tools/bench/FewerLevels.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/bench/window/WatchedDisplay.h"
#include "tools/bench/window/WindowVisit.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPastTheLogo = 6s;
constexpr auto kBetweenClicks = 2s;  // As WindowVisit waits.
// Long enough for whatever comes back now and then, such as the hint's hand, every 6 s.
constexpr auto kAtRest = 60s;
constexpr auto kAnimated = 10s;
constexpr int kLaunchesPerRun = 9;
constexpr int kHintLevel = 4, kAnimatedLevel = 12;

enum Figure {
  kLaunch,
  kBareLaunch,
  kFewerLaunch,
  kMemory,
  kBareMemory,
  kFewerMemory,
  kHome,
  kMinimised,
  kInPopup,
  kHintHand,
  kAnimation,
  kBareAnimation,
  kFigureCount
};

std::string Neighbour(const char* program) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  return fmt::format("'{}'", path.string());
}

Vec2 GameWindowSize(const WatchedDisplay& display) {
  const std::string geometry = display.ToGameWindow("getwindowgeometry --shell");
  const auto value = [&](const std::string& key) {
    return std::stof(geometry.substr(geometry.find(key) + key.size()));
  };
  return {value("WIDTH="), value("HEIGHT=")};
}

// Any other arguments are added at the end.
std::string BareWindowLikeTheGames(const WatchedDisplay& display, const std::string& more = "") {
  const Vec2 size = GameWindowSize(display);
  return fmt::format("{} {} {} {}", Neighbour("bare_window"), size.x, size.y, more);
}

// A press and a release, as a tap is, at a point of the game's screen in pixels, y up. Then the
// pointer leaves the window, so that it points at nothing there.
void Click(const WatchedDisplay& display, Vec2 screenPoint) {
  const WindowLayout layout(ParseScreenSize(kBenchScreen), GameWindowSize(display));
  const glm::ivec2 at(layout.ScreenToWindow().Point(screenPoint));
  display.ToGameWindow(
      fmt::format("mousemove --window %1 {} {} sleep 0.3 mousedown 1 sleep 0.3 mouseup 1 sleep 0.3 "
                  "mousemove 0 0",
                  at.x, at.y));
  std::this_thread::sleep_for(kBetweenClicks);
}

double PercentOfOneCore(const Process& program, std::chrono::seconds watched) {
  const Stopwatch watch;
  const double before = ProcessorTime(program.Id());
  std::this_thread::sleep_for(watched);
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

// A level whose only motion is the hand that points at the hint, and then the hint's popup.
void MeasureHint(const WatchedDisplay& display, Samples& figures) {
  const WindowVisit visit(kHintLevel, {"Play", "Level" + std::to_string(kHintLevel), "Hint"});
  const std::vector<Vec2>& clicks = visit.Clicks();
  Launch(display, GameCommand(Neighbour("sideways"), visit.Data()), [&](const Process& program) {
    std::this_thread::sleep_for(kPastTheLogo);
    for (size_t i = 0; i + 1 < clicks.size(); ++i) Click(display, clicks[i]);
    figures[kHintHand] = PercentOfOneCore(program, kAtRest);
    Click(display, clicks.back());
    figures[kInPopup] = PercentOfOneCore(program, kAtRest);
  });
}

// Against the bare window drawing as many pictures of the same mean area in each frame.
void MeasureAnimated(const WatchedDisplay& display, Samples& figures) {
  const WindowVisit visit(kAnimatedLevel, {"Play", "Level" + std::to_string(kAnimatedLevel)});
  std::string bare;
  Launch(display, GameCommand(Neighbour("sideways"), visit.Data()), [&](const Process& program) {
    std::this_thread::sleep_for(kPastTheLogo);
    for (const Vec2 point : visit.Clicks()) Click(display, point);
    figures[kAnimation] = PercentOfOneCore(program, kAnimated);
    // The visit measured them on the whole screen, which the window shows smaller.
    const Vec2 screen = ParseScreenSize(kBenchScreen);
    const float scale =
        WindowLayout(screen, GameWindowSize(display)).ScreenArea().Size().x / screen.x;
    const int side = int(std::round(std::sqrt(visit.PictureArea()) * scale));
    bare = BareWindowLikeTheGames(display, fmt::format("{} {}", visit.Pictures(), side));
  });
  Launch(display, bare, [&](const Process& program) {
    figures[kBareAnimation] = PercentOfOneCore(program, kAnimated);
  });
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
    figures[kHome] = PercentOfOneCore(program, kAtRest);
    figures[kMemory] = PeakResidentMemory(program.Id());
    display.ToGameWindow("windowunmap --sync");  // Minimising, where there is no window manager.
    figures[kMinimised] = PercentOfOneCore(program, 3s);
  });
  Launch(display, bare, [&](const Process& program) {
    std::this_thread::sleep_for(500ms);
    figures[kBareMemory] = PeakResidentMemory(program.Id());
  });
  figures[kFewerMemory] = PeakOnHomeScreen(display, fewer);
  MeasureHint(display, figures);
  MeasureAnimated(display, figures);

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
  PrintRatio("launch to first frame", figures[kLaunch], figures[kBareLaunch], 1.3, "ms", bare);
  PrintRatio("peak memory on the home screen", figures[kMemory], figures[kBareMemory], 1.35, "MiB",
             bare);
  PrintRatio("launch, " + allAgainstFewer, figures[kLaunch], figures[kFewerLaunch], 1.05, "ms",
             fewer.c_str());
  PrintRatio("home screen memory, " + allAgainstFewer, figures[kMemory], figures[kFewerMemory],
             1.05, "MiB", fewer.c_str());
  Table::PrintRow("processor use at rest on the home screen", figures[kHome], 3, "%");
  Table::PrintRow("processor use in the hint's popup", figures[kInPopup], 3, "%");
  Table::PrintRow(fmt::format("processor use, level {}'s hint hand", kHintLevel),
                  figures[kHintHand], 3, "%");
  PrintRatio(fmt::format("processor use in level {}, animated", kAnimatedLevel),
             figures[kAnimation], figures[kBareAnimation], 2, "%",
             "a bare window drawing as many pictures");
  Table::PrintRow("processor use when minimised", figures[kMinimised], 3, "%");
}
