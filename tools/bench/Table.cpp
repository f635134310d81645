/*
 * Prints the benchmark's results as aligned rows, where a figure equal to its target still counts
 * as met.
 */
#include "tools/bench/Table.h"

#include <fmt/core.h>

namespace Table {
namespace {

constexpr const char* kLine = "{:<42}{:>10}{:>10}  {:<8}{}\n";

}  // namespace

void PrintHead() { fmt::print(kLine, "What", "Measured", "Target", "", ""); }

void PrintRow(std::string_view what, double figure, double target, std::string_view unit,
              std::string_view detail) {
  fmt::print(kLine, what, fmt::format("{:.2f} {:<2}", figure, unit),
             fmt::format("{} {:<2}", target, unit), figure <= target ? "met" : "MISSED", detail);
  // Shows each row at once, even when the output goes to a pipe.
  std::fflush(stdout);
}

}  // namespace Table
