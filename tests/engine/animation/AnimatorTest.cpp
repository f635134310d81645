/*
 * Builds small node trees from templates and plays clips on them, comparing positions, scales and
 * states at chosen times. Load puts the clip settings into the template and keeps references to
 * the root, its animator and the child that most clips move. ClipWatcher stands on the root to
 * receive the end-of-clip calls.
 */
#include "engine/animation/Animator.h"
#include "engine/templates/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "tests/support/EngineTest.h"

namespace {

// Its methods are listed for the scene and the type is registered, so that a template can create
// it and onEnd can name Count or Vanish.
class ClipWatcher : public Component {
 public:
  void Count() { ++ends; }
  void Vanish() { node()->Destroy(); }
  int ends = 0;
  SCENE_METHODS(Count, Vanish);
};
REGISTER_COMPONENT(ClipWatcher);

class AnimatorTest : public EngineTest {
 protected:
  void Load(const std::string& settings) {
    // The settings must stay on the template's second line, because RefusesFaultyClips looks for
    // ":2:" in the messages.
    root = Template::Parse("ClipWatcher: {}\nAnimator: " + settings + R"(
children:
  - {name: leg, at: [10, 20], Image: {}}
  - {name: group, Image: {}, CanvasGroup: {}}
)")
               .Instantiate();
    animator = root->Get<Animator>();
    leg = root->Find("leg");
  }
  int Ends() const { return root->Get<ClipWatcher>()->ends; }

  Ref<Node> root, leg;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysFromRestThroughItsKeysAndHoldsTheEnd) {
  // The later key is written first on purpose; keys are played by time, not in written order.
  Load(R"({play: a, clips: {a: {delay: 1, onEnd: Count, leg.x: {2: {to: 130, ease: InQuad}, 1: 30},
      leg.active: {2: false}, leg.alpha: {1: 0.5}, group.alpha: {1: 0}}}})");
  RunFor(1);
  // The first second is the delay. Then x goes from its rest at 10 to 30 in one second, passing
  // 20, and on to 130 with InQuad: halfway that is 30 + 100 * 0.25 = 55.
  for (const float x : {20, 30, 55, 130, 130}) {
    EXPECT_EQ(leg->ActiveSelf(), animator->IsPlaying());
    RunFor(0.5f);
    EXPECT_NEAR(leg->LocalPosition().x, x, 0.01);
  }
  EXPECT_EQ(Ends(), 1);
  EXPECT_EQ(animator->CurrentClip(), "a");
  EXPECT_EQ(leg->Get<Image>()->color.a, 0.5f);
  EXPECT_EQ(root->Find("group")->Get<CanvasGroup>()->alpha, 0);
  // With a CanvasGroup on the node, alpha goes to the group and leaves the image's own colour
  // alone.
  EXPECT_EQ(root->Find("group")->Get<Image>()->color.a, 1);
}

TEST_F(AnimatorTest, LoopsThereAndBackAtItsSpeedInRealTime) {
  Load(
      "{speed: 2, unscaled: true, clips: {a: {loop: true, yoyo: true, onEnd: Count, leg.angle: {0: "
      "0, 1: 40}}}}");
  Time::SetScale(0);
  animator->PlayDefault();
  for (const float angle : {20, 40, 20, 0, 20, 40, 20, 0}) {
    // At speed 2 a quarter of a second is half a clip second, so one way takes two steps and there
    // and back takes four. The end is reported once per round trip, twice in these eight steps.
    RunFor(0.25f);
    EXPECT_NEAR(leg->rect.angle, angle, 0.01);
  }
  EXPECT_EQ(Ends(), 2);
}

TEST_F(AnimatorTest, SwitchingAndStoppingRestoreTheRestPose) {
  Load("{play: a, clips: {a: {leg.x: {0: 99}, leg.scale: {0: 2}}, b: {leg.scale: {0: 3}}}}");
  animator->Play("b");
  // Clip b does not touch x, so the 99 set by clip a must be undone when switching.
  EXPECT_EQ(leg->LocalPosition(), Vec2(10, 20));
  EXPECT_EQ(leg->LocalScale(), Vec2(3));
  animator->Stop();
  EXPECT_EQ(leg->LocalScale(), Vec2(1));
  EXPECT_THROW(animator->Play("c"), std::invalid_argument);
}

TEST_F(AnimatorTest, AnOffsetRidesOnOtherMoves) {
  Load("{play: a, clips: {a: {leg.dy: {1: 8}}}}");
  RunFor(0.5f);
  leg->rect.anchoredPosition.y += 100;
  RunFor(0.5f);
  // The rest of 20, the outside move of 100 and the offset of 8 add up; stopping takes away only
  // the 8.
  EXPECT_NEAR(leg->LocalPosition().y, 128, 0.01);
  animator->Stop();
  EXPECT_NEAR(leg->LocalPosition().y, 120, 0.01);
}

TEST_F(AnimatorTest, EnablingRestartsItsClipUnlessAnotherWasJustChosen) {
  Load("{play: a, clips: {a: {self.active: {0.1: false}}, b: {leg.x: {1: 0}}}}");
  // The clip has switched off its own node by now, and enabling the node starts it again.
  RunFor(0.2f);
  root->SetActive(true);
  EXPECT_TRUE(animator->IsPlaying());
  root->SetActive(false);
  animator->Play("b");
  root->SetActive(true);
  EXPECT_EQ(animator->CurrentClip(), "b");
}

TEST_F(AnimatorTest, SurvivesLosingNodesAndChainsClipsAtTheirEnds) {
  Load(
      "{play: a, clips: {a: {onEnd: self.Play(b), leg.x: {1: 0}}, b: {loop: true, onEnd: Vanish, "
      "leg.y: {1: 0}}}}");
  // Clip a loses its only target but still has to reach its end and start b. When b ends, Vanish
  // destroys the root from within the animator's own callback.
  leg->Destroy();
  RunFor(1.5f);
  EXPECT_TRUE(animator->IsPlaying());
  RunFor(1);
  EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, RefusesFaultyClips) {
  const std::pair<std::string, std::string> faults[] = {
      {"{play: b, clips: {a: {}}}", "one of the clips"},
      {"{clips: {a: {lop: true}}}", "lop"},
      {"{clips: {a: {arm.x: {0: 1}}}}", "arm"},
      {"{clips: {a: {leg.angel: {0: 1}}}}", "angle"},
      {"{clips: {a: {self.fill: {0: 1}}}}", "'fill'"},
      {"{clips: {a: {leg.x: {soon: 1}}}}", "soon"},
      {"{clips: {a: {leg.x: {1: 1, 1.0: 2}}}}", "only one"},
      {"{clips: {a: {leg.x: {}}}}", "at least one"},
      {"{clips: {a: {leg.x: {1: {to: 1, eese: Step}}}}}", "eese"}};
  // The hint is a part the message must contain. For "angel" it is "angle", so the message has to
  // offer the right name; 1 and 1.0 count as the same time.
  for (const auto& [settings, hint] : faults) {
    EXPECT_THAT([&] { Load(settings); }, testing::ThrowsMessage<SceneError>(testing::AllOf(
                                             testing::HasSubstr(":2:"), testing::HasSubstr(hint))));
  }
}

}  // namespace
