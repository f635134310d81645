#pragma once

#include <gtest/gtest.h>

// A row of a table: a script, played on a fresh level, that must hold.
struct LevelCase {
  const char* name;
  int level;
  const char* script;
  const char* outcome = nullptr;  // If given, expected two seconds after the script.
};

inline void PrintTo(const LevelCase& play, std::ostream* out) { *out << play.name; }

// Instantiate it with a table.
class LevelCases : public testing::TestWithParam<LevelCase> {};
