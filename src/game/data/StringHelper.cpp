/*
 * Builds text keys from question numbers and wraps text in colour tags for display and for the
 * log. The functions keep no state; `LogInColor` is `StringColor` followed by an info-level write.
 */
#include "game/data/StringHelper.h"

#include "engine/base/Debug.h"

namespace StringHelper {

std::string QuestionLevel(int id) { return fmt::format("ques_level_{}", id); }
std::string HintLevel(int id) { return fmt::format("hint_level_{}", id); }
std::string TipsLevel(int id) { return fmt::format("tips_level_{}", id); }

std::string StringColor(const std::string& str, ColorString color) {
  switch (color) {
    case ColorString::yellow:
      return "<color=yellow>" + str + "</color>";
    case ColorString::green:
      return "<color=green>" + str + "</color>";
    case ColorString::red:
      return "<color=red>" + str + "</color>";
  }
  // Reached only by a value outside the enumeration, whose text stays untagged.
  return str;
}

// The colour goes between quotes exactly as given: "Hi" with "#ff0000" becomes
// <color="#ff0000">Hi</color>.
std::string StringColorHexan(const std::string& str, const std::string& hexan) {
  return fmt::format("<color=\"{}\">{}</color>", hexan, str);
}

void LogInColor(const std::string& line, ColorString color) {
  Debug::Write(LogLevel::Info, StringColor(line, color));
}

}  // namespace StringHelper
