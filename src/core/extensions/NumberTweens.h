#pragma once

#include <cstdint>
#include <string_view>

#include "engine/motion/Tween.h"

class Text;

// Numbers that roll from one value to another. Each tween ends with the text that it is given.
namespace CommonExtensions {

// Between equal values, these two change nothing and take no time.
Tween _TweenTextNumber(Text* textComp, std::string_view from, std::string_view to,
                       float scrollTime);
// For texts such as "1.25K": keeps the letters of `to`, and shows two decimals unless the full
// number, `num`, is below 1000.
Tween _TweenTextBigNumber(Text* textComp, std::string_view from, std::string_view to, int64_t num,
                          float scrollTime);
// Hands each value to `onUpdate`, the first one at once, and leaves the text alone.
void DoTextNumber(Text* text, int64_t from, int64_t to, std::function<void(int64_t)> onUpdate,
                  float time);

}  // namespace CommonExtensions
