/*
 * Checks the timing, order of callbacks and lifetime of tweens and sequences. The fixture supplies
 * one node, a linear slide whose position is easy to work out, and callbacks that each add a
 * letter to the notes. A test then lets frames pass and compares positions and letters. Frames are
 * a sixtieth of a second unless a test steps the engine by a longer time itself.
 */
#include "engine/motion/Tween.h"
#include "engine/widgets/Graphic.h"
#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = Node::Create("node");
  }
  float X() const { return node->LocalPosition().x; }
  Tween Slide(float to, float seconds) {
    return tween::MoveLocalX(node, to, seconds).SetEase(Ease::Linear);
  }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Ref<Node> node;
  std::string notes;
};

TEST(EaseTest, NoEaseButStepJumps) {
  // The loop stops short of Step, so that value must stay last in the enum for the other eases to
  // be covered. Neighbouring samples are 0.001 apart, so the limit of 0.02 allows a slope of up to
  // 20.
  for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.02) << ease;
    }
  }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsOnTime) {
  const Tween move =
      tween::MoveLocalX(node, 200, 1).SetDelay(0.5f).OnPlay(Note('p')).Then(Note('e'));
  RunFor(0.25f);
  // Moved during the delay, so the tween must start from 100 and not 0. Halfway through its second
  // the default ease has covered three quarters of the way, which gives 175; from 0 it would be
  // 150.
  node->SetLocalX(100);
  RunFor(0.75f);
  EXPECT_NEAR(X(), 175, 0.01);
  Step(29);
  EXPECT_EQ(notes, "p");
  Step();
  EXPECT_EQ(notes, "pe");
  EXPECT_EQ(X(), 200);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, LeavesOtherAxesAndChannelsAlone) {
  Graphic* graphic = node->Add<HitArea>();
  Slide(10, 1);
  tween::ScaleX(node, 2, 1);
  tween::Fade(graphic, 0, 1);
  // The tweens have to be running before the other axis and channels are changed, to show that
  // later frames leave those values alone.
  Step();
  node->SetLocalY(7);
  node->rect.scale.y = 3;
  graphic->color.r = 0;
  RunFor(1);
  EXPECT_EQ(node->LocalPosition(), Vec2(10, 7));
  EXPECT_EQ(node->LocalScale(), Vec2(2, 3));
  EXPECT_EQ(graphic->color, (Color{0, 1, 1, 0}));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  Slide(10, 0.1f);
  tween::MoveLocalY(node, 10, 0.1f).Unscaled();
  RunFor(0.2f);
  EXPECT_EQ(node->LocalPosition(), Vec2(0, 10));
}

TEST_F(TweenTest, ALongFrameSkipsNoPassOrCallback) {
  tween::Sequence(node)
      .AppendCallback(Note('a'))
      .Append(Slide(10, 0.02f).SetLoops(3, LoopType::Yoyo).OnStepComplete(Note('s')))
      .Join(tween::MoveLocalY(node, 5, 0.01f))
      .AppendInterval(0.02f)
      .AppendCallback(Note('b'))
      .SetLoops(2)
      .Then(Note('e'));
  // One lap takes 0.06 + 0.02 seconds, so this single step runs past both laps. The callbacks must
  // still come one by one, in order.
  engine->Step(0.3);
  EXPECT_EQ(notes, "asssbasssbe");
  EXPECT_EQ(node->LocalPosition(), Vec2(10, 5));
}

