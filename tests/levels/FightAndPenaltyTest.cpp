// The bouts and the penalty kicks: one press decides, a loss starts the level over, and nothing
// after the win is judged again.

#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr LevelCase kCases[] = {
    // The mouse and the cat.
    {"ALostBoutStartsTheRoomOverAndItCanBeWon", 103,
     "tap btnFight\n wait 2\n expect solved=0 wrong=1\n"
     "drag pin1 posHandMouse\n tap btnFight\n wait 1.5\n expect solved=1 wrong=1"},
    {"APinLetGoShortOfThePawIsNotHeld", 103, "drag pin2 posHandMouse+0,90\n tap btnFight\n wait 2",
     "solved=0 wrong=1"},
    {"ToolsTooBigSpringBackAndArmNothing", 103,
     "drag scissors posHandMouse\n drag rollingPin posHandMouse\n expect wrong=0\n"
     "tap btnFight\n wait 2",
     "solved=0 wrong=1"},
    {"FightTakesOnePress", 103,
     "tap btnFight\n wait 0.3\n tap btnFight\n wait 1.2\n expect wrong=1"},
    {"APinGivenDuringTheBoutComesTooLate", 103,
     "tap btnFight\n wait 0.2\n drag pin2 posHandMouse\n wait 2", "solved=0 wrong=1"},

    // The bear in goal.
    {"TheMiddleIsSavedEvenFromAGigglingBear", 186,
     "down 0 imgCenter\n tap kickMiddle\n wait 0.7\n up 0", "solved=0 wrong=1"},
    {"LettingGoBeforeTheKickLetsTheBearDive", 186,
     "down 0 imgCenter\n up 0\n tap kickRight\n wait 0.7", "solved=0 wrong=1"},
    {"ASecondKickCannotUndoTheGoal", 186,
     "down 0 imgCenter\n tap kickLeft\n up 0\n tap kickRight\n wait 0.7\n tap kickMiddle",
     "solved=1 wrong=0"},
    {"ASecondKickDuringASaveIsNoSecondMiss", 186,
     "tap kickLeft\n tap kickMiddle\n wait 0.7\n tap kickRight\n wait 0.2\n expect wrong=1\n"
     "wait 1.5\n down 0 imgCenter\n tap kickLeft\n wait 0.7\n up 0",
     "solved=1 wrong=1"},

    // The snowball fight.
    {"APenguinLetGoBetweenTheFortsStaysOnTheSmallSide", 126,
     "drag penguin btnFight+0,-150\n tap btnFight\n wait 1.5", "solved=0 wrong=1"},
    {"ThePenguinCannotChangeSidesOnceTheFightIsOn", 126,
     "tap btnFight\n drag penguin posYouBigMan\n wait 1.5", "solved=0 wrong=1"},
    {"ChangingSidesTwiceEndsWhereItWasLeft", 126,
     "drag penguin posYouBigMan\n drag penguin posYouSmallMan\n drag penguin posYouBigMan\n"
     "tap btnFight\n wait 1.5",
     "solved=1 wrong=0"},

    // The dog in goal.
    {"ABootNearlyAtTheMouthIsTaken", 196, "drag tfShue toPosCenter+45,0\n tap btnShoot\n wait 0.7",
     "solved=1 wrong=0"},
    {"ABootLetGoAwayFromTheMouthGoesBackToTheKicker", 196,
     "drag tfShue toPosCenter+75,0\n tap btnShoot\n wait 0.7", "solved=0 wrong=1"},
    {"ShootingAgainAfterTheGoalIsIgnored", 196,
     "drag tfShue toPosCenter\n tap btnShoot\n tap btnShoot\n wait 0.7\n tap btnShoot",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(FightsAndKicks, LevelCases, testing::ValuesIn(kCases));

}  // namespace
