// The timings of the levels that are won with one tap, which their walkthroughs do not pin down.

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Image.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

// A round lasts 5.5 seconds, so the checks fall at 4, 5.5, 9.5 and 11 seconds. The hand has to be
// hidden again by 9.5, which one showing that simply stayed on would fail.
TEST(TapLevels, TheTutorialHandKeepsComingBackToTheAnswer) {
  for (const auto& [level, answer] : {std::pair{1, "theBridge"}, {2, "number7"}, {3, "car0"}}) {
    SCOPED_TRACE(answer);
    Playtest game({.level = level});
    const Node* hand = InGameView("hand");
    for (int round = 0; round < 2; ++round) {
      game.Run("wait 4");
      EXPECT_FALSE(hand->ActiveSelf()) << round;
      game.Run("wait 1.5");
      EXPECT_TRUE(hand->ActiveSelf()) << round;
      // The answer is looked up again in each round, so the hand is compared with where the piece
      // is at that moment.
      EXPECT_LT(Distance(hand, InGameView(answer)), 0.01f);
    }
  }
}

// A leg is taken as 2 seconds. The position is compared between 0.5 and 1.0 seconds, then 2.5 and
// 3.0, 4.5 and 5.0, 6.5 and 7.0, which keeps the samples clear of the turns. Even legs run left,
// and a positive x scale is the picture facing left.
TEST(TapLevels, ACarTurnsRoundAtEachEndOfItsLane) {
  Playtest game({.level = 3});
  const Node* car = InGameView("car1");
  game.Run("wait 0.5");
  for (int leg = 0; leg < 4; ++leg) {
    const float before = car->LocalPosition().x;
    game.Run("wait 0.5");
    const bool facesLeft = car->LocalScale().x > 0;
    EXPECT_EQ(facesLeft, leg % 2 == 0);
    EXPECT_EQ(car->LocalPosition().x < before, facesLeft);
    game.Run("wait 1.5");
  }
}

// The empty ring is checked first, so that a full one after the tap can be put down to the hint.
// The hint must leave solved at 0, and the later tap on num8 still wins with no wrong answer
// counted.
TEST(TapLevels, TheHintRingsTheSnowmanAndLeavesHimToBeTapped) {
  Playtest game({.level = 14});
  const Image* ring = InGameView("HintImg")->Get<Image>();
  EXPECT_EQ(ring->fillAmount, 0);
  game.Run("tap Hint\n wait 2\n expect solved=0");
  EXPECT_EQ(ring->fillAmount, 1);
  game.Run("tap num8\n wait 2\n expect solved=1 wrong=0");
}

// No wait stands between the tap and the panel check, so the panel has to be up by the time the
// tap is done. The win must fall between 1.3 and 1.7 seconds later.
TEST(TapLevels, TheRulerShowsAtOnceAndDelaysTheWin) {
  Playtest game({.level = 18});
  game.Run("tap theAnt");
  EXPECT_TRUE(InGameView("panelEnd")->ActiveSelf());
  game.Run("wait 1.3\n expect solved=0\n wait 0.4\n expect solved=1");
}

TEST(TapLevels, ASecondTapOnTheDotStartsItsRingOver) {
  Playtest game({.level = 23});
  game.Run("tap theDot\n wait 0.3\n tap theDot");
  // By the first check about 1.6 seconds have gone since the first tap but 1.3 since the second.
  // That gap tells a ring that started over from one that ran on.
  game.Run("wait 1.3\n expect solved=0\n wait 0.4\n expect solved=1");
}

