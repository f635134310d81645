#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec.h"

class Component;

// Where a script points: "360,640", "theSun", "emojjis[2]" or "PopPause/Close", each perhaps with
// an offset, as in "theSun+0,300". Scripts count y downwards, as screenshots do.
struct Target {
  static Target Parse(const std::string& word);

  // In screen pixels. A field of `level` (which may be null) comes before a node of the same name.
  // Of several nodes the active ones come first, and of those the topmost. Throws if there is none.
  Vec2 Locate(Component* level) const;

  std::optional<Vec2> pixel;
  std::string name;
  std::optional<size_t> index;
  Vec2 offset{0};  // In pixels of a 720 x 1280 screen.
};

// How much larger things are on this screen than on one of 720 x 1280.
float ScreenScale();
// From a screenshot's pixels to the screen's, or back.
Vec2 FlipY(Vec2 point);
