// Levels whose drags stay locked until an earlier step: out of order, a move changes nothing, and a
// wrong answer starts the level over, but never once it is won.

#include "tests/levels/LevelCases.h"

namespace {

constexpr LevelCase kCases[] = {
    {"TheBoltStaysShutWhileTheDogSleeps", 258,
     "drag bolt card/rail+60,0\n drag card/gate card/posEnd1", "solved=0 wrong=0"},
    {"TheGateStaysLockedUntilTheBoltIsDrawn", 258,
     "tap card/objDog1/dog\n wait 1.5\n drag card/gate card/posEnd1", "solved=0 wrong=0"},
    {"TheMoonWaitsForTheFire", 260,
     "tap card/woodpile\n wait 0.3\n drag stick card/sun\n drag moon card/sun", "solved=0 wrong=0"},
    {"ABunnyMovedBeforeTheShakeOnlyTrembles", 261, "drag bunny1 card/tree", "solved=0 wrong=0"},
    {"OneBucketfulLeavesTheBoatTooWet", 264,
     "drag bucket card/boat\n wait 0.2\n drag bucket card/girl+0,150\n wait 1\n"
     "drag cat card/boat/seat",
     "solved=0 wrong=0"},
    {"ARestartForgetsTheTaps", 265,
     "tap card/frog\n tap card/frog\n drag swatter fly\n wait 0.5\n tap card/frog\n"
     "drag fly card/frog/mouth",
     "solved=0 wrong=1"},
    {"ASwatAfterTheCatchKeepsTheWin", 265,
     "tap card/frog\n tap card/frog\n tap card/frog\n drag fly card/frog/mouth\n wait 0.2\n"
     "drag swatter card/frog",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(StepOrderLevels, LevelCases, testing::ValuesIn(kCases));

}  // namespace