TEST(TapLevels, EachChilliCountsOnceHoweverOftenItDipsIntoTheMouth) {
  Playtest game({.level = 249});
  // One finger stays down throughout: chilli1 goes into the mouth, out to the plate and in again,
  // then is let go there.
  game.Run(
      "down 0 chilli1\n move 0 card/mouth 0.3\n move 0 card/plate 0.3\n move 0 card/mouth 0.3\n"
      " up 0\n wait 0.3");
  EXPECT_FALSE(InGameView("chilli1")->ActiveSelf());
  game.Run("drag chilli2 card/mouth\n drag chilli3 card/mouth\n drag chilli4 card/mouth");
  // Five chillies have now made six visits to the mouth. If visits were counted instead of
  // chillies, the level would be won here, before chilli6.
  game.Run("drag chilli5 card/mouth\n wait 2\n expect solved=0");
  game.Run("drag chilli6 card/mouth\n wait 2\n expect solved=1 wrong=0");
  game.Finish();
}

TEST(TapLevels, KnocksAfterTheThirdFindTheClubhouseOpen) {
  Playtest game({.level = 229});
  game.Run("tap card/trapdoor\n tap card/trapdoor\n wait 1.5\n expect solved=0");
  // The first of these taps is the third knock. The other two follow without a wait, so they land
  // while the win is under way and must not undo it.
  game.Run("tap card/trapdoor\n tap card/trapdoor\n tap card/trapdoor\n wait 2\n expect solved=1");
  EXPECT_TRUE(InGameView("boss")->ActiveSelf());
  game.Finish();
}

TEST(TapLevels, TheHintRingsEveryPairOfEyesButFindsNone) {
  Playtest game({.level = 188});
  game.Run("tap Hint\n wait 2");
  for (int eye = 0; eye < 8; ++eye) {
    EXPECT_EQ(InGameView("eye" + std::to_string(eye))->Get<Image>()->fillAmount, 1) << eye;
  }
  // All eight rings are full by now, yet three finds are not enough and the fourth wins. The eyes
  // tapped here are 0, 3, 4 and 7; the next test wins with the other four.
  game.Run("tap eye0\n tap eye3\n tap eye4\n wait 2\n expect solved=0");
  game.Run("tap eye7\n wait 2\n expect solved=1 wrong=0");
}

TEST(TapLevels, AHintJustAfterTheLastPairLeavesItsRingToWin) {
  Playtest game({.level = 188});
  game.Run("tap eye1\n tap eye2\n tap eye5\n wait 1\n tap eye6\n wait 0.2\n tap Hint\n wait 2");
  game.Run("expect solved=1 wrong=0");
  game.Finish();
}

// A press on one of a pair that is let go on the other chooses both, as two taps do.
constexpr LevelCase kPairDrags[] = {
    {"EachBabyDraggedOntoItsMother", 202,
     "drag card/tadpole card/frog\n drag card/caterpillar card/butterfly\n drag card/cygnet "
     "card/swan\n"
     "drag card/chick card/hen\n drag card/kitten card/cat",
     "solved=1 wrong=0"},
    {"ABabyDraggedOntoAnotherMother", 202, "drag card/chick card/swan", "solved=0 wrong=1"},
    {"ADragLetGoOverNoAnimalKeepsItPicked", 202, "drag card/swan 360,400\n tap card/chick",
     "solved=0 wrong=1"},
    {"StonesAndAnimalsDraggedEitherWayAndTapped", 242,
     "drag card/stone0 card/snake\n tap card/hen\n tap card/stone2\n drag card/stone4 card/dog\n"
     "drag card/ant card/stone6\n drag card/spider card/stone8",
     "solved=1 wrong=0"},
    {"AnAnimalDraggedOntoAWrongStone", 242, "drag card/spider card/stone6", "solved=0 wrong=1"},
};
INSTANTIATE_TEST_SUITE_P(PairDrags, LevelCases, testing::ValuesIn(kPairDrags));

TEST(TapLevels, TheStopwatchHandGoesRoundOnceInTheTimeAllowed) {
  Playtest game({.level = 202});
  const Node* hand = InGameView("hand");
  game.Run("wait 2");
  EXPECT_NEAR(hand->LocalAngle(), 0, 0.5f);
  // The hand stood at zero through two idle seconds, so its time runs from the first pick and not
  // from the start of the level.
  game.Run("tap card/frog\n wait 7.5");
  EXPECT_NEAR(hand->LocalAngle(), 270, 3);
}

}  // namespace