TEST_F(TweenTest, AnEndlessSequenceWithALoopingPartRepeatsExactly) {
  const Tween shake = tween::Sequence(node)
                          .Append(tween::Rotate(node, 30, 0.05f))
                          .Append(tween::Rotate(node, -30, 0.05f).SetLoops(8, LoopType::Yoyo))
                          .Append(tween::Rotate(node, 0, 0.05f))
                          .Append(tween::RotateBy(node, 0, 2))
                          .SetLoops(-1);
  for (int lap = 0; lap < 3; ++lap) {
    // The inner yoyo has an even number of passes, so it ends where it began, at 30, before the
    // turn back to 0. The turn by 0 degrees after it is a two-second rest.
    for (const float angle : {30, -30, 30, -30, 30, -30, 30, -30, 30, 0}) {
      RunFor(0.05f);
      ASSERT_NEAR(DeltaAngle(node->LocalAngle(), angle), 0, 0.1) << lap;
    }
    RunFor(2);
  }
  Step(5);
  shake.Rewind();
  // Rewinding also stops the sequence, as five more frames don't turn the node.
  Step(5);
  EXPECT_NEAR(DeltaAngle(node->LocalAngle(), 0), 0, 0.01);
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsWay) {
  tween::Sequence(node).Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(3, LoopType::Yoyo);
  // Samples are half a second apart and a pass takes two seconds. The third pass ends on the
  // twelfth sample, and the thirteenth shows that the node stays there.
  for (const float x : {5, 10, 20, 30, 20, 10, 5, 0, 5, 10, 20, 30, 30}) {
    RunFor(0.5f);
    ASSERT_NEAR(X(), x, 0.01);
  }
}

TEST_F(TweenTest, AKeptTweenPausesAndReplaysFromItsFirstStart) {
  const Tween move = Slide(10, 1).KeepAlive().OnPlay(Note('p')).Then(Note('e')).Pause();
  RunFor(1);
  EXPECT_EQ(X(), 0);
  move.Play();
  RunFor(1);
  // A kept tween that has finished is still active, which is what lets it be restarted.
  EXPECT_TRUE(move.IsActive() && !move.IsPlaying());
  move.Restart();
  RunFor(0.5f);
  EXPECT_NEAR(X(), 5, 0.01);
  move.Complete();
  // Completing a finished tween again does nothing, so the notes hold just two ends.
  move.Complete();
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "pepe");
}

TEST_F(TweenTest, CallbacksMayKillRestartCompleteAndStartTweens) {
  // Declared ahead of their values because the callbacks capture them by reference and use the
  // handles once they run.
  Tween killed, restarted, completed;
  killed = Slide(1, 0).OnUpdate([&] { killed.Kill(); }).Then(Note('k'));
  completed = Slide(1, 9).OnUpdate([&] { completed.Complete(); }).Then(Note('c'));
  restarted = Slide(1, 0.1f).Then([&] {
    // Then replaces the callback that is running at this moment, so the second run ends with a
    // letter and not with another restart.
    restarted.Then(Note('r')).Restart();
    for (int i = 0; i < 100; ++i) tween::Scale(node, 2, 0.1f);
  });
  RunFor(1);
  EXPECT_EQ(notes, "cr");
  EXPECT_EQ(node->LocalScale(), Vec2(2));
}

TEST_F(TweenTest, EndsWithItsNodeEvenFromInside) {
  Node* other = Node::Create("other");
  tween::Sequence(other)
      .AppendInterval(0.5f)
      .Append(Slide(5, 0.1f).Then(Note('x')))
      .Then(Note('s'));
  // The node goes during the tween's own update, so neither callback marked x runs. The sequence
  // belongs to the other node and still reaches its end, although the slide inside it has lost its
  // target.
  const Tween move = Slide(10, 1).OnUpdate([&] { node->Destroy(); }).Then(Note('x'));
  RunFor(2);
  EXPECT_FALSE(node || move.IsActive());
  EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, KillTakesTheTweensOfTheNodesComponentsToo) {
  tween::Fade(node->Add<HitArea>(), 0, 1).Then(Note('x'));
  Slide(10, 1);
  RunFor(0.5f);
  // Killing leaves the node where it was, halfway at 5, and doesn't call Then.
  tween::Kill(node);
  RunFor(1);
  EXPECT_NEAR(X(), 5, 0.01);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeBack) {
  tween::PunchScale(node, {1, 1}, 1);
  tween::ShakePosition(node, 1, 20);
  Step(3);
  EXPECT_NEAR(node->LocalScale().x, 2, 0.01);
  Step(3);
  EXPECT_NEAR(glm::length(node->LocalPosition()), 20, 0.01);
  Step(3);
  EXPECT_LT(node->LocalScale().x, 1);
  RunFor(1);
  EXPECT_EQ(node->LocalScale(), Vec2(1));
  EXPECT_EQ(node->LocalPosition(), Vec2(0));
}

}  // namespace
