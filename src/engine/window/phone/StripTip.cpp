/*
 * Appends three items to the frame's draw list: a small square turned by 45 degrees as the
 * pointer, a rounded box over it, and the wrapped text on top. They are laid out in the strip's
 * units, with x = 0 at the right edge of the screen, and one shared transform takes them to
 * pixels.
 */
#include "engine/window/phone/StripTip.h"

#include <algorithm>

#include "engine/text/TextLayout.h"
#include "engine/window/phone/ControlStrip.h"

namespace StripTip {
namespace {

// In the strip's units.
constexpr float kFontSize = 30, kWrapWidth = 480, kRadius = 22, kPointerSide = 24, kGap = 18;
constexpr Vec2 kPadding{26, 18};

}  // namespace

void Add(DrawList& frame, Control control, const std::string& text) {
  const auto label =
      TextLayout::Of(text, {.fontSize = kFontSize, .color = Color(), .wrapWidth = kWrapWidth});
  const Vec2 size = label->Size() + 2.f * kPadding;
  const float buttonY = ControlStrip::HeightOf(control);
  // Keeps the box from crossing the screen edge at y = 0: a text 84 units high makes a box of 120,
  // so a button at 40 gets a box centred on 60, while the pointer stays at 40.
  const Vec2 centre(-kGap - size.x / 2, std::max(buttonY, size.y / 2));

  const Affine fromStrip =
      Affine::From({frame.screenSize.x, 0}, 0, Vec2(frame.screenSize.y / ControlStrip::kSize.y));
  frame.items.push_back({.shape = BoxShape{Rect::Around(Vec2(0), Vec2(kPointerSide)), 4},
                         .toScreen = fromStrip * Affine::From({-kGap, buttonY}, 45, Vec2(1)),
                         .tint = ControlStrip::kInk});
  frame.items.push_back({.shape = BoxShape{Rect::Around(centre, size), kRadius},
                         .toScreen = fromStrip,
                         .tint = ControlStrip::kInk});
  frame.items.push_back(
      {.shape = TextShape{label, centre + label->Size() * Vec2(-.5f, .5f)}, .toScreen = fromStrip});
}

}  // namespace StripTip
