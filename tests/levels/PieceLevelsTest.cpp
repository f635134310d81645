// The levels of several movable pieces, off the path of their walkthroughs.

#include "tests/levels/LevelCases.h"

namespace {

// Several scripts check on the way as well as at the end, so they hold their own expects. The
// `wait 2` before a solved=0 gives a win begun too early the time to show. The key misses 60
// beside its place and fits at 40, so the limit lies between. Pipe 7 is tapped straight after
// three others: if it still counted as right while turning away, the level could be won as those
// arrive. A ball held on Skip for two seconds must burst once, not once a frame.
constexpr LevelCase kCases[] = {
    {"WeightDroppedOffTheCardComesBack", 21, R"(
      drag seven/picture stand+350,600
      wait 1
      drag seven/picture theBox2
      drag three/picture stand-200,400
      drag two/picture stand+0,400
      wait 2
      expect solved=0
      drag seven/picture stand+200,400
      wait 2
      expect solved=1)"},
    {"ThirdBulbDroppedOutWithTwoLitWinsAtOnce", 48, R"(
      tap theSwitch_1
      tap theSwitch_2
      drag imgLight_3 imgLight_3+140,0
      wait 2
      expect solved=1)"},
    {"LitBulbThatIsTakenAwayNoLongerCounts", 48, R"(
      tap theSwitch_1
      tap theSwitch_2
      drag imgLight_3 imgLight_3+0,100
      drag imgLight_1 imgLight_1-140,0
      tap theSwitch_1
      wait 2
      expect solved=0
      tap theSwitch_3
      wait 2
      expect solved=1)"},
    {"KeyThatMissesGoesBackToTheCounter", 55, R"(
      drag keyIcon EndKeyMove+60,0
      wait 2
      expect solved=0 wrong=1
      drag keyIcon EndKeyMove+40,0
      wait 2
      expect solved=1 wrong=1)"},
    {"PipeThatIsTurningAwayIsNotRight", 60, R"(
      tap pipe1
      tap pipe2
      tap pipe4
      tap pipe5
      tap pipe8
      tap pipe10
      tap pipe11
      wait 1
      tap pipe2
      tap pipe4
      tap pipe8
      tap pipe7
      wait 2
      expect solved=0
      tap pipe7
      wait 2
      expect solved=1)"},
    {"BallHeldOnSkipBurstsOnce", 71, R"(
      down 0 ball0
      move 0 Skip
      move 0 Skip+20,0 2
      up 0
      drag ball1 Skip
      wait 1
      tap ball2
      wait 2
      expect solved=0 wrong=1 open=)"},
    {"BallsBurstInQuickSuccessionButNeverTheLast", 71, R"(
      drag ball0 Skip 0.1
      drag ball1 Skip 0.1
      drag ball2 Skip 0.1
      drag ball3 Skip 0.1
      tap ball3
      wait 2
      expect solved=1 wrong=0)"},
    // The needle sews when it is taken to the coat as when it is tapped, but only once the button
    // is in its place; let go anywhere else it goes back.
    {"TheNeedleTakenToTheCoatSews", 147, R"(
      drag card/needle card/coat
      wait 2
      expect solved=0 wrong=0
      drag theButton card/coat/place
      wait 1
      drag card/needle card/chair+0,100
      wait 2
      expect solved=0 wrong=0
      drag card/needle card/coat
      wait 2
      expect solved=1 wrong=0)"},
};

// The prefix tells these rows from the other tables that instantiate the same LevelCases.
INSTANTIATE_TEST_SUITE_P(Pieces, LevelCases, testing::ValuesIn(kCases));

}  // namespace
