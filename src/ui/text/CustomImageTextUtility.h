#pragma once

#include <regex>
#include <string>
#include <vector>

#include "engine/widgets/Text.h"

// Measures and cuts marked-up text in the font of `textInstance`.
namespace CustomImageTextUtility {

// The rows of one line. A row ends before the item with which it would reach `flexibleWidth`. An
// item is a whole colour span, a match of `ignoreRegex` (which counts as `splitWidth` wide), a
// word, or a character of a word that is too long for any row. What the fonts cannot show is left
// out.
std::vector<std::string> SplitLines(const Text& textInstance, float flexibleWidth,
                                    const std::string& textForSplit, const std::regex& ignoreRegex,
                                    float splitWidth);

// The width of a plain text on one line.
float GetTextflexibleWithInUI(const Text& textInstance, const std::string& willShowText);

// Hands each match to `onMatch`, and the stretches around the matches to `onRest`, in order.
void Scan(const std::string& text, const std::regex& pattern, auto onMatch, auto onRest) {
  size_t done = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    onRest(match->prefix().str());
    onMatch(*match);
    done = match->position() + match->length();
  }
  onRest(text.substr(done));
}

}  // namespace CustomImageTextUtility
