#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whatever cannot be read throws std::invalid_argument.

// One command of a script. A word may be put in double quotes, and a '#' that begins a word begins
// a comment.
struct ScriptLine {
  // Nothing for a line that is blank or only a comment.
  static std::optional<ScriptLine> Parse(std::string_view line);

  std::string command;
  std::vector<std::string> arguments;
  std::string rest;  // All that follows the command, as it was written.
};

float ParseNumber(std::string_view word, float min, float max);
int ParseWhole(std::string_view word, int min, int max);
