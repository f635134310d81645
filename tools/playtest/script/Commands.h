#pragma once

#include <string>

#include "tools/playtest/script/ScriptLine.h"

class Playtest;

// Throws when the command is malformed or does not hold.
void RunCommand(Playtest& game, const ScriptLine& line);
// The form of each command, one to a line.
std::string DescribeCommands();
