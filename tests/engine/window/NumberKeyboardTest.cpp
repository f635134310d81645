#include <gtest/gtest.h>

#include "engine/window/phone/NumberKeyboard.h"

namespace {

constexpr Vec2 kPhone{720, 1280};

// The centre of the key that types `typed`.
Vec2 CentreOf(const NumberKeyboard& keyboard, char typed) {
  for (const auto& [key, area] : keyboard.Keys()) {
    if (key == typed) return area.Centre();
  }
  ADD_FAILURE() << "no key " << typed;
  return Vec2(0);
}

TEST(NumberKeyboardTest, ItsKeysLieInRowsAtTheBottomAndEveryPressBelowItsTopFindsOne) {
  const NumberKeyboard keyboard(kPhone, true);
  EXPECT_EQ(keyboard.Keys().size(), 13u);
  EXPECT_GT(keyboard.Top(), 300);
  EXPECT_LT(keyboard.Top(), 480);
  // Rows from the top: 1 2 3, 4 5 6, 7 8 9, 0.
  EXPECT_GT(CentreOf(keyboard, '2').y, CentreOf(keyboard, '5').y);
  EXPECT_GT(CentreOf(keyboard, '8').y, CentreOf(keyboard, '0').y);
  EXPECT_LT(CentreOf(keyboard, '7').x, CentreOf(keyboard, '9').x);
  for (const auto& [typed, area] : keyboard.Keys()) {
    EXPECT_EQ(keyboard.KeyAt(area.Centre()), typed);
  }
  const struct {
    Vec2 point;
    std::optional<char> key;
  } cases[] = {{{1, 1}, '0'},
               {{719, 1}, NumberKeyboard::kDone},
               {{360, keyboard.Top() - 1}, '2'},
               {{360, keyboard.Top() + 1}, std::nullopt}};
  for (const auto& [point, key] : cases) EXPECT_EQ(keyboard.KeyAt(point), key) << point.y;
}

TEST(NumberKeyboardTest, AMinusKeyOnlyForAFieldThatTakesOne) {
  const NumberKeyboard keyboard(kPhone, false);
  EXPECT_EQ(keyboard.Keys().size(), 12u);
  for (const auto& [typed, area] : keyboard.Keys()) EXPECT_NE(typed, '-');
}

TEST(NumberKeyboardTest, TheViewSlidesJustFarEnoughToShowTheFieldAboveIt) {
  const NumberKeyboard keyboard(kPhone, false);
  const auto field = [](float bottom) { return Rect{{95, bottom}, {420, bottom + 110}}; };
  // A level's answer field sits about 220 pixels above the bottom.
  const float slide = keyboard.SlideFor(field(220));
  EXPECT_GT(220 + slide, keyboard.Top());
  EXPECT_LT(220 + slide, keyboard.Top() + 40);
  EXPECT_EQ(keyboard.SlideFor(field(900)), 0);
  // Never so far that the field's top leaves the screen.
  EXPECT_LE(keyboard.SlideFor({{0, 10}, {720, 1250}}), 30);
  // A screen twice as large has keys twice as tall.
  EXPECT_FLOAT_EQ(NumberKeyboard(kPhone * 2.f, false).Top(), 2 * keyboard.Top());
}

}  // namespace
