// The puzzles whose pieces find their places by trigger contacts that begin and end, and the
// crossing whose traffic waits for its red lamp.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/view/GameViewMgr.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

// Offsets are in pixels of a 720 x 1280 screen, 0.9 to a level unit.
constexpr LevelCase kCases[] = {
    // A taken spot refuses a second skittle, which goes home and is no move.
    {"ATakenSpotRefusesASecondSkittle", 108,
     "drag pins/pin0 pins/spot9\n drag pins/pin7 pins/spot9\n drag pins/pin15 pins/spot9\n"
     " drag pins/pin7 pins/spot12",
     "solved=0 wrong=0"},
    // Between spots is no move, and the third real move still decides.
    {"ASkittleLetGoBetweenSpotsSlidesBack", 108,
     "drag pins/pin0 pins/spot9+0,60\n drag pins/pin7 pins/spot12\n drag pins/pin15 pins/spot20",
     "solved=0 wrong=0"},
    // The hint puts the skittles back and the count of moves with them: two moves after it
    // are two, not three.
    {"TheHintStartsTheCountOfMovesAgain", 108,
     "drag pins/pin3 pins/spot18\n tap Hint\n wait 3\n drag pins/pin0 pins/spot9\n"
     " drag pins/pin7 pins/spot12",
     "solved=0 wrong=0"},
    // A coconut brought over the cup and let go before any further move pours all the same.
    {"ACoconutLetGoOverTheCupPours", 109,
     "down 0 coconut\n move 0 card/cup 0\n wait 0.1\n up 0\n wait 2", "solved=1 wrong=0"},
    // A rug pulled only just off its hatch bares it all the same, and a crate goes down.
    {"AHatchBaredByAShortPullTakesACrate", 129,
     "drag card/rug1 card/rug1+0,170\n wait 1\n drag crate4 card/hatch1\n wait 1.5",
     "solved=1 wrong=0"},
    // A lamp let go short of its socket stays out, and the dog still springs back.
    {"ALampLetGoShortOfItsSocketStaysOut", 183,
     "drag lamp posRedLight+0,-70\n wait 0.2\n drag dog endPoint", "solved=0 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(TriggerPuzzles, LevelCases, testing::ValuesIn(kCases));

// Once the lamp is in, a car already past the stop line drives on rather than jumping back onto
// it, and comes round to wait; the cars of a lane wait a car's length apart, none past the line.
TEST(Level183, TheTrafficQueuesBehindTheLineAndACarPastItDrivesOn) {
  Playtest game({.level = 183});
  Node* level = GameViewMgr::View()->currentLevel->node();
  struct Car {
    int lane;
    const Node* node;
    float startX, stopX;  // World units.
  };
  std::vector<Car> cars;
  for (int lane = 1; lane <= 3; ++lane) {
    for (int n = 1; n <= 2; ++n) {
      cars.push_back({lane, level->Find(fmt::format("card/cars/car{}{}", lane, n)),
                      level->Find(fmt::format("card/posStartCar_L{}", lane))->Position().x,
                      level->Find(fmt::format("card/posStopCar_L{}", lane))->Position().x});
    }
  }
  game.Run("drag lamp posRedLight");
  ASSERT_TRUE(std::ranges::any_of(cars, [](const Car& car) {
    return car.node->Position().x > car.stopX;
  })) << "no car is past the line when the lamp goes in";

  constexpr float kWrapped = 0.1f;  // World units past the start mark, just after a lap.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    std::vector<float> before;
    for (const Car& car : cars) before.push_back(car.node->Position().x);
    game.StepFrame();
    for (size_t i = 0; i < cars.size(); ++i) {
      const float x = cars[i].node->Position().x;
      ASSERT_TRUE(x >= before[i] || x < cars[i].startX + kWrapped)
          << cars[i].node->name << " went back from " << before[i] << " to " << x;
    }
  }
  constexpr float kCarSpacing = 0.99f;  // World units: a car's length and a little room.
  for (size_t i = 0; i < cars.size(); i += 2) {
    const float a = cars[i].node->Position().x, b = cars[i + 1].node->Position().x;
    EXPECT_LE(std::max(a, b), cars[i].stopX) << "lane " << cars[i].lane;
    EXPECT_GE(std::abs(a - b), kCarSpacing) << "lane " << cars[i].lane;
  }
}

}  // namespace
