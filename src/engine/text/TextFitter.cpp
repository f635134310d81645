#include "engine/text/TextFitter.h"

#include <algorithm>

namespace {

constexpr float kSlack = 0.01f;  // For the rounding in a box that was made to measure.

bool Within(float length, float limit) { return limit <= 0 || length <= limit + kSlack; }

}  // namespace

const std::shared_ptr<const TextLayout>& TextFitter::Fit(const std::string& text,
                                                         const Request& request) {
  if (layout_ && text == text_ && request == request_ && language_ == TextLayout::Language()) {
    return layout_;
  }
  text_ = text;
  request_ = request;
  language_ = TextLayout::Language();
  fontSize_ = LargestFit();

  TextStyle style = request.style;
  style.fontSize = fontSize_;
  if (request.truncate) style.maxHeight = request.box.y;
  return layout_ = TextLayout::Of(text, style);
}

bool TextFitter::FitsAt(int fontSize) const {
  TextStyle style = request_.style;
  style.fontSize = fontSize;
  const auto layout = TextLayout::Of(text_, style);
  return !layout->Overflows() && Within(layout->Size().x, request_.box.x) &&
         Within(layout->Size().y, request_.box.y);
}

// What fits at one size fits at every smaller one, so the range can be halved.
int TextFitter::LargestFit() const {
  int high = request_.style.fontSize;
  int low = std::max(request_.minFontSize, 1);
  if (low >= high || FitsAt(high)) return high;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (FitsAt(middle) ? low : high) = middle;
  }
  return low;
}
