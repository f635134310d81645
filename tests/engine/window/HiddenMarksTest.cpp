/*
 * Checks that marks fully painted over by a later one are dropped without changing the picture.
 * Dropped runs the removal on a copy, so a test can still compare with the full list. A cover
 * counts only if it is opaque, convex, uncut and fills the whole frame, and each failing case
 * breaks one of these.
 */
#include <gtest/gtest.h>

#include "engine/draw/raster/Compose.h"
#include "engine/window/paint/ChangedAreas.h"
#include "engine/window/paint/HiddenMarks.h"

namespace {

constexpr Vec2 kSize(40, 30);

PixelMark Fill(Polygon outline, Color tint = Color()) {
  // Bounds are cut to the frame while the outline may reach past it, as the diamond's does.
  const Rect bounds = BoundsOf(outline).Intersection({Vec2(0), kSize});
  return {.shape = std::move(outline), .tint = tint, .clip = {{Vec2(0), kSize}}, .bounds = bounds};
}

PixelMark Box(const Rect& rect, Color tint = Color()) {
  return Fill({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, tint);
}

const PixelMark kBack = Box({Vec2(0), kSize}, Color(0.9f, 0.8f, 0.7f));
const PixelMark kInside = Box({{5, 5}, {20, 20}}, Color(0, 0, 1));
const PixelMark kAtTheEdge = Box({{0, 10}, {8, 14}}, Color(0, 1, 0));
const PixelMark kCover = Box({Vec2(0), kSize}, Color(1, 0, 0));

std::vector<PixelMark> Dropped(std::vector<PixelMark> marks) {
  DropHiddenMarks(marks, kSize);
  return marks;
}

TEST(HiddenMarksTest, ACoverHidesWhatLiesWellInsideAndKeepsWhatComesAfter) {
  const PixelMark above = Box({{10, 10}, {12, 12}}, Color(0, 0, 0));
  const std::vector<PixelMark> all{kBack, kInside, kAtTheEdge, kCover, above};
  const std::vector<PixelMark> kept = Dropped(all);
  ASSERT_EQ(kept.size(), 4u);
  // This mark touches x = 0, where the cover's edge fades, so it must stay; kInside is at least 5
  // pixels from every edge and goes.
  EXPECT_TRUE(SameMark(kept[1], kAtTheEdge));
  EXPECT_TRUE(SameMark(kept[3], above));
  EXPECT_EQ(Compose(kept, kSize).pixels, Compose(all, kSize).pixels);
}

TEST(HiddenMarksTest, ATurnedSquareThatReachesPastEveryCornerCovers) {
  const Vec2 middle = kSize / 2.f;
  // Frame corners are 20 + 15 = 35 from the middle, counted along both axes, and the diamond
  // reaches 70.
  const float reach = kSize.x + kSize.y;
  const PixelMark diamond = Fill({middle + Vec2(0, -reach), middle + Vec2(reach, 0),
                                  middle + Vec2(0, reach), middle + Vec2(-reach, 0)});
  EXPECT_EQ(Dropped({kBack, kInside, diamond}).size(), 2u);
}

TEST(HiddenMarksTest, NothingIsDroppedUnderWhatMayShowItThrough) {
  PixelMark cutOut = kCover, clipped = kCover, rounded = kCover;
  cutOut.cutout = {{10, 10}, {15, 10}, {15, 15}};
  // Still contains all of kInside, yet nothing may go, because the cover leaves x 30 to 40 of the
  // frame open.
  clipped.clip.rect = {Vec2(0), {30, 30}};
  rounded.clip.radius = 4;
  const Vec2 half = kSize / 2.f;
  const struct {
    const char* what;
    PixelMark cover;
  } cases[] = {
      {"see-through", Box({Vec2(0), kSize}, Color(1, 0, 0, 0.99f))},
      {"short of the edge by its fade", Box({{0.5f, 0}, kSize})},
      {"concave", Fill({{0, 0}, kSize * Vec2(1, 0), kSize, half, kSize * Vec2(0, 1)})},
      {"cut out", cutOut},
      {"clipped short", clipped},
      {"clipped round", rounded},
  };
  for (const auto& [what, cover] : cases) {
    EXPECT_EQ(Dropped({kBack, kInside, cover}).size(), 3u) << what;
  }
}

// The covering above keeps a pixel's margin because of this fade.
TEST(HiddenMarksTest, APolygonFadesOutWithinAPixelOfItsEdge) {
  const Polygon square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (const MeshVertex& vertex : SmoothTriangles(square, Color())) {
    const Vec2 p = vertex.position;
    // The minimum is the distance to the nearest side, negative outside; a vertex at (50, 50)
    // would give 50 and fail.
    EXPECT_LE(std::min({p.x, p.y, 100 - p.x, 100 - p.y}), 1) << p.x << ", " << p.y;
  }
}

}  // namespace
