/*
 * Draws a line between two nodes' world positions and samples the rendered pixels around it. The
 * line's own node is deliberately placed elsewhere, so any use of its transform would move the
 * stroke.
 */
#include "engine/draw/Screenshot.h"
#include "engine/widgets/Line.h"
#include "tests/support/WidgetTest.h"

namespace {

using LineTest = WidgetTest;

TEST_F(LineTest, StrokesBetweenItsWorldPointsWithRoundEndsWhereverItsNodeIs) {
  Node* start = Make<HitArea>({10, 10}, {-150, -100})->node();
  Node* end = Make<HitArea>({10, 10}, {150, 100})->node();
  // Away from both points, turned and scaled, which must change nothing.
  Line* line = Make<Line>({10, 10}, {200, -300});
  line->node()->SetLocalAngle(30);
  line->color = {0, 0, 0};
  line->width = 40;
  EXPECT_TRUE(Items().empty()) << "nothing before its ends are placed";
  line->SetPoint(0, start->Position());
  line->SetPoint(1, end->Position());

  const Bitmap shot = Screenshot::Render(engine->Draw());
  const auto darkAt = [&](Vec2 canvasPoint) {
    const Vec2 pixel = OnScreen(canvasPoint);
    // Screen y grows upwards but bitmap rows run downwards, hence the flip.
    const int x = static_cast<int>(pixel.x), y = shot.height - 1 - static_cast<int>(pixel.y);
    return shot.rgba.at(4 * (y * shot.width + x)) < 128;
  };
  EXPECT_TRUE(darkAt({0, 0})) << "the middle";
  EXPECT_TRUE(darkAt({-150, -100})) << "an end";
  // 10 units past the end, within the cap's radius of 40 / 2 = 20; the next point is 40 away.
  EXPECT_TRUE(darkAt({-160, -100})) << "the round cap beyond it";
  EXPECT_FALSE(darkAt({-150, -140})) << "farther than half the width";
  EXPECT_FALSE(darkAt({200, 140})) << "past the other end";
  EXPECT_EQ(HitAt({0, 0}), nullptr) << "never touched";
}

}  // namespace
