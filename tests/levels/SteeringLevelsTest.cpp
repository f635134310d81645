// The games steered with held arrow buttons and keys: the monkey's walks and the claw machine.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BaseLevel.h"
#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"

namespace {

void StepFrames(Playtest& game, int frames) {
  for (int i = 0; i < frames; ++i) game.StepFrame();
}

// 0.01 world units a frame, right first and then left, each kept within the bounds: so both held
// stand still, but at the right bound the step left is the one that counts.
TEST(Steering, AHeldArrowStepsAHundredthOfAUnitAFrameWithinTheBounds) {
  Playtest game({.level = 219});
  const Node* monkey = InLevel("card/monkey");
  game.Run("wait 0.5");
  const float start = monkey->Position().x;
  game.Run("down 0 right");
  StepFrames(game, 30);
  EXPECT_NEAR(monkey->Position().x - start, 0.3, 0.02);
  game.Run("down 1 left");
  const float both = monkey->Position().x;
  StepFrames(game, 30);
  EXPECT_NEAR(monkey->Position().x, both, 1e-4);
  game.Run("up 1\n wait 8");
  const float bound = InLevel("card/limitRight")->Position().x;
  EXPECT_NEAR(monkey->Position().x, bound, 1e-4);
  game.Run("down 1 left");
  StepFrames(game, 30);
  EXPECT_NEAR(bound - monkey->Position().x, 0.01, 1e-3);
}

// A tap on an arrow takes a short step and stops, whether the arrow is tapped or its key pressed;
// a hold walks on for as long as it lasts.
TEST(Steering, ATapOnAnArrowTakesAShortStepAndStops) {
  Playtest game({.level = 219});
  const Node* monkey = InLevel("card/monkey");
  game.Run("wait 0.5");
  const auto walked = [&](const char* presses) {
    const float start = monkey->Position().x;
    game.Run(presses);
    game.Run("wait 1");
    return monkey->Position().x - start;
  };
  EXPECT_NEAR(walked("tap right"), 0.21, 0.03);
  EXPECT_NEAR(walked("key Left"), -0.21, 0.03);
  EXPECT_NEAR(walked("down 0 right\n wait 1\n up 0"), 0.6, 0.03);
}

// An arrow key let go while the monkey rides the lift, and so is not steered, is let go all the
// same.
TEST(Steering, AKeyLetGoWhileTheGameDoesNotSteerIsNotLeftHeld) {
  Playtest game({.level = 219});
  game.Run("drag lift posFinishText+-60,-40\n wait 0.3");
  InputFeed::KeyDown(Key::Right);
  game.Run("wait 0.3");
  InputFeed::KeyUp(Key::Right);
  game.Run("wait 1");
  const Node* monkey = InLevel("card/monkey");
  const float after = monkey->Position().x;
  game.Run("wait 1");
  EXPECT_EQ(monkey->Position().x, after);
}

// The lift's top rises from the grass to the platform with the monkey standing on it.
TEST(Steering, TheWordInTheShaftCarriesTheMonkeyUpToThePlatform) {
  Playtest game({.level = 219});
  const Node* monkey = InLevel("card/monkey");
  const Node* deck = InLevel("lift/deck");
  game.Run("drag lift posFinishText+-60,-40\n wait 0.65");
  const float feet = InLevel("card/monkey/legMonkey")->Position().y;
  EXPECT_NEAR(feet, InLevel("card/posGround")->Position().y, 0.03);
  float worst = 0;
  for (int frame = 0; frame < 40; ++frame) {
    game.StepFrame();
    worst = std::max(worst,
                     std::abs(InLevel("card/monkey/legMonkey")->Position().y - deck->Position().y));
  }
  EXPECT_LT(worst, 0.03);
  EXPECT_NEAR(deck->Position().y, InLevel("card/posEndText")->Position().y, 0.01);
  EXPECT_NEAR(monkey->Get<Rigidbody2D>()->velocity.y, 0, 0.1);
  // Up there the lift's far edge holds it: it cannot step off into the air.
  game.Run("down 0 left\n wait 2\n up 0");
  EXPECT_NEAR(InLevel("card/monkey/legMonkey")->Position().y, deck->Position().y, 0.03);
  game.Run("down 0 right\n wait 2.5\n up 0\n wait 1.2\n expect solved=1");
}

TEST(Steering, AWordDroppedAwayFromTheShaftSpringsBackIntoTheQuestion) {
  Playtest game({.level = 219});
  const Node* word = InLevel("lift");
  const Vec2 home = word->Position();
  game.Run("drag lift card/mushroom\n wait 1");
  EXPECT_NEAR(glm::distance(word->Position(), home), 0, 1e-3);
  game.Run("drag lift posFinishText+-60,-40\n wait 1.5");
  EXPECT_GT(word->Position().y, InLevel("card/posGround")->Position().y);
}

// A leap starts from the ground only: a second press on the way up adds nothing.
TEST(Steering, TheMonkeyLeapsOnlyFromTheGround) {
  Playtest game({.level = 219});
  const Node* monkey = InLevel("card/monkey");
  game.Run("wait 0.5");
  const float ground = monkey->Position().y;
  const auto peak = [&](const char* presses) {
    game.Run(presses);
    float highest = ground;
    for (int frame = 0; frame < 60; ++frame, game.StepFrame())
      highest = std::max(highest, monkey->Position().y);
    return highest - ground;
  };
  const float single = peak("tap jump");
  EXPECT_NEAR(single, 0.34, 0.04);
  EXPECT_NEAR(peak("tap jump\n wait 0.05\n tap jump\n wait 0.05\n key Space"), single, 0.03);
}

// At full size the rim stops the monkey's head well short of the banana, however it walks or leaps.
TEST(Steering, AFullSizedMonkeyCannotReachTheBananaInTheLog) {
  Playtest game({.level = 221});
  game.Run("down 0 right\n wait 4");
  EXPECT_EQ(InLevel("card/monkey/turn/look")->Get<Animator>()->CurrentClip(), "bump");
  game.Run("tap jump\n wait 1\n tap jump\n wait 1\n up 0\n wait 1.2\n expect solved=0");
}

// A finger on the monkey, or a pinch, holds it where it is, even caught in mid-leap: it neither
// falls, nor drifts, nor walks, nor leaps, until it is let go.
TEST(Steering, AHeldMonkeyFloatsStillAndThenFallsBack) {
  Playtest game({.level = 221});
  Node* monkey = InLevel("card/monkey");
  game.Run("wait 0.5");
  const float ground = monkey->Position().y;
  game.Run("tap jump\n wait 0.1\n down 0 monkey\n down 1 right\n wait 0.1");
  const Vec2 caught = monkey->Position();
  EXPECT_GT(caught.y, ground + 0.05);
  game.Run("wait 1\n key Space");
  EXPECT_NEAR(glm::distance(monkey->Position(), caught), 0, 1e-3);
  game.Run("up 0\n wait 1");
  EXPECT_NEAR(monkey->Position().y, ground, 0.01);
  EXPECT_GT(monkey->Position().x, caught.x + 0.3);
}

constexpr const char* kFourCoins =
    "drag coin1 slot\n drag coin2 slot\n drag coin3 slot\n drag coin4 slot\n";

// The fifth coin, not the fourth, lets the claw down; a coin dropped short of the slot goes back.
TEST(Steering, TheClawComesDownOnlyAfterTheFifthCoin) {
  Playtest game({.level = 218});
  const Node* arm = InLevel("card/carriage/arm");
  const Node* coin = InLevel("coin5");
  const Vec2 inTheCup = coin->Position();
  game.Run("drag coin5 coin5+0,-200\n wait 0.2");
  EXPECT_NEAR(glm::distance(coin->Position(), inTheCup), 0, 1e-4);
  game.Run(kFourCoins);
  game.Run("tap pull\n wait 0.3");
  EXPECT_EQ(arm->Size().y, 10);
  game.Run("drag coin5 slot\n tap pull");
  float lowest = 0;
  for (int frame = 0; frame < 45; ++frame, game.StepFrame())
    lowest = std::max(lowest, arm->Size().y);
  EXPECT_NEAR(lowest, 185, 1);
  EXPECT_NEAR(arm->Size().y, 10, 1);
}

// A pull that misses takes nothing up; a teddy let go on the floor lies within reach again, and
// one carried over the chute wins only once it is let go and has fallen to the door.
TEST(Steering, TheTeddyIsWonOnlyWhenItFallsDownTheChute) {
  Playtest game({.level = 218});
  const Node* teddy = InLevel("card/teddy");
  const Vec2 resting = teddy->Position();
  game.Run(kFourCoins);
  game.Run("drag coin5 slot\n tap pull\n wait 0.8");
  EXPECT_EQ(teddy->Position(), resting);
  game.Run("down 0 right\n wait 0.9\n up 0\n tap pull\n wait 0.8");
  EXPECT_GT(teddy->Position().y, resting.y + 0.5);
  game.Run("down 0 left\n wait 0.5\n up 0\n tap pull\n wait 1");
  EXPECT_NEAR(teddy->Position().y, resting.y, 0.02);
  game.Run("tap pull\n wait 0.8\n down 0 left\n wait 3\n up 0\n wait 1.5\n expect solved=0");
  EXPECT_GT(teddy->Position().y, resting.y + 0.5);
  game.Run("tap pull\n wait 2.5\n expect solved=1 wrong=0");
}

}  // namespace
