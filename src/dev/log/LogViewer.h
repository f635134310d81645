#pragma once

#include <optional>
#include <set>

#include "dev/gui/GUI.h"
#include "dev/log/CircleGesture.h"
#include "dev/log/LogHistory.h"
#include "engine/scene/Component.h"

// Shows the log over the game: a row for each line, and the whole text of the one that is tapped.
class LogViewer : public Component {
 public:
  static constexpr char kName[] = "日志查看器";

  // Null when the scene has none, as in a release build.
  static LogViewer* Instance();

  void Show() { isShown_ = true; }
  bool IsShown() const { return isShown_; }
  // The lines of the levels that are switched on.
  std::vector<LogLine> ListedLines() const;

  int numOfCircleToShow = 1;  // Drawing this many circles on the game opens it.

 private:
  void Awake() override;
  void Update() override;
  void OnGUI();
  void DrawToolbar(float width);
  void DrawRows(const GuiRect& area);
  void DrawSelection(const GuiRect& area) const;

  LogHistory history_;
  CircleGesture gesture_;
  bool isShown_ = false;
  std::set<LogLevel> hiddenLevels_;
  std::optional<LogLine> selected_;
  Vec2 scroll_{0};
  bool followsEnd_ = true;
};
