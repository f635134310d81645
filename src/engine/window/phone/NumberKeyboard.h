#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"

// The number pad that a phone shows along the bottom of its screen while a text field has the
// focus. Points are screen pixels, with y up.
class NumberKeyboard {
 public:
  static constexpr char kBackspace = '\b', kDone = '\n';

  struct KeyCap {
    char typed;  // A digit, '-', kBackspace or kDone.
    Rect area;
  };

  NumberKeyboard(Vec2 screenSize, bool withMinus);

  // Its top edge: it covers the screen below.
  float Top() const { return top_; }
  const std::vector<KeyCap>& Keys() const { return keys_; }
  std::optional<char> KeyAt(Vec2 point) const;
  // How far the view goes up so that `field` shows above the keyboard.
  float SlideFor(const Rect& field) const;
  // Over a clear background, with `pressed` sunk.
  DrawList Draw(std::optional<char> pressed) const;

 private:
  Vec2 screenSize_;
  float scale_;  // Of a 720 x 1280 screen.
  float top_;
  std::vector<KeyCap> keys_;
};
