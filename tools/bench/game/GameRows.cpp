#include "tools/bench/game/GameRows.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/bench/game/LevelTour.h"
#include "tools/playtest/Walkthroughs.h"

namespace {

constexpr size_t kSlowestNamed = 3;

// Names the levels with the largest of `milliseconds`, which has a figure for each level.
std::string Slowest(const Samples& milliseconds) {
  std::vector<std::pair<double, int>> levels;
  for (const int level : LevelNumbers()) levels.emplace_back(milliseconds.at(levels.size()), level);
  std::ranges::sort(levels, std::greater());
  levels.resize(std::min(levels.size(), kSlowestNamed));
  std::string text;
  for (const auto& [figure, level] : levels) {
    text += fmt::format("{}Level_{} {:.2f}", text.empty() ? "slowest: " : ", ", level, figure);
  }
  return text;
}

// The milliseconds of each frame's step and draw list.
Samples FramesOfWalkthrough(int level, const std::string& language) {
  Samples frames;
  const auto afterFrame = [&](Engine& engine, double stepSeconds) {
    const Stopwatch drawing;
    engine.Draw();
    frames.push_back(stepSeconds * 1000 + drawing.Milliseconds());
  };
  Playtest game(
      {.level = level, .language = language, .screen = kBenchScreen, .afterFrame = afterFrame});
  frames.clear();  // Those were the launch and the level's start, which have their own rows.
  game.Run(WalkthroughOf(level), fmt::format("the walkthrough of Level_{}", level));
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
  Table::PrintRow("starting a level, median", Median(starts), 16, "ms",
                  fmt::format("{} levels", starts.size()));
  Table::PrintRow("starting a level, worst", std::ranges::max(starts), 50, "ms", Slowest(starts));
}

void BenchFrames(int runs, const std::string& language) {
  // The percentile of each level, then that of all frames.
  const Samples figures = MediansOfRuns(runs, [&] {
    Samples percentiles, all;
    for (const int level : LevelNumbers()) {
      const Samples frames = FramesOfWalkthrough(level, language);
      percentiles.push_back(Percentile(frames, 0.99));
      all.insert(all.end(), frames.begin(), frames.end());
    }
    percentiles.push_back(Percentile(all, 0.99));
    return percentiles;
  });
  Table::PrintRow("a frame's own work, 99th percentile", figures.back(), 1, "ms", Slowest(figures));
}

void BenchMemoryGrowth(const std::string& language) {
  const Samples memory = MediansOfRuns(1, [&] {
    LevelTour tour(language);
    const auto afterMore = [&](int starts) {
      for (int i = 0; i < starts; ++i) tour.StartNext();
      return ResidentMemory(getpid());
    };
    return Samples{afterMore(200), afterMore(800)};
  });
  Table::PrintRow("memory growth from 200 starts to 1,000", (memory[1] / memory[0] - 1) * 100, 5,
                  "%", fmt::format("{:.1f} MiB, then {:.1f}", memory[0], memory[1]));
}
