/*
 * Opens the log on a circle gesture and draws it over the game. While it is shown, Update hands
 * OnGUI to GuiSurface anew in each frame, and OnGUI lays out the toolbar, the rows and the
 * selected text in the developer panel's reference units. The lines are copied from the history in
 * every pass, so the rows keep up with new logging. Hidden levels, selection and scroll position
 * last from one pass to the next.
 */
#include "dev/log/LogViewer.h"

#include <algorithm>

#include "dev/gui/GuiSurface.h"
#include "dev/panel/DevGUIRenderer.h"
#include "engine/base/RunState.h"

namespace {

namespace Renderer = Wendrel::Develope::DevGUIRenderer;

// In the developer panel's units.
constexpr float kGap = 8, kToolbarHeight = 78, kRowHeight = 52, kScrollBarRoom = 32;
constexpr float kSelectionHeight = 220, kFrameCounterRoom = 40, kFontSize = 19, kRowPadding = 12;

constexpr Color kRowFill = Color::FromBytes(46, 42, 71),
                kSelectedFill = Color::FromBytes(84, 78, 128);

struct LevelLook {
  LogLevel level;
  const char* name;
  Color color;
};
constexpr LevelLook kLevels[] = {{LogLevel::Info, "信息", Color()},
                                 {LogLevel::Warning, "警告", Color::FromBytes(255, 201, 51)},
                                 {LogLevel::Error, "错误", Color::FromBytes(255, 130, 115)}};

GuiStyle StyleOf(const LogLine& line) {
  GuiStyle style = GUI::DefaultSkin().label;
  style.fontSize = kFontSize;
  // The result is used unchecked, so kLevels must have an entry for every level that is logged.
  style.textColor = std::ranges::find(kLevels, line.level, &LevelLook::level)->color;
  return style;
}

// The whole line, wrapped to the row's width.
std::string RowText(const LogLine& line) {
  return fmt::format("{:.1f}   {}", line.seconds, line.text);
}

GuiStyle RowStyle(const LogLine& line) {
  GuiStyle style = StyleOf(line);
  style.wraps = true;
  return style;
}

}  // namespace

LogViewer* LogViewer::Instance() { return RunState<Ref<LogViewer>>(); }

std::vector<LogLine> LogViewer::ListedLines() const {
  std::vector<LogLine> lines = history_.Lines();
  std::erase_if(lines, [this](const LogLine& line) { return hiddenLevels_.contains(line.level); });
  return lines;
}

void LogViewer::Awake() { RunState<Ref<LogViewer>>() = this; }

void LogViewer::Update() {
  gesture_.Follow();
  if (gesture_.Circles() >= numOfCircleToShow) {
    // Starts the count over; otherwise Show could run again in each frame until the finger lifts.
    gesture_ = {};
    Show();
  }
  if (isShown_) GuiSurface::ShowModal(GuiSurface::Modal::LogViewer, [this] { OnGUI(); });
}

void LogViewer::OnGUI() {
  Renderer::SetMatrix();
  const Vec2 size = Renderer::ReferenceSize();
  const float top = kToolbarHeight + 2 * kGap, width = size.x - 2 * kGap;
  // On the 640 by 1138 layout the rows reach from 94 down to 1098, or to 878 when a selection
  // needs its room.
  const float bottom = size.y - kFrameCounterRoom - (selected_ ? kSelectionHeight : 0);
  GUI::Box({0, 0, size.x, size.y}, {.fill = GUI::DefaultSkin().box.fill.WithAlpha(1)});
  DrawToolbar(size.x);
  DrawSelection({kGap, bottom + kGap, width, kSelectionHeight - kGap});
  DrawRows({kGap, top, width, bottom - top});
  Renderer::BackMatrix();
}

