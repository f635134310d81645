/*
 * Checks the helpers for scene nodes: searches, paths, components, visibility, rectangles,
 * colours, toggles, animations and rolling numbers. SetUp builds one small tree for each test,
 * with two nodes named B at different depths, so that a result tells which way a search walked.
 * The inactive A above the deep one shows which searches leave out hidden nodes.
 */
#include "core/extensions/Activity.h"
#include "core/extensions/Components.h"
#include "core/extensions/NumberTweens.h"
#include "core/extensions/Positions.h"
#include "core/extensions/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Toggle.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace CommonExtensions;
using testing::ElementsAre;

struct Mark : Component {};

// root holds A (inactive, holding a deep B) and a shallow B.
struct SceneExtensionsTest : EngineTest {
  void SetUp() override {
    // The base class goes first, because the nodes below need the engine it sets up.
    EngineTest::SetUp();
    root = Node::Create("root");
    a = Node::Create("A", root, false);
    deep = Node::Create("B", a);
    shallow = Node::Create("B", root);
  }
  Node *root, *a, *deep, *shallow;
};

TEST_F(SceneExtensionsTest, EachSearchHasItsOrder) {
  // This search goes level by level, so the shallow B wins although A comes first among the
  // children. The depth-first search further down meets the deep one first.
  EXPECT_EQ(FindChild_ByName(root, "B"), shallow);
  EXPECT_EQ(FindChild_ByName(root, "A"), a);
  EXPECT_EQ(FindChild_ByName(root, "root"), root);
  EXPECT_EQ(FindChild_ByName(root, "b"), nullptr);
  EXPECT_EQ(FindChildGameObjectByName(root, "B"), deep);
  EXPECT_EQ(GetChildByName(root, "B", false, false), deep);
  EXPECT_EQ(GetChildByName(a, "B", true, false), nullptr);
  EXPECT_THROW(FindChild_ByName(nullptr, "B"), std::logic_error);

  std::vector<Node*> seen;
  // The callback returns true for A, which lets the walk go on, and false for the deep B, which
  // ends it before the shallow one.
  _ForeachAllSub(root, [&](Node* node) { return seen.emplace_back(node) == a; });
  EXPECT_THAT(seen, ElementsAre(a, deep));
}

TEST_F(SceneExtensionsTest, FollowsBuildsAndClearsPaths) {
  Node* found = nullptr;
  EXPECT_FALSE(GetChild(root, "A/C/D", false, found));
  // A failed search hands back the starting node, not A, the last part that was found.
  EXPECT_EQ(found, root);
  EXPECT_TRUE(GetChild(root, "A/C/D", true, found));
  EXPECT_EQ(GetFullPath(found, true), "root/A/C/D/");
  // This variant leaves out the node's own name and the closing slash.
  EXPECT_EQ(_GetFullPath(found), "root/A/C");
  RemoveAllChild(a, deep, true);
  EXPECT_THAT(a->Children(), ElementsAre(deep));
}

TEST_F(SceneExtensionsTest, FindsComponentsAndReportsWhatIsMissing) {
  Mark* top = GetOrAddComponent<Mark>(root);
  Mark* low = GetOrAddComponent<Mark>(deep);
  EXPECT_EQ(GetOrAddComponent<Mark>(root), top);
  EXPECT_EQ(GetComponentsInParent<Mark>(shallow), top);
  EXPECT_THAT(FindComponentsInChildren<Mark>(root, true, true), ElementsAre(low, top));
  // With the last argument false, the mark below the inactive A drops out.
  EXPECT_THAT(FindComponentsInChildren<Mark>(root, true, false), ElementsAre(top));
  EXPECT_EQ(FindComponent<Mark>(root, "A/B"), low);
  // Four searches fail but three errors follow, because the false argument silences the first. The
  // breadth-first one stops at the shallow B, which has no Mark, and does not go on to the deep B,
  // which has one.
  EXPECT_FALSE(FindComponent<Mark>(root, "Z", false) || FindComponent<Mark>(root, "Z") ||
               FindComponent_BFS<Mark>(root, "B") || FindComponent_DFS<Mark>(root, "Z"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Transform is null, name = Z", "Component is null, type = Mark",
                          "cann't find child transform Z in root"));
}

