// The puzzles whose pieces find their places by trigger contacts that begin and end.

#include "tests/levels/LevelCases.h"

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
};

INSTANTIATE_TEST_SUITE_P(TriggerPuzzles, LevelCases, testing::ValuesIn(kCases));

}  // namespace
