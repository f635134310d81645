#include "tools/bench/game/GameRows.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "engine/base/RunState.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/raster/RasterAhead.h"
#include "engine/draw/raster/SizeWatch.h"
#include "engine/host/HeadlessHost.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/bench/game/LevelTour.h"
#include "tools/playtest/Walkthroughs.h"

namespace {

constexpr size_t kSlowestNamed = 3;
constexpr int kMemorySamples = 9;
constexpr int kStartsBetweenSamples = 5;

// Names the levels with the largest of `milliseconds`, which has a figure for each level, and says
// what `where` gives of each.
std::string Slowest(const Samples& milliseconds,
                    const std::function<std::string(size_t)>& where = nullptr) {
  std::vector<std::pair<double, size_t>> levels;
  for (size_t i = 0; i < LevelNumbers().size(); ++i) levels.emplace_back(milliseconds.at(i), i);
  std::ranges::sort(levels, std::greater());
  levels.resize(std::min(levels.size(), kSlowestNamed));
  std::string text;
  for (const auto& [figure, i] : levels) {
    text += fmt::format("{}Level_{} {:.2f}{}", text.empty() ? "" : ", ", LevelNumbers()[i], figure,
                        where ? where(i) : "");
  }
  return text;
}

// The milliseconds of each frame's step, draw list and painting, the popup after the win included.
// Painting, in a game without a window, is rasterising what the frame shows that is not yet cached,
// with what is changing size drawn from sizes already cached, as the window draws it. What workers
// rasterise ahead meanwhile is no frame's work, and they are given the time that the screen's
// frames would leave them.
Samples FramesOfWalkthrough(int level, const std::string& language) {
  Samples frames;
  SizeWatch sizes;
  const auto afterFrame = [&](Engine& engine, double stepSeconds) {
    const Stopwatch drawing;
    Screenshot::WarmUp(engine.Draw(), &sizes);
    frames.push_back(stepSeconds * 1000 + drawing.Milliseconds());
    // The game's time runs faster here than on a screen, where the workers would have the rest of
    // the frame's sixtieth of a second before the next one.
    const double spare = HeadlessHost::kFrameSeconds * 1000 - frames.back();
    if (spare > 0)
      RunState<RasterAhead>().FinishWithin(std::chrono::microseconds(int(spare * 1000)));
  };
  Playtest game(
      {.level = level, .language = language, .screen = kBenchScreen, .afterFrame = afterFrame});
  frames.clear();  // Those were the launch and the level's start, which have their own rows.
  game.Run(WalkthroughOf(level), fmt::format("the walkthrough of Level_{}", level));
  // A walkthrough may end before the popup, which opens a second after the win.
  game.Run("wait 1.5");
  return frames;
}

}  // namespace

void BenchLevelStarts(int runs, const std::string& language) {
  const Samples starts = MediansOfRuns(runs, [&] {
    LevelTour tour(language);
    Samples byLevel(LevelNumbers().size());
    for (double& start : byLevel) start = tour.StartNext();
    return byLevel;
  });
  Table::PrintRow("starting a level, median", Median(starts), 6, "ms",
                  fmt::format("{} levels", starts.size()));
  Table::PrintRow("starting a level, worst", std::ranges::max(starts), 16.7, "ms",
                  "slowest: " + Slowest(starts));
}

void BenchFrames(int runs, const std::string& language) {
  // Each level's worst frame, the seconds into its walkthrough when that came, and then the
  // percentile of all frames.
  const Samples figures = MediansOfRuns(runs, [&] {
    Samples worst, when, all;
    for (const int level : LevelNumbers()) {
      const Samples frames = FramesOfWalkthrough(level, language);
      const auto slowest = std::ranges::max_element(frames);
      worst.push_back(*slowest);
      when.push_back((slowest - frames.begin() + 1) * HeadlessHost::kFrameSeconds);
      all.insert(all.end(), frames.begin(), frames.end());
    }
    worst.insert(worst.end(), when.begin(), when.end());
    worst.push_back(Percentile(all, 0.999));
    return worst;
  });
  const size_t levels = LevelNumbers().size();
  const auto when = [&](size_t i) { return fmt::format(" at {:.2f} s", figures.at(levels + i)); };
  Table::PrintRow("a frame's own work, 99.9th percentile", figures.back(), 2, "ms",
                  "worst frames: " + Slowest(figures, when));
}

// Each run is a new player's tour of its own: one tour's figure still varies by about half a
// percent from the next's, with whatever the heap happens to hold.
void BenchMemoryGrowth(int runs, const std::string& language) {
  const Samples memory = MediansOfRuns(runs, [&] {
    LevelTour tour(language);
    int started = 0;
    // The median of the resident memory after every few of the last starts up to `starts`, since
    // one sample catches whatever the caches and the heap happen to hold at that moment, and the
    // next start's sample much the same.
    const auto medianUpTo = [&](int starts) {
      Samples samples;
      for (; started < starts; ++started) {
        tour.StartNext();
        const int before = starts - 1 - started;
        if (before % kStartsBetweenSamples == 0 && before / kStartsBetweenSamples < kMemorySamples)
          samples.push_back(ResidentMemory(getpid()));
      }
      return Median(samples);
    };
    return Samples{medianUpTo(200), medianUpTo(1000)};
  });
  Table::PrintRow("memory growth from 200 starts to 1,000", (memory[1] / memory[0] - 1) * 100, 2,
                  "%", fmt::format("{:.1f} MiB, then {:.1f}", memory[0], memory[1]));
}
