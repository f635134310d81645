#include <gtest/gtest.h>

#include "game/level/ClearOfLabels.h"

namespace {

TEST(ClearOfLabelsTest, TheMarkMovesTheLeastWayOffALabelAndStaysInTheRoom) {
  const Rect room{{0, 0}, {100, 100}};
  const Rect low{{40, 10}, {60, 30}}, middle{{40, 45}, {60, 60}}, high{{40, 70}, {60, 90}};
  const Rect wide{{0, 0}, {100, 100}};
  struct Case {
    Vec2 point;
    std::vector<Rect> labels;
    Vec2 place;
  };
  for (const Case& each : {
           Case{{20, 50}, {low}, {20, 50}},          // Nothing under it.
           Case{{50, 25}, {low}, {50, 40}},          // Above, which is nearer.
           Case{{50, 15}, {low}, {50, 40}},          // Below would leave the room.
           Case{{50, 72}, {high}, {50, 60}},         // Above would leave the room.
           Case{{50, 25}, {low, middle}, {50, 70}},  // Too close together to stand between.
           Case{{50, 50}, {wide}, {50, 50}},         // Nowhere is clear: where it was meant.
           Case{{97, 4}, {}, {90, 10}},              // At the corner: moved in, whole.
           Case{{95, 25}, {low}, {90, 25}},          // Moved in, clear of the label.
       }) {
    SCOPED_TRACE(testing::Message() << each.point.x << ", " << each.point.y);
    const Vec2 place = ClearOfLabels(each.point, 10, each.labels, room);
    EXPECT_FLOAT_EQ(place.x, each.place.x);
    EXPECT_FLOAT_EQ(place.y, each.place.y);
  }
}

}  // namespace
