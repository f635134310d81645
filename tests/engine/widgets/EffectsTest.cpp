/*
 * Runs particle and shine effects through simulated time and reads the draw list between steps.
 * RunFor moves the clock on, and Items() shows what would be drawn at that moment.
 */
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "engine/widgets/effects/Shine.h"
#include "tests/support/WidgetTest.h"

using EffectsTest = WidgetTest;

TEST_F(EffectsTest, ParticlesAppearAtAWorldPointFallAndLeaveNothing) {
  ParticleSystem* sparks = Make<ParticleSystem>({100, 100}, {-50, 300});
  sparks->gravity = 400;
  // World x 1 is 200 canvas units from the centre, so 360 + 200 = 560, wherever the node is.
  sparks->EmitAt({1, 0});
  EXPECT_THAT(Items().at(0).toScreen.origin, IsAbout(560, 640));
  RunFor(0.5f);
  // A fall from rest covers 400 * 0.5 * 0.5 / 2 = 50 units, and y points up.
  EXPECT_NEAR(Items().at(0).toScreen.origin.y, 590, 5);
  RunFor(0.6f);
  EXPECT_TRUE(Items().empty());
}

TEST_F(EffectsTest, RainKeepsItsRateAndFollowsTheChosenClock) {
  ParticleSystem* rain = Make<ParticleSystem>();
  rain->rate = 25;
  // No particle may die during the test, so that the count is rate times time.
  rain->lifetime = Vec2(10);
  RunFor(2);
  EXPECT_NEAR(rain->ParticleCount(), 50, 1);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_NEAR(rain->ParticleCount(), 50, 1);
  rain->unscaledTime = true;
  RunFor(1);
  EXPECT_NEAR(rain->ParticleCount(), 75, 1);

  rain->burst = 7;
  rain->SetActive(false);
  rain->SetActive(true);
  EXPECT_EQ(rain->ParticleCount(), 7);
}

TEST_F(EffectsTest, ParticlesLeaveTheGamesDiceAlone) {
  Random::Seed(5);
  const int expected = Random::Range(0, 1'000'000);
  Random::Seed(5);
  Make<ParticleSystem>()->Emit(10);
  // Holds only if emitting draws nothing from the shared sequence.
  EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

TEST_F(EffectsTest, AShineCrossesOnceAndThenReports) {
  Shine* shine = Make<Image>()->node()->Add<Shine>();
  int reports = 0;
  shine->Play([&] { ++reports; });
  RunFor(0.25f);
  const float early = Items().at(1).cutout.at(0).x;
  RunFor(0.5f);
  EXPECT_GT(Items().at(1).cutout.at(0).x, early);
  EXPECT_EQ(reports, 0);
  RunFor(2);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Items().size(), 1u);
}
