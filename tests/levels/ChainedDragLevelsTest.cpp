// The drag levels that start again on a wrong answer: their reaches, and a win that stands.

#include "tests/levels/LevelCases.h"

namespace {

// Offsets are in pixels of a 720 x 1280 screen, 0.9 to a level unit; a world unit is 222 units.
constexpr LevelCase kCases[] = {
    // A red herring touched after the win would restart the level and lose the pending completion.
    {"TheStartButtonAfterTheBuckleKeepsTheWin", 233,
     "drag buckle card/car/clip/lock\n tap startButton", "solved=1 wrong=0"},
    {"TheBananasAfterTheThornKeepTheWin", 234, "drag thorn card/elephant/foot+-150,0\n tap bananas",
     "solved=1 wrong=0"},
    // The buckle clicks in within 0.2 of the clip (40 px), and springs back from farther.
    {"ABuckleJustShortOfTheClipSpringsBack", 233, "drag buckle card/car/clip/lock+0,45",
     "solved=0 wrong=0"},
    {"ABuckleJustInsideTheClipsReachClicksIn", 233, "drag buckle card/car/clip/lock+0,35",
     "solved=1 wrong=0"},
    // The thorn comes out at 0.5 from its place (100 px), and slips back in short of it.
    {"AThornPulledJustShortSlipsBackIn", 234, "drag thorn card/elephant/foot+-95,0",
     "solved=0 wrong=0"},
    {"AThornPulledJustFarEnoughComesOut", 234, "drag thorn card/elephant/foot+-105,0",
     "solved=1 wrong=0"},
    // The match lights only with its head at the strip, 14 units from the card's edge.
    {"AMatchStruckShortOfTheStripStaysUnlit", 227,
     "drag match card/strip+12,0\n drag match card/logs/heart", "solved=0 wrong=0"},
    {"AMatchStruckOnTheStripsEdgeLights", 227,
     "drag match card/strip+5,0\n drag match card/logs/heart", "solved=1 wrong=0"},
    // The glasses settle within 0.25 of his nose (50 px); the reveal that follows answers once.
    {"GlassesJustShortOfTheNoseStayPut", 223, "drag glasses card/grandpa/nose+0,-55",
     "solved=0 wrong=0"},
    {"GlassesOnTheNoseAnswerOnceAndTheDrawersAfterAreSilent", 223,
     "drag glasses card/grandpa/nose+0,-45\n wait 0.6\n tap drawers\n wait 2", "solved=1 wrong=0"},
    // The mother is locked until the joey is in her pouch; then home is within 0.5 (100 px).
    {"TheMotherAloneStaysWhereSheIs", 232, "drag mother card/home", "solved=0 wrong=0"},
    {"TheMotherWithHerJoeyJustShortOfHomeWaits", 232,
     "drag joey mother\n drag mother card/home+0,110", "solved=0 wrong=0"},
    {"TheSkateboardAfterTheWinKeepsIt", 232,
     "drag joey mother\n drag mother card/home+0,90\n tap skateboard", "solved=1 wrong=0"},
    // The bottle is locked until the letter is in it; the sea takes it within 0.25 (50 px), and
    // it washes up at the island, with the answer, 1.6 s later.
    {"AnEmptyBottleStaysOnTheSand", 226, "drag bottle card/sea\n wait 2", "solved=0 wrong=0"},
    {"TheBottleJustShortOfTheSeaStaysPut", 226,
     "drag letter bottle\n drag bottle card/sea+0,60\n wait 2", "solved=0 wrong=0"},
    // Anywhere on the water will do: the wave carries the bottle out from wherever it lands.
    {"TheBottleDroppedFarAlongTheSeaStillDrifts", 226,
     "drag letter bottle\n drag bottle card/sea+320,-10\n wait 2.5", "solved=1 wrong=0"},
    // Posting the letter is sending it by post, as much as a tap on the postbox is.
    {"TheLetterPostedStartsAgain", 226, "drag letter postbox\n wait 0.5", "solved=0 wrong=1"},
    {"ThePostboxDuringTheDriftStartsAgain", 226,
     "drag letter bottle\n drag bottle card/sea+0,40\n wait 1\n tap postbox\n wait 2",
     "solved=0 wrong=1"},
    // The clouds sail off only once the field, the tree and the question are green and each cloud
    // is
    // 300 units out (270 px), and the watering can cannot restart them on their way.
    {"ACloudJustShortOfTheEdgeHoldsTheSkyBack", 244,
     "drag card/cloud1 card/cloud2\n wait 1.5\n drag sapling card/hole+0,-120\n drag paint "
     "txtQuestion"
     "\n drag card/cloud2 card+320,-250\n drag card/cloud1 card+-265,-250",
     "solved=0 wrong=0"},
    {"ACloudJustPastTheEdgeSailsOffAndTheCanKeepsTheWin", 244,
     "drag card/cloud1 card/cloud2\n wait 1.5\n drag sapling card/hole+0,-120\n drag paint "
     "txtQuestion"
     "\n drag card/cloud2 card+320,-250\n drag card/cloud1 card+-275,-250\n tap wateringCan",
     "solved=1 wrong=0"},
    {"PaintBeforeTheTreeLeavesTheQuestionGrey", 244,
     "drag card/cloud1 card/cloud2\n wait 1.5\n drag paint txtQuestion\n drag sapling "
     "card/hole+0,-120"
     "\n drag card/cloud2 card+320,-250\n drag card/cloud1 card+-320,-250",
     "solved=0 wrong=0"},
    // Four sheep are not the flock: the leader with three behind it runs back from the pen.
    {"AFlockOfFourStaysOutOfThePen", 222,
     "down 0 first\n move 0 second 0.3\n move 0 third 0.3\n move 0 fourth 0.3\n"
     " move 0 card/pen/inside 0.3\n up 0\n wait 0.5",
     "solved=0 wrong=0"},
    // A dark machine takes no cup, and the hot-water tap with no cup under it starts again.
    {"ACupUnderTheDarkMachineWaitsForThePlug", 224,
     "drag cup spout\n drag cocoa spout\n drag milk spout\n wait 1.5", "solved=0 wrong=0"},
    {"TheHotWaterBeforeTheCupStartsAgain", 224, "tap plug\n tap card/machine/tap\n wait 0.5",
     "solved=0 wrong=1"},
    // The lid held 2.9 s is not enough; a press made before the egg never counts.
    {"NoodlesHeldJustShortStayRaw", 225,
     "drag packet card/cup\n drag egg card/cup\n down 0 card/cup/lid\n wait 2.9\n up 0\n wait 1.5",
     "solved=0 wrong=0"},
    // The cup's open top, where a player aims, takes the flavour and the egg as its body does.
    {"TheFlavourAndTheEggDroppedOnTheOpenTopGoIn", 225,
     "drag packet card/cup+0,-95\n drag egg card/cup+0,-95\n down 0 card/cup/lid\n wait 3.2\n up 0",
     "solved=1 wrong=0"},
    {"APressBeforeTheEggNeverCooks", 225,
     "drag packet card/cup\n down 0 card/cup/lid\n drag egg card/cup\n wait 4", "solved=0 wrong=0"},
    // The pointer held by the hand, brought anywhere onto the TV's play button, clicks into it.
    {"ThePointerOffTheMiddleOfPlayStillPlays", 210,
     "down 0 pointHandRight\n move 0 mouse 0.4\n move 0 card/mat+158,-40 0.8\n up 0\n wait 1",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(ChainedDrags, LevelCases, testing::ValuesIn(kCases));

}  // namespace
