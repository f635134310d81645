/*
 * Drives the playtest Player and Monkey against boxes that record the events they receive. The
 * player advances the game through a callback that steps one frame and then calls afterFrame, so a
 * test can sample the input while a gesture is still running.
 */
#include "tests/support/TouchTest.h"
#include "tools/playtest/player/Monkey.h"
#include "tools/playtest/player/Player.h"

namespace {

class PlayerTest : public TouchTest {
 protected:
  // Does nothing by default, because calling an empty std::function would throw.
  std::function<void()> afterFrame = [] {};
  Player player{[this] { Step(), afterFrame(); }};
};

TEST_F(PlayerTest, APinchByTheEdgeChangesTheGapByItsFactorAndTouchesNothingElse) {
  constexpr Vec2 kSpot(680, 640);
  Listen(Box("thing", kSpot, 40));
  Listen(Box("neighbour", kSpot + Vec2(0, 150), 240));
  for (float factor : {3.f, 0.25f}) {
    std::vector<float> gaps;
    afterFrame = [&] {
      const std::vector<Touch>& touches = Input::Touches();
      if (touches.size() == 2)
        gaps.push_back(glm::distance(touches[0].position, touches[1].position));
    };
    player.Pinch(kSpot, factor);
    EXPECT_NEAR(gaps.back() / gaps.front(), factor, 0.001);
    // The smaller gap is 60 either way: a factor of 3 opens it from 60 to 180, and 0.25 closes it
    // from 240 to 60.
    EXPECT_NEAR(std::min(gaps.front(), gaps.back()), 60, 0.01);
    EXPECT_EQ(Heard(), "enter down up exit");
  }
}

TEST_F(PlayerTest, GesturesLeaveAHeldFingerAndATiltAlone) {
  player.Down(0, {100, 100});
  player.Tilt({1, 0, 0});
  player.Tap({200, 200});
  int hardFrames = 0;
  afterFrame = [&] { hardFrames += glm::length(Input::Acceleration()) > 4; };
  player.Shake();
  EXPECT_EQ(hardFrames, 30);
  // The shake has to put back the tilt that was set before it.
  EXPECT_EQ(Input::Acceleration(), Vec3(1, 0, 0));
  EXPECT_TRUE(Input::PressHeld());

  EXPECT_ANY_THROW(player.Down(0, {1, 1}));
  EXPECT_ANY_THROW(player.Up(1));
  EXPECT_ANY_THROW(player.Type("7"));
}

TEST_F(PlayerTest, TheMonkeyFindsASmallButtonAndRepeatsItselfForASeed) {
  Listen(Box("speck", {100, 100}, 4));
  const auto play = [&](uint32_t seed) {
    Monkey monkey(player, seed);
    for (int i = 0; i < 50; ++i) monkey.Act();
    // No finger may stay down, or the next run would start from a different state.
    EXPECT_EQ(player.FreeFinger(), 0);
    return Heard();
  };
  const std::string first = play(1);
  EXPECT_THAT(first, testing::HasSubstr("click"));
  EXPECT_EQ(play(1), first);
  EXPECT_NE(play(2), first);
}

}  // namespace
