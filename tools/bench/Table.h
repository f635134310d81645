#pragma once

#include <string_view>

namespace Table {

void PrintHead();
// A figure that should not exceed `target`, with a word on where it comes from.
void PrintRow(std::string_view what, double figure, double target, std::string_view unit,
              std::string_view detail = "");

}  // namespace Table
