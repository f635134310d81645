// CustomImageText: from the marked-up text to the queue of parts.

#include "engine/text/Characters.h"
#include "ui/text/CustomImageText.h"
#include "ui/text/CustomImageTextUtility.h"

using CustomImageTextUtility::Scan;

namespace {

const std::regex& IconTag() {
  static const std::regex kTag("<[sS]prite *= *(.*?)/>");
  return kTag;
}

// A backslash and an "n", as typed into a table, end a line as a newline does.
std::vector<std::string> SourceLines(const std::string& text) {
  static const std::regex kLineEnd(R"(\\n|\n)");
  std::vector<std::string> lines;
  Scan(
      text, kLineEnd, [](const std::smatch&) {},
      [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

// The letters in tags have no say.
bool ReadsRightToLeft(const std::string& text) {
  static const std::regex kAnyTag("<[^<>]*>");
  return Characters::IsRightToLeft(std::regex_replace(text, kAnyTag, ""));
}

// Each part is set by itself, so one that would run against its line gets an unseen direction mark.
// Else the space in " x2" would end up on the side away from the icon.
std::string Directed(const std::string& text, bool rightToLeft) {
  if (ReadsRightToLeft(text) == rightToLeft) return text;
  return (rightToLeft ? "\u200F" : "\u200E") + text;
}

// The colour tag that is still open at the end of `text`, or nothing.
std::string OpenColorTag(const std::string& text) {
  const size_t open = text.rfind("<color=");
  const size_t end = text.find('>', open);
  if (end == text.npos || text.find("</color>", end) != text.npos) return "";
  return text.substr(open, end + 1 - open);
}

}  // namespace

void CustomImageText::AnalysisText(const std::string& text) {
  int index = 0;
  for (const std::string& line : SourceLines(text)) {
    const bool rightToLeft = ReadsRightToLeft(line);
    for (const std::string& row : RowsOf(line)) QueueRow(row, index++, rightToLeft);
  }
}

std::vector<std::string> CustomImageText::RowsOf(const std::string& line) {
  if (!_WrapText) return {line};
  if (Size().x == 0) RebuildLayout();
  std::vector<std::string> rows = {line};
  // Without a width every character would get a row of its own, and an empty line would get none.
  if (Size().x > 0 && !line.empty()) {
    rows =
        CustomImageTextUtility::SplitLines(TextTemplate(), Size().x, line, IconTag(), _IconSize.x);
  }
  if (std::ssize(rows) < _FlexAbleRowCount) rows.resize(_FlexAbleRowCount, "\n");
  return rows;
}

void CustomImageText::QueueRow(const std::string& row, int index, bool rightToLeft) {
  const auto queue = [&](InfoType type, const std::string& value) {
    _TextInfoQueue.push_back({type, value, index, rightToLeft});
  };
  if (row.empty()) return queue(InfoType::Text, "");
  std::string openColor;  // A span that an icon interrupts goes on after it.
  Scan(
      row, IconTag(), [&](const std::smatch& tag) { queue(InfoType::IconName, tag.str(1)); },
      [&](const std::string& words) {
        if (words.empty()) return;
        queue(InfoType::Text, Directed(openColor + words, rightToLeft));
        openColor = OpenColorTag(openColor + words);
      });
}
