#pragma once

#include "ui/text/WWText.h"

// A WWText that follows `bestFit` as it changes, and always counts its lines.
class WWShrinkText : public WWText {
 public:
  void Draw(Painter& painter, const Rect& rect) override;

 protected:
  bool ShrinksToFit() const override { return bestFit && truncate; }
};
