#pragma once

#include "engine/math/Color.h"

enum class TextAlign { Left, Center, Right };

// How a text is set. Lengths are in the units of the text's node.
struct TextStyle {
  float fontSize = 36;  // The height of the em square.
  Color color = Color::FromBytes(0x2E, 0x2A, 0x47);
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;  // A multiple of the usual line height, which is alike in all scripts.
  bool richText = true;   // Whether <color=#RRGGBB>, <color=red> and </color> are tags.
  float wrapWidth = 0;    // 0: lines break only where the text says so.
  float maxHeight = 0;    // What does not fit is cut off, with an ellipsis. 0: no limit.

  bool operator==(const TextStyle&) const = default;
};
