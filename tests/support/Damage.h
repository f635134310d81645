#pragma once

#include <atomic>
#include <string>

#include "engine/base/Debug.h"

// The ways in which a file on the player's disk goes bad.
enum class Damage { Emptied, CutShort, Noise };
inline constexpr Damage kEveryDamage[] = {Damage::Emptied, Damage::CutShort, Damage::Noise};

void Inflict(Damage damage, const std::string& path);

// Counts the warnings that hold `text`, for as long as it lives.
class WarningCount {
 public:
  explicit WarningCount(std::string text);
  operator int() const { return count_; }

 private:
  std::atomic<int> count_ = 0;
  Debug::Listener listener_;
};