TEST_F(SceneExtensionsTest, SwitchingPassesOverWhatIsGone) {
  ToggleVisible<Node>({deep, nullptr, shallow}, false);
  EXPECT_THAT(TakeErrors(), ElementsAre("ToggleChildVisibleFailNull"));
  EXPECT_FALSE(shallow->ActiveSelf());
  EXPECT_TRUE(SetActiveTry(deep, true)->ActiveSelf());
  // The node's own switch is on, but its parent A is still off.
  EXPECT_FALSE(deep->ActiveInHierarchy());
}

TEST_F(SceneExtensionsTest, RectanglesAreInWorldUnits) {
  root->SetLocalScale(2);
  a->SetSize({10, 10});
  shallow->SetSize({10, 10});
  SetPositionX(shallow, 20);
  // A size of 10 under a parent scaled by 2 is 20 wide in the world, so a centre at 20 spans 10 to
  // 30. A spans -10 to 10, and touching at the edge is no overlap.
  EXPECT_EQ(_WorldRect(shallow), (Rect{{10, -10}, {30, 10}}));
  EXPECT_TRUE(_WorldRect(shallow).Contains(_GetRandomWorldPoint(shallow)));
  EXPECT_FALSE(_Overlaps(a, shallow));
  SetPositionX(shallow, 19);
  // The negative scale swaps the left and right edges, so the rectangles, now one unit into each
  // other, overlap only when the last argument allows for such a flip.
  shallow->SetLocalScale({-1, 1});
  EXPECT_FALSE(_Overlaps(a, shallow));
  EXPECT_TRUE(_Overlaps(a, shallow, true));
  // Shared edges count as outside unless the last argument grants some slack.
  EXPECT_FALSE(Contains(_WorldRect(a), _WorldRect(a), 0));
  EXPECT_TRUE(Contains(_WorldRect(a), _WorldRect(a), 1));
}

TEST_F(SceneExtensionsTest, ColoursAndToggles) {
  Text* label = root->Add<Text>();
  const Color pastel = SetRandomColor(label);
  // One channel is full and one is 200 of 255; the third may be anything.
  EXPECT_THAT((std::vector{pastel.r, pastel.g, pastel.b}),
              testing::IsSupersetOf({1.f, 200 / 255.f}));
  SetAlpha(label, -5);
  EXPECT_EQ(label->color, pastel.WithAlpha(0));

  Toggle* toggle = shallow->Add<Toggle>();
  std::vector<bool> heard;
  // Setting the listener twice must leave one, or the change would be heard twice.
  for (int i = 0; i < 2; ++i)
    SetOnValueChanged(toggle, root, [&](bool on) { heard.push_back(on); });
  toggle->SetIsOn(true);
  EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(SceneExtensionsTest, AnAnimationJumpsToItsLastFrame) {
  Node* door = Template::Parse("Animator: {clips: {open: {self.x: {2: 600}}}}").Instantiate();
  PlayLastFrame(door->Get<Animator>());
  EXPECT_EQ(door->LocalPosition().x, 600);
  Step();
  EXPECT_FALSE(door->Get<Animator>()->IsPlaying());
}

TEST_F(SceneExtensionsTest, NumbersRollToTheirExactEnd) {
  Text* count = root->Add<Text>();
  Text* big = shallow->Add<Text>();
  _TweenTextNumber(count, "0", "9007199254740993", 1);
  _TweenTextBigNumber(big, "900", "$1.5K", 1500, 1);
  RunFor(0.5f);
  // Halfway through, the number must be on its way and still short of its end.
  EXPECT_THAT(std::stoll(count->text), testing::AllOf(testing::Gt(0), testing::Lt(9e15)));
  RunFor(0.6f);
  EXPECT_EQ(count->text, "9007199254740993");
  // The end text is formatted from the number 1500, not copied from the given "$1.5K".
  EXPECT_EQ(big->text, "1.50K");
}

}  // namespace