void LogViewer::DrawToolbar(float width) {
  // Two buttons and one for each level share the width. At 640 the step is 126.4 and a cell 118.4
  // wide, which leaves a gap of 8 at both edges.
  const float step = (width - kGap) / (2 + std::size(kLevels));
  int slot = 0;
  const auto nextCell = [&] {
    return GuiRect{kGap + step * slot++, kGap, step - kGap, kToolbarHeight};
  };
  if (GUI::Button(nextCell(), "关闭")) isShown_ = false;
  if (GUI::Button(nextCell(), "清空")) {
    history_.Clear();
    selected_.reset();
  }
  // Counted over the whole history and not over ListedLines, so a hidden level still shows how
  // many lines it has.
  const std::vector<LogLine> lines = history_.Lines();
  for (const auto& [level, name, color] : kLevels) {
    const bool isHidden = hiddenLevels_.contains(level);
    GuiStyle style = GUI::DefaultSkin().button;
    style.fill = isHidden ? kRowFill : kSelectedFill;
    style.textColor = color.WithAlpha(isHidden ? .4f : 1);
    const auto count = std::ranges::count(lines, level, &LogLine::level);
    if (!GUI::Button(nextCell(), fmt::format("{} {}", name, count), style)) continue;
    // A toggle: erase returns 0 when the level was not hidden, and only then is it inserted.
    if (!hiddenLevels_.erase(level)) hiddenLevels_.insert(level);
  }
}

// A row is as tall as its wrapped text, and at least kRowHeight.
void LogViewer::DrawRows(const GuiRect& area) {
  const std::vector<LogLine> lines = ListedLines();
  const float width = area.width - kScrollBarRoom, textWidth = width - 2 * kRowPadding;
  // Holds one entry more than there are lines: row i runs from tops[i] to tops[i + 1]. A text 60
  // high makes a row of 84, and one 20 high gets the least, 52.
  std::vector<float> tops{0};
  for (const LogLine& line : lines) {
    const float text = GUI::TextHeight(RowText(line), RowStyle(line), textWidth);
    tops.push_back(tops.back() + std::max(kRowHeight, text + 2 * kRowPadding));
  }
  const Vec2 content(width, std::max(tops.back(), kRowHeight));
  const float end = std::max(0.f, content.y - area.height);
  // While the view follows the end, new rows pull it down. Otherwise the offset is only capped,
  // since clearing or hiding a level can make the content shorter than the old offset.
  scroll_.y = followsEnd_ ? end : std::min(scroll_.y, end);
  const float shownFrom = scroll_.y;
  const GUI::ScrollView view(area, scroll_, content);
  followsEnd_ = scroll_.y > end - 2;  // But for rounding to pixels.

  for (size_t i = 0; i < lines.size(); ++i) {
    // Rows are in order from the top, so those above the window are skipped and the first one
    // below it ends the loop.
    if (tops[i + 1] < shownFrom) continue;
    if (tops[i] > shownFrom + area.height) break;
    const GuiRect row{0, tops[i], width, tops[i + 1] - tops[i] - 4};
    // Compared by number, since the same text may be logged many times.
    const bool isSelected = selected_ && selected_->number == lines[i].number;
    GuiStyle fill = GUI::DefaultSkin().button;
    fill.fill = isSelected ? kSelectedFill : kRowFill;
    // The selection is a copy, so its text stays readable after the history has dropped the line.
    // A second tap on the row deselects it.
    if (GUI::Button(row, "", fill)) selected_ = isSelected ? std::nullopt : std::optional(lines[i]);
    const GuiRect inside{kRowPadding, row.y + kRowPadding, textWidth, row.height - 2 * kRowPadding};
    GUI::Label(inside, RowText(lines[i]), RowStyle(lines[i]));
  }
}

void LogViewer::DrawSelection(const GuiRect& area) const {
  if (!selected_) return;
  GuiStyle style = StyleOf(*selected_);
  style.alignment = Vec2(0);
  style.wraps = true;
  GUI::Label(area, selected_->text, style);
}
