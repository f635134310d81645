// The small action games: what counts, what is judged after the win, and where a press lands.

#include "engine/physics/Rigidbody2D.h"
#include "engine/widgets/Text.h"
#include "game/view/GameViewMgr.h"
#include "levels/102/Level_102_Egg.h"
#include "levels/124/Level_124_Car.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

Node* InLevel(std::string_view path) {
  return GameViewMgr::View()->currentLevel->node()->Find(path);
}

std::string Shown(std::string_view path) { return InLevel(path)->Get<Text>()->text; }

// The cars on the street, driving against the arrow or with it.
std::vector<Level_124_Car*> Cars(bool againstArrow) {
  std::vector<Level_124_Car*> found;
  for (Node* car : InLevel("card/cars")->Children()) {
    auto* driven = car->Get<Level_124_Car>();
    if (car->ActiveSelf() && driven && driven->IsAgainstArrow() == againstArrow) {
      found.push_back(driven);
    }
  }
  return found;
}

constexpr LevelCase kCases[] = {
    {"TheBasketAloneLetsAnEggBreakAndTheYardStartsOver", 102,
     "tap btnPlay\n wait 8\n expect solved=0 wrong=1\n drag hayBale card/henhouse\n tap btnPlay\n"
     "wait 11\n expect solved=1 wrong=1"},
    {"NoEggFallsBeforePlay", 102, "wait 5\n expect solved=0 wrong=0"},
    {"AKnifeThatMeetsAStuckOneRestartsTheLog", 204,
     "tap posStartKnife\n wait 6\n tap posStartKnife\n wait 0.5\n expect solved=0 wrong=1\n"
     "wait 1\n tap posStartKnife\n wait 0.5\n tap posStartKnife\n wait 3\n expect wrong=1"},
    {"ACarDrivingWithTheArrowRestartsTheStreet", 124,
     "wait 4\n tap carWithArrow\n wait 0.5\n expect solved=0 wrong=1"},

    // The wind-up robot: carried, it springs back and nothing it touches counts.
    {"ARobotCarriedOverTheBoxAndTheFloorIsNotJudged", 105,
     "drag robot box\n drag robot floor\n wait 3", "solved=0 wrong=0"},
    {"TheKeyTurnedWhileTheRobotIsCarriedWindsNothing", 105,
     "down 0 robot\n move 0 box 0.3\n down 1 key\n up 1\n up 0\n wait 3", "solved=0 wrong=0"},
    {"TheBoxSlidUnderTheEdgeWhileTheRobotWalksCatchesIt", 105,
     "tap key\n wait 1\n drag box desk+254,0\n wait 2", "solved=1 wrong=0"},
    {"AfterTheWinTheBoxCarriesTheRobotUnjudged", 105,
     "drag box desk+254,0\n tap key\n wait 2.5\n drag box boxMin\n tap key\n wait 1.5",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(ActionGames, LevelCases, testing::ValuesIn(kCases));

TEST(ActionGames, EggsInFlightAtTheWinAreNotJudged) {
  Playtest game({.level = 102, .seed = 5});
  game.Run("drag hayBale card/henhouse\n tap btnPlay\n wait 10.1");
  // Whatever was still falling, even an egg that the bale has been pulled away from, is nothing.
  game.Run("drag hayBale hayBale+300,0 0.05\n wait 0.8\n expect wrong=0");
  for (const Node* egg : InLevel("card/eggs")->Children()) EXPECT_FALSE(egg->ActiveSelf());
  EXPECT_EQ(Shown("card/countdown/txtTimeReset"), "0");
  game.Run("wait 1\n expect solved=1 wrong=0");
}

TEST(ActionGames, ACaughtEggStaysCaught) {
  Playtest game({.level = 102});
  game.Run("drag hayBale card/henhouse\n tap btnPlay\n wait 2");
  Node* caught = nullptr;
  for (Node* egg : InLevel("card/hayBale")->Children()) {
    if (egg->Get<Level_102_Egg>()) caught = egg;
  }
  ASSERT_TRUE(caught);
  const Vec2 inBale = caught->LocalPosition();
  game.Run("drag hayBale hayBale+-100,0\n wait 0.5");
  EXPECT_EQ(caught->LocalPosition(), inBale);  // It rides along.
  EXPECT_EQ(caught->Get<Rigidbody2D>()->velocity, Vec2(0));
}

TEST(ActionGames, EachCarTurnedBackCountsOnceAndTapsAfterTheWinAreNothing) {
  Playtest game({.level = 124});
  game.Run("wait 5.5");
  std::vector<Level_124_Car*> against = Cars(true);
  ASSERT_GE(against.size(), 5u);
  against[0]->OnclickCar();
  against[0]->OnclickCar();
  against[0]->OnclickCar();
  EXPECT_EQ(Shown("card/counter/txtTimeReset"), "4");
  for (size_t i = 1; i < 5; ++i) against[i]->OnclickCar();
  EXPECT_EQ(Shown("card/counter/txtTimeReset"), "0");

  game.Run("wait 0.3");
  for (Level_124_Car* car : Cars(false)) car->OnclickCar();
  for (Level_124_Car* car : Cars(true)) car->OnclickCar();
  EXPECT_EQ(Shown("card/counter/txtTimeReset"), "0");
  game.Run("wait 1.2\n expect solved=1 wrong=0");
}

// A car catching up with the one ahead in its lane, or facing one turned back in front of it,
// waits behind it rather than driving through it, on the street and as it drives in.
TEST(ActionGames, CarsInALaneQueueRatherThanPassThroughEachOther) {
  Playtest game({.level = 124, .seed = 3});
  constexpr float kCarLength = 200, kCardEdge = 364;
  int turned = 0;
  for (int frame = 0; frame < 60 * 14; ++frame) {
    game.StepFrame();
    const std::vector<Level_124_Car*> against = Cars(true);
    // Now and then one more turned back, short of the five that would win.
    if (frame % 90 == 0 && turned < 4) {
      for (Level_124_Car* car : against) {
        if (car->IsAnswerable() && std::abs(car->LocalPosition().x) < 300) {
          car->OnclickCar();
          ++turned;
          break;
        }
      }
    }
    std::vector<Level_124_Car*> all = Cars(false);
    all.insert(all.end(), against.begin(), against.end());
    for (const Level_124_Car* one : all) {
      for (const Level_124_Car* other : all) {
        const Vec2 at = one->LocalPosition(), by = other->LocalPosition();
        if (one == other || at.y != by.y) continue;
        // Where the two would cover each other, if they did: out of sight beyond the card, a car
        // may wait its turn to drive in.
        const float from = std::max(at.x, by.x) - kCarLength / 2;
        const float to = std::min(at.x, by.x) + kCarLength / 2;
        if (to < -kCardEdge || from > kCardEdge) continue;
        ASSERT_GE(std::abs(at.x - by.x), kCarLength) << "frame " << frame;
      }
    }
  }
  EXPECT_EQ(turned, 4);
  game.Run("expect solved=0 wrong=0");
}

TEST(ActionGames, APressOnTheGameViewsButtonsThrowsNoKnife) {
  Playtest game({.level = 204});
  game.Run("tap Pause\n wait 0.3\n tap Resume\n wait 1");
  EXPECT_EQ(Shown("card/score/scoreTxt"), "0/10");
  game.Run("tap posStartKnife\n wait 0.4");
  EXPECT_EQ(Shown("card/score/scoreTxt"), "1/10");
  game.Run("tap posStartKnife\n wait 0.4");  // Too soon: the next knife is not ready yet.
  EXPECT_EQ(Shown("card/score/scoreTxt"), "1/10");
}

}  // namespace
