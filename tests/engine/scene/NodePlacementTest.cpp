/*
 * Checks where nodes land when their parent changes size, when they get another parent, and when
 * that parent is mirrored or about to be destroyed. Expected places are worked out by hand and
 * compared within a thousandth of a unit.
 */
#include "tests/engine/scene/Witness.h"

namespace {

using NodePlacementTest = WitnessTest;

MATCHER_P2(IsNear, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 1e-3f; }

// The bar is stored relative to its anchors: 380 is 20 less than 400, and y 90 is 10 below the top
// edge at 100. At 600 by 400 that gives 600 - 20 = 580 and 200 - 10 = 190.
TEST_F(NodePlacementTest, AnchorsFollowTheParentsRectangle) {
  Node* parent = Node::Create("parent");
  parent->SetSize({400, 200});
  Node* bar = Node::Create("bar", parent);
  bar->rect = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
  bar->SetSize({380, 30});
  bar->SetLocalPosition({0, 90});

  parent->SetSize({600, 400});
  EXPECT_THAT(bar->Size(), IsNear(580, 30));
  EXPECT_THAT(bar->LocalPosition(), IsNear(0, 190));
  EXPECT_THAT(bar->OwnRect().min, IsNear(-290, -30));
}

TEST_F(NodePlacementTest, ANewParentKeepsTheWorldPlaceOrTheLocalValues) {
  Node* parent = Node::Create("parent");
  parent->rect = {.anchoredPosition = {10, 0}, .scale = {2, 2}, .angle = 90};
  Node* kept = Node::Create("kept");
  Node* carried = Node::Create("carried");
  for (Node* node : {kept, carried}) node->SetPosition({10, 4});

  kept->SetParent(parent);
  carried->SetParent(parent, false);
  EXPECT_THAT(kept->Position(), IsNear(10, 4));
  EXPECT_THAT(kept->LocalScale(), IsNear(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(kept->LocalAngle(), 270);
  // Local (10, 4) doubles to (20, 8), turns by 90 degrees to (-8, 20), and moves by (10, 0).
  EXPECT_THAT(carried->Position(), IsNear(2, 20));
  // A node cannot go under its own child, as that would close a loop.
  EXPECT_THROW(parent->SetParent(kept), std::invalid_argument);
}

TEST_F(NodePlacementTest, ANodeLooksTheSameInAndOutOfAMirroredParent) {
  for (const Vec2 scale : {Vec2(-2, 2), Vec2(2, -2), Vec2(-2, -2)}) {
    Node* mirror = Node::Create("mirror");
    mirror->rect = {.anchoredPosition = {10, 0}, .scale = scale, .angle = 20};
    Node* node = Node::Create("node");
    node->rect = {.anchoredPosition = {3, 4}, .angle = 50};
    const Vec2 corner = node->LocalToWorld().Point({1, 2});
    for (Node* parent : {mirror, static_cast<Node*>(nullptr)}) {
      node->SetParent(parent);
      EXPECT_THAT(node->LocalToWorld().Point({1, 2}), IsNear(corner.x, corner.y));
    }
  }
}

TEST_F(NodePlacementTest, ANodeTakesOnItsNewParentsFate) {
  Node* doomed = Node::Create("doomed");
  const Ref<Witness> witness = AddWitness("a", doomed);
  // Destruction waits for the step, so a child moved away before it survives, and only its new,
  // inactive parent disables it.
  doomed->Destroy();
  witness->node()->SetParent(Node::Create("hidden", nullptr, false));
  Step();
  EXPECT_TRUE(witness);
  EXPECT_EQ(TakeDiary(), "a.Awake a.OnEnable a.OnDisable");
}

}  // namespace
