#pragma once

#include "engine/widgets/Text.h"

// A label that takes the largest size, from `fontSize` down to `minFontSize`, at which none of it
// is cut off. Where it may overflow (`truncate` off) nothing is ever cut, so it keeps the largest.
// Whether it fits itself in this way is settled by `bestFit` when it wakes.
class WWText : public Text {
 public:
  WWText() { truncate = true; }

  void Awake() override { _InitResizeTextForBestFit = bestFit; }
  void Draw(Painter& painter, const Rect& rect) override;
  // Always that of the text without wrapping.
  Vec2 PreferredSize(float /*maxWidth*/) override { return Text::PreferredSize(0); }

  // Its place in the drawing order; -1 when it is not drawn.
  int depth() const;
  // The number of lines when it was last fitted and drawn.
  int VisibleLines() const { return visibleLines_; }

 protected:
  bool ShrinksToFit() const override;
  void CountLines() { visibleLines_ = Layout()->LineCount(); }

 private:
  bool _InitResizeTextForBestFit = false;
  int visibleLines_ = 0;
};
