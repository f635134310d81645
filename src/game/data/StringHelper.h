#pragma once

#include <string>

enum class ColorString { yellow, green, red };

namespace StringHelper {

// The text keys of the level with that question number.
std::string QuestionLevel(int id);
std::string HintLevel(int id);
std::string TipsLevel(int id);

// `str` inside colour tags.
std::string StringColor(const std::string& str, ColorString color);
std::string StringColorHexan(const std::string& str, const std::string& hexan);
void LogInColor(const std::string& line, ColorString color);

}  // namespace StringHelper
