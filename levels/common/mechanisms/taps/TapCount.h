#pragma once

#include <string>

// How a scene shows a number of taps: "x3", and nothing before the first.
inline std::string TapCountText(int taps) { return taps > 0 ? "x" + std::to_string(taps) : ""; }
