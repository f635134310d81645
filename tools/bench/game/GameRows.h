#pragma once

#include <string>

// The rows of the table that need no window. Each measures and prints.
void BenchLevelStarts(int runs, const std::string& language);
void BenchFrames(int runs, const std::string& language);
void BenchMemoryGrowth(int runs, const std::string& language);
