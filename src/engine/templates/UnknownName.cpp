/*
 * Words the complaint about a name that was not found, with the most helpful hint available. Known
 * names are sorted and made unique, then ranked by likeness to the wrong one. Near names are
 * suggested first, a short list is given in full if none is near, and otherwise the bare problem
 * is stated.
 */
#include "engine/templates/UnknownName.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace {

constexpr size_t kMostSuggested = 6;
constexpr size_t kMostListed = 30;

// The letters to add, drop or change to turn one into the other, whatever their case.
size_t EditDistance(std::string_view a, std::string_view b) {
  // After each letter of `a`, row[j] is the distance from the letters read so far to the first j
  // letters of `b`. One row is enough, as `diagonal` saves the value about to be overwritten.
  // "colour" to "color" gives 1.
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const bool differs = std::tolower(letter) != std::tolower(static_cast<uint8_t>(b[j - 1]));
      const size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + differs});
      diagonal = std::exchange(row[j], best);
    }
  }
  return row.back();
}

std::vector<std::string_view> NearNames(std::string_view name,
                                        const std::vector<std::string_view>& known) {
  std::vector<std::pair<size_t, std::string_view>> ranked;
  for (const std::string_view other : known) {
    const size_t distance = EditDistance(name, other);
    const bool holdsIt = name.size() >= 3 && other.find(name) != other.npos;
    // The allowance grows with the length: 1 for two letters, 2 for six. A name that contains the
    // wrong one passes at any distance, but only from three letters up, since shorter pieces occur
    // in too many names.
    if (holdsIt || distance <= (name.size() + 2) / 3) ranked.emplace_back(distance, other);
  }
  // Pairs sort by distance and then by name, so the nearest survive the cut.
  std::sort(ranked.begin(), ranked.end());
  ranked.resize(std::min(ranked.size(), kMostSuggested));
  std::vector<std::string_view> near;
  for (const auto& each : ranked) near.push_back(each.second);
  return near;
}

}  // namespace

std::string UnknownName(std::string_view kind, std::string_view name,
                        std::vector<std::string_view> known) {
  std::sort(known.begin(), known.end());
  known.erase(std::unique(known.begin(), known.end()), known.end());
  std::erase(known, "");
  const std::string problem = fmt::format("unknown {} '{}'", kind, name);
  if (const auto near = NearNames(name, known); !near.empty()) {
    return fmt::format("{}; did you mean {}?", problem, fmt::join(near, " or "));
  }
  if (known.empty() || known.size() > kMostListed) return problem;
  return fmt::format("{}; expected one of {}", problem, fmt::join(known, ", "));
}
