/*
 * Checks where two fingers stand around a press point as the mouse moves, first by their positions
 * and then by the distance that Gap measures between them.
 */
#include <gtest/gtest.h>

#include "engine/window/phone/MirroredFingers.h"

namespace {

constexpr Vec2 kPress{300, 500};

float Gap(const MirroredFingers& fingers) {
  const auto [right, left] = fingers.Points();
  return glm::distance(right, left);
}

TEST(MirroredFingersTest, TheyStartApartAndMirrorTheMouseAboutThePressPoint) {
  MirroredFingers fingers(kPress);
  EXPECT_EQ(fingers.Points()[0], kPress + Vec2(60, 0));
  EXPECT_EQ(fingers.Points()[1], kPress - Vec2(60, 0));
  for (const Vec2 mouse : {Vec2(340, 470), Vec2(100, 900), Vec2(290, 500)}) {
    fingers.Follow(mouse);
    const auto [right, left] = fingers.Points();
    EXPECT_EQ(right - kPress, mouse - kPress + Vec2(60, 0));
    EXPECT_EQ((right + left) / 2.f, kPress);
  }
}

TEST(MirroredFingersTest, TowardThePointPinchesInAsFarAsFingertipsCanAndAwaySpreads) {
  // The gap is twice the length of the mouse's offset from the press plus (60, 0), but at least
  // 20. {300, 580} gives the length of (60, 80), 100, and so 200; {245, 500} gives 5, and its 10
  // is raised to 20.
  const struct {
    Vec2 mouse;
    float gap;
  } cases[] = {{{270, 500}, 60}, {{245, 500}, 20},  {{240, 500}, 20},
               {{230, 500}, 20}, {{360, 500}, 240}, {{300, 580}, 200}};
  for (const auto& [mouse, gap] : cases) {
    MirroredFingers fingers(kPress);
    fingers.Follow(mouse);
    EXPECT_FLOAT_EQ(Gap(fingers), gap) << mouse.x << "," << mouse.y;
  }
}

}  // namespace
