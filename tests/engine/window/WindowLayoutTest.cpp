/*
 * Checks how window points map to the screen and to the strip, in a window that is too wide and in
 * one that is too tall.
 */
#include <gtest/gtest.h>

#include "engine/window/WindowLayout.h"

TEST(WindowLayoutTest, TheScreenKeepsItsShapeInTheMiddleOfAnyWindow) {
  const WindowLayout wide({720, 1280}, {1042, 640}), tall({720, 1280}, {442, 1000});
  EXPECT_LT(glm::distance(wide.ToScreen({300, 640}), Vec2(0, 0)), 0.01f);
  // The screen is 360 by 640 here, half its size, so x from 300 to 660 covers 0 to 720. Window y
  // runs downwards and screen y upwards.
  EXPECT_LT(glm::distance(wide.ToScreen({660, 0}), Vec2(720, 1280)), 0.01f);
  EXPECT_LT(glm::distance(tall.ToScreen({360, 180}), Vec2(720, 1280)), 0.01f);
  EXPECT_LT(glm::distance(tall.ToStrip({360, 820}), Vec2(0, 0)), 0.01f);
}
