/*
 * Spoils files in a chosen way and counts matching warnings, so that tests can see how damage is
 * met.
 */
#include "tests/support/Damage.h"

#include <algorithm>
#include <random>

#include "engine/storage/Files.h"

void Inflict(Damage damage, const std::string& path) {
  std::string contents = Files::Read(path).value();
  if (damage == Damage::Emptied) contents.clear();
  if (damage == Damage::CutShort) contents.resize(contents.size() / 2);
  // The default seed makes the same noise each time, and the length stays as it was.
  if (damage == Damage::Noise) std::ranges::generate(contents, std::mt19937());
  Files::ReplaceQuickly(path, contents);
}

WarningCount::WarningCount(std::string text)
    : listener_([this, text](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning && line.find(text) != std::string::npos) ++count_;
      }) {}
