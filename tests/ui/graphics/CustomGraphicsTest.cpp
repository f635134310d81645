/*
 * Tests the custom graphics against a canvas built in code: which target a raycast reports, how a
 * circle is coloured and where it can be hit.
 */
#include <algorithm>

#include "tests/support/WidgetTest.h"
#include "ui/graphics/WWCircleImage.h"
#include "ui/graphics/WWGraphicRaycaster.h"
#include "ui/graphics/WWImage.h"
#include "ui/graphics/WWImageBox.h"

using CustomGraphicsTest = WidgetTest;

TEST_F(CustomGraphicsTest, TheRaycasterReportsOnlyTheTopTargetOfItsOwnCanvas) {
  WWGraphicRaycaster* raycaster = canvas->Add<WWGraphicRaycaster>();
  WWImage* bottom = Make<WWImage>();
  WWImageBox* box = Make<WWImageBox>();
  Make<WWImage>()->raycastTarget = false;
  // A canvas of its own takes this image out of the raycaster's reach, although it lies on top.
  Make<WWImage>()->node()->Add<Canvas>();

  std::vector<RaycastResult> results;
  // The second point misses the widgets, which reach only 50 from the centre. One result after
  // both calls shows that Raycast adds to the list without clearing it.
  for (const Vec2 point : {Vec2(0, 0), Vec2(200, 0)}) raycaster->Raycast(OnScreen(point), results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].gameObject, box->node());
  EXPECT_GT(results[0].depth, bottom->depth());
  bottom->SetActive(false);
  EXPECT_EQ(bottom->depth(), -1);
}

TEST_F(CustomGraphicsTest, TheCircleIsColouredUpToItsShare) {
  WWCircleImage* circle = Make<WWCircleImage>();
  circle->color = {1, 0, 0};
  // The 150 vertices make 50 triangles. Half of them are 25, bounded by 26 ring points, and the
  // centre's green rises from 60 by 195 times the share: 60 + 97.5 = 157.5.
  const std::tuple<float, int, float> cases[] = {{0, 0, 60}, {0.5f, 26, 157.5f}, {1, 50, 255}};
  for (const auto& [share, ringPoints, centre] : cases) {
    circle->showPercent = share;
    const auto vertices = std::get<MeshShape>(Items().at(0).shape).vertices;
    ASSERT_EQ(vertices.size(), 150u);
    // Each ring point is a corner of two triangles.
    EXPECT_EQ(std::ranges::count(vertices, circle->color, &MeshVertex::color), 2 * ringPoints);
    EXPECT_NEAR(vertices[1].color.g * 255, centre, 0.01f);
  }
}

TEST_F(CustomGraphicsTest, AnAccurateCircleIsHitOnlyInside) {
  WWCircleImage* circle = Make<WWCircleImage>();
  // 45,45 is about 63.6 from the centre, inside the square but outside the radius of 50; 30,30 is
  // about 42.4 and inside both.
  EXPECT_EQ(HitAt({45, 45}), circle);
  circle->accurateRaycast = true;
  EXPECT_EQ(HitAt({45, 45}), nullptr);
  EXPECT_EQ(HitAt({-45, 45}), nullptr);
  EXPECT_EQ(HitAt({30, 30}), circle);
  EXPECT_TRUE(circle->IsHitAt({0, 0}, circle->OwnRect())) << "level with a ring point";
}
