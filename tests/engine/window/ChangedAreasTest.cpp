/*
 * Compares two frames' lists of marks and checks which rectangles need repainting. The marks are
 * plain squares whose clip and bounds equal their outline, so each expected area can be read
 * straight from the corners passed in. The large kBack is in both frames and must never widen a
 * result.
 */
#include <gtest/gtest.h>

#include "engine/window/paint/ChangedAreas.h"

namespace {

// A square of one colour, `side` pixels from `corner`.
PixelMark Square(Vec2 corner, float side, Color tint = Color()) {
  const Rect bounds{corner, corner + side};
  return {
      .shape =
          Polygon{
              bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}},
      .tint = tint,
      .clip = {bounds},
      .bounds = bounds};
}

const PixelMark kBack = Square({0, 0}, 100), kLeft = Square({0, 0}, 10),
                kRight = Square({80, 80}, 10);

TEST(ChangedAreasTest, AlikeFramesChangeNothing) {
  EXPECT_TRUE(ChangedAreas(std::vector{kBack, kLeft}, std::vector{kBack, kLeft}).empty());
}

TEST(ChangedAreasTest, AMovedMarkChangesWhereItWasAndWhereItIs) {
  // The square goes from x 0-10 to 5-15, and the overlapping old and new places merge into 0-15.
  const std::vector<Rect> areas = ChangedAreas(std::vector{kBack, kLeft, kRight},
                                               std::vector{kBack, Square({5, 0}, 10), kRight});
  EXPECT_EQ(areas, (std::vector<Rect>{{{0, 0}, {15, 10}}}));
}

TEST(ChangedAreasTest, AColourAloneIsAChange) {
  const std::vector<Rect> areas =
      ChangedAreas(std::vector{kBack, kLeft, kRight},
                   std::vector{kBack, kLeft, Square({80, 80}, 10, Color(0, 0, 0))});
  EXPECT_EQ(areas, (std::vector<Rect>{kRight.bounds}));
}

TEST(ChangedAreasTest, WhatCameOrWentChangesOnlyItsOwnPlace) {
  const std::vector<PixelMark> both{kBack, kLeft, kRight}, one{kBack, kRight};
  // kRight has a different index in each list, so pairing marks by index alone would report it
  // too.
  EXPECT_EQ(ChangedAreas(both, one), (std::vector<Rect>{kLeft.bounds}));
  EXPECT_EQ(ChangedAreas(one, both), (std::vector<Rect>{kLeft.bounds}));
}

TEST(ChangedAreasTest, ManyFarApartBecomeOneThatEnclosesThem) {
  std::vector<PixelMark> before{kBack}, after{kBack};
  for (int i = 0; i < 10; ++i) {
    before.push_back(Square({i * 10.f, 0}, 5));
    after.push_back(Square({i * 10.f, 0}, 5, Color(0, 0, 0)));
  }
  // The last square starts at 90 and is 5 wide, so the enclosing area ends at 95.
  EXPECT_EQ(ChangedAreas(before, after), (std::vector<Rect>{{{0, 0}, {95, 5}}}));
}

}  // namespace
