#pragma once

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"

// Sets a text at the largest font size at which it fits a box. It remembers its last answer, so
// asking again in every frame costs only a comparison.
class TextFitter {
 public:
  struct Request {
    TextStyle style;        // With the largest font size.
    int minFontSize = 0;    // It is used, fitting or not, when no larger size fits.
    Vec2 box{0};            // A side of 0 sets no limit.
    bool truncate = false;  // Cuts off the lines that still do not fit.
    bool operator==(const Request&) const = default;
  };

  const std::shared_ptr<const TextLayout>& Fit(const std::string& text, const Request& request);
  // Of the last answer.
  int FontSize() const { return fontSize_; }

 private:
  bool FitsAt(int fontSize) const;
  int LargestFit() const;

  std::string text_, language_;
  Request request_;
  int fontSize_ = 0;
  std::shared_ptr<const TextLayout> layout_;
};
