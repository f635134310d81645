/*
 * Reads the options, prints the table's head, then runs the wanted groups of rows one after
 * another in a fixed order. An exception from a group goes to stderr and ends the run with exit
 * code 1, so later groups are not measured.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/bench/Table.h"
#include "tools/bench/game/GameRows.h"
#include "tools/bench/game/LevelListRows.h"
#include "tools/bench/window/WindowRows.h"

int main(int argc, char** argv) {
  CLI::App app("Measures speed and memory. Use a Release build on an idle machine.", "bench");
  int runs = 3;
  std::string language = "English", only;
  app.add_option("--runs", runs, "Each figure is the median of so many: 3")
      ->check(CLI::PositiveNumber);
  app.add_option("--language", language, "Of the rows without a window: English");
  app.add_option("--only", only, "One group of rows")
      ->check(CLI::IsMember({"starts", "frames", "memory", "levels", "window"}));
  // Returns from main by itself on a bad option or on a request for help.
  CLI11_PARSE(app, argc, argv);

  const auto isWanted = [&](const char* group) { return only.empty() || only == group; };
  try {
    Table::PrintHead();
    if (isWanted("starts")) BenchLevelStarts(runs, language);
    if (isWanted("frames")) BenchFrames(runs, language);
    if (isWanted("memory")) BenchMemoryGrowth(runs, language);
    if (isWanted("levels")) BenchLevelList(runs, language);
    // Takes no language, so --language leaves these rows alone.
    if (isWanted("window")) BenchWindow(runs);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
