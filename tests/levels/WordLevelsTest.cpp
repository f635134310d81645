// The levels that are solved with a word of their question.

#include <gtest/gtest.h>

#include "game/view/GameViewMgr.h"
#include "levels/084/PosSpawnMeteorite.h"
#include "levels/common/mechanisms/words/QuestionWord.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"
#include "ui/localization/Localization.h"

namespace {

// Looked up on every call, not kept, because each Playtest plays a level of its own and a pointer
// from an earlier game would be stale.
BaseLevel* Level() { return GameViewMgr::View()->currentLevel; }
QuestionWord* Word() { return Level()->node()->GetInChildren<QuestionWord>(); }
Text* Label() { return Word()->node()->GetInChildren<Text>(); }

// A word that is broken across lines, or joined to a neighbour, is not as wide as its gap.
TEST(WordLevels, TheWordFillsItsGapAsTheLanguageChanges) {
  for (const int level : {22, 73, 81, 82, 84, 88, 248}) {
    Playtest game({.level = level});
    // The loop counts switches: i picks no language, and the trace names whichever one is current
    // after the switch.
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      Localization::ChangeLanguage();
      // The frame lets the new text be laid out before its width is measured.
      game.StepFrame();
      SCOPED_TRACE(fmt::format("{} in {}", level, Localization::Language()));
      const std::string question = Localization::Get(Level()->KeyQuestion());
      const size_t begin = question.find("[" + Label()->text + "]");
      ASSERT_NE(begin, question.npos);
      EXPECT_NEAR(Label()->Layout()->Size().x, Word()->Size().x, 3);

      Text* sentence = Level()->txtQuestion;
      // The word's world position is taken into the sentence's own space and then made relative to
      // its layout, which can tell the text offset at that point. For a question "an [egg]", begin
      // is 3 and the offset must lie from 3 to 6.
      const Vec2 point = sentence->LocalToWorld().Inverse().Point(Word()->Position());
      const size_t under = sentence->Layout()->OffsetAt(point - sentence->LayoutOrigin());
      EXPECT_GE(under, begin);
      EXPECT_LE(under, begin + Label()->text.size());
    }
  }
}

TEST(WordLevels, AWordThatIsCarriedOffIsTranslatedWhereItLies) {
  Playtest game({.level = 22});
  game.Run("drag ChickenText thePlate1");
  Localization::ChangeLanguage();
  // No frame is stepped after the switch, so the label has to change at once, even away from its
  // sentence.
  EXPECT_EQ(Label()->text, "雞");
  game.Run("drag Chicken thePlate2\n wait 2\n expect solved=1");
}

TEST(WordLevels, NearMissesDoNotWin) {
  const std::pair<int, const char*> kMisses[] = {
      {22, "drag Chicken thePlate1\n drag ChickenText thePlate1"},
      {73, "drag redText lotus\n tap theCrocodiles[0]\n tap theCrocodiles[3]"},
      {81, "drag number9 number9+40,-80"},
      {82, "drag StopText road+0,65"},
      {84, "drag protectedsTxt earthObj+0,200"},
      {88, "drag theOtext centre\n tap btNodes[1]"},
      // A cell that has been played cannot be made good while the opponent answers.
      {88, "tap btNodes[0]\n drag theOtext btNodes[0] 0.2\n tap btNodes[1]"},
  };
  // Every row gets a fresh game, and the 8 seconds leave time for a late win to show. A failed
  // script throws; catching that here reports the row's moves and lets the other rows run.
  for (const auto& [level, moves] : kMisses) {
    Playtest game({.level = level});
    EXPECT_NO_THROW(game.Run(fmt::format("{}\n wait 8\n expect solved=0", moves))) << moves;
  }
}

TEST(Level84, EveryMeteorHasADirection) {
  Playtest game({.level = 84});
  const auto points = Level()->node()->GetAllInChildren<PosSpawnMeteorite>();
  // Without this, a level with no spawn points would pass the loop below unchecked.
  ASSERT_FALSE(points.empty());
  for (const auto* point : points) EXPECT_NE(point->typePosSpawn, TypePosSpawn::Top);
}

TEST(Level84, NoCornerIsSafeButTheShieldIs) {
  for (const char* corner : {"-300,-300", "300,-300", "-300,300", "300,300"}) {
    SCOPED_TRACE(corner);
    Playtest game({.level = 84});
    game.Run(fmt::format("drag earthObj earthObj+{}\n wait 9\n expect wrong=1", corner));
    // The same game goes on after the lost attempt. The restart keeps the count of wrong answers,
    // which is why the win is expected with wrong=1. The shield has to hold for more than 3.5
    // seconds before the level is solved.
    game.Run("tap panelRestartLevel\n wait 1\n drag protectedsTxt earthObj");
    game.Run("wait 3.5\n expect solved=0\n wait 1\n expect solved=1 wrong=1");
  }
}

TEST(Level81, TheNineOnTheBlackboardTurnsToo) {
  Playtest game({.level = 81});
  // Compare the near miss in NearMissesDoNotWin, where number9 is dragged equally far down but 40
  // to the side and does not win.
  game.Run("drag chalk9 chalk9+10,-80\n wait 2\n expect solved=1 wrong=0");
}

}  // namespace
