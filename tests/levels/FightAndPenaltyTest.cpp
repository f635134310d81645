// The bouts, the stomp and the penalty kicks: one press decides, a loss starts the level over, and
// nothing after the win is judged again.

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/widgets/Image.h"
#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

// Plays scripted games and checks how they are judged, what the pressed buttons look like
// afterwards and where the boot of level 175 is. Each row of this table goes to the shared
// LevelCases suite, with the outcome expected of it either as its last string or as expect lines
// inside the script. SpentControls compares button colours around a single press, and the last two
// tests read the boot's position between short waits. Those three build their own Playtest before
// they look up any node, since the lookups go to the view of the running game.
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

// The prefix keeps these rows apart from those that other files give to the same suite.
INSTANTIATE_TEST_SUITE_P(FightsAndKicks, LevelCases, testing::ValuesIn(kCases));

// One run of SpentControls: press is a target for the script's tap, while buttons are paths that
// Find follows from the level's own node, each ending at a node with an Image.
struct OneUse {
  int level;
  const char* press;
  std::vector<const char*> buttons;  // All that the press uses up.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OneUse;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const OneUse& use, std::ostream* out) { *out << "Level" << use.level; }

class SpentControls : public testing::TestWithParam<OneUse> {};

// The button that did the one thing of the level no longer looks as if it would do it again.
TEST_P(SpentControls, LookSpentOnceUsed) {
  Playtest game({.level = GetParam().level});
  // Kept across the press, so the test relies on the level's node still being the same one 0.3 s
  // later.
  Node* level = GameViewMgr::View()->currentLevel->node();
  // Returns a copy of the colour, so what is stored before the press does not change with the
  // button.
  auto face = [&](const char* button) { return level->Find(button)->Get<Image>()->color; };
  std::vector<Color> before;
  for (const char* button : GetParam().buttons) before.push_back(face(button));
  game.Run(fmt::format("tap {}\n wait 0.3", GetParam().press));
  for (size_t i = 0; i < before.size(); ++i) {
    const Color now = face(GetParam().buttons[i]);
    // Red equal to green within 0.01 is taken as colourless, and blue is not compared: 0.5, 0.5,
    // 0.5 passes, 0.8, 0.3, 0.2 fails.
    EXPECT_NEAR(now.r, now.g, 0.01f) << GetParam().buttons[i] << " is still coloured";
    // A button that was grey from the start would pass the check above, so it must also have
    // changed.
    EXPECT_NE(now, before[i]) << GetParam().buttons[i];
  }
}

// In level 186 one kick has to spend all three buttons, not just the one pressed.
INSTANTIATE_TEST_SUITE_P(FightsAndKicks, SpentControls,
                         testing::Values(OneUse{103, "btnFight", {"btnFight/cap"}},
                                         OneUse{126, "btnFight", {"btnFight/cap"}},
                                         OneUse{186,
                                                "kickRight",
                                                {"kickButtons/kickLeft", "kickButtons/kickMiddle",
                                                 "kickButtons/kickRight"}},
                                         OneUse{196, "btnShoot", {"kickButtons/btnShoot"}}));

// The boot over the garden path, where its sole is.
Vec2 Boot() { return InGameView("tfFoot")->LocalPosition(); }
constexpr float kBootHangs = 150;  // Its height on the swing.

TEST(FightsAndKicks, TheGameViewsButtonsAndTheQuestionStompNothing) {
  Playtest game({.level = 175});
  // The presses share one game, so an entry that opens something also closes it before the next
  // one.
  for (const std::string press :
       {"tap Pause\n tap Resume", "tap Hint\n tap Close", "tap Skip\n tap Close", "tap Reset",
        "tap txtQuestion", "tap txtName"}) {
    game.Run(press + "\n wait 0.1");
    EXPECT_EQ(Boot().y, kBootHangs) << press;
  }
  // The counter-check: after the same 0.1 s a press on the picture has the boot below 100, so a
  // stomp in the loop would have been noticed.
  game.Run("tap imgGian\n wait 0.1");
  EXPECT_LT(Boot().y, kBootHangs - 50);
}

TEST(FightsAndKicks, TheBootComesStraightDownDeafToPressesAndSwingsOnAfterAMiss) {
  Playtest game({.level = 175});
  game.Run("wait 0.2\n tap imgGian\n wait 0.05");  // Over the frog.
  const float stompedAt = Boot().x;
  float lowest = kBootHangs;
  for (int press = 0; press < 6; ++press) {  // Each a tap and a wait: 0.4 s in all.
    game.Run("tap imgGian\n wait 0.02");
    EXPECT_EQ(Boot().x, stompedAt);
    // The boot goes down and up again between samples, so the lowest one is kept rather than the
    // last.
    lowest = std::min(lowest, Boot().y);
  }
  // A fall of about 315 from where it hangs, with anything from -170 to -160 accepted.
  EXPECT_NEAR(lowest, -165, 5);  // Sampled near the bottom.
  // Seven presses have been made by now, yet only the first is judged.
  game.Run("wait 0.4\n expect solved=0 wrong=1");
  EXPECT_NE(Boot().x, stompedAt);
  EXPECT_EQ(Boot().y, kBootHangs);
}

}  // namespace
