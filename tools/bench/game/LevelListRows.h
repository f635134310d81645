#pragma once

#include <string>

// Measures and prints how the level list's first frame with all levels compares with one cut short.
void BenchLevelList(int runs, const std::string& language);
