/*
 * Measures where widgets land on screens of several shapes and in a right-to-left language.
 * OnScreen gives pixels, which PlacementOn turns into units to compare screens with one another.
 * The mirroring tests compare just the x of centres, so they check the order from left to right
 * and not exact places.
 */
#include "engine/host/Application.h"
#include "engine/host/ScreenSize.h"
#include "engine/widgets/Canvas.h"
#include "tests/game/ScreenTest.h"
#include "tools/playtest/script/Target.h"
#include "ui/localization/Localization.h"

namespace {

// A node's rectangle on the screen, in pixels from the bottom left corner.
Rect OnScreen(std::string_view path) {
  const Node* node = Scene::Find(path);
  // Throwing names the path in the failure, where going on would dereference null.
  if (!node) throw std::runtime_error(std::string(path) + " is not shown");
  return LocalToScreen(node).Bounds(node->OwnRect());
}

float X(std::string_view path) { return OnScreen(path).Centre().x; }

// In units of a 720 x 1280 screen, so that screens of any size compare.
float Units(float pixels) { return pixels / ScreenScale(); }

// All in units, with y growing upwards. The two gaps run inwards from the safe area's edges to the
// top of Pause and the bottom of Hint. The other two are signed: the card is above the middle of
// the whole screen, not of the safe area, when its value is positive.
struct Placement {
  float barTopGap, barBottomGap, cardFromMiddle, titleFromBar;
};

Placement PlacementOn(const std::string& screen) {
  Playtest game({.level = 4, .screen = screen});
  game.Run("wait 1");
  const Rect safe = SafeAreaOf(Application::ScreenSize());
  const Rect card = OnScreen("card");
  return {Units(safe.max.y - OnScreen("Pause").max.y), Units(OnScreen("Hint").min.y - safe.min.y),
          Units(card.Centre().y - Application::ScreenSize().y / 2),
          Units(OnScreen("txtName").Centre().y - OnScreen("Pause").Centre().y)};
}

TEST(LayoutTest, TheBarsKeepToTheEdgesOfTheSafeAreaAndTheCardToTheMiddle) {
  const Placement phone = PlacementOn("720x1280");
  // One screen is taller in proportion than the 720 x 1280 one and the other is squatter: heights
  // of 2.17 and 1.33 times the width, against 1.78.
  for (const std::string screen : {"1080x2340", "1536x2048"}) {
    SCOPED_TRACE(screen);
    const Placement other = PlacementOn(screen);
    EXPECT_NEAR(other.barTopGap, phone.barTopGap, 1);
    EXPECT_NEAR(other.barBottomGap, phone.barBottomGap, 1);
    EXPECT_NEAR(other.cardFromMiddle, phone.cardFromMiddle, 1);
    EXPECT_NEAR(other.titleFromBar, phone.titleFromBar, 1);
  }
}

TEST(LayoutTest, ATallScreenKeepsClearOfTheCameraAndTheGestureBar) {
  const Rect safe = SafeAreaOf({1080, 2340});
  EXPECT_GT(safe.min.y, 0);
  EXPECT_LT(safe.max.y, 2340);
  EXPECT_EQ(safe.Size().x, 1080);
  // These are at most twice as high as wide and lose nothing, unlike 2340 / 1080, which is about
  // 2.17.
  for (const Vec2 clear : {Vec2(720, 1280), Vec2(1536, 2048), Vec2(1080, 2160)}) {
    EXPECT_EQ(SafeAreaOf(clear), (Rect{{0, 0}, clear}));
  }
}

class RightToLeftTest : public ScreenTest {
 protected:
  RightToLeftTest() : ScreenTest({.language = "Arabic"}) {}
};

TEST_F(RightToLeftTest, TheScreensAreMirroredButTheLevelsSceneIsNot) {
  Play("tap Play\n wait 1");
  EXPECT_GT(X("Back"), X("heading"));
  EXPECT_GT(X("Level1"), X("Level2"));
  // A negative x scale flips the picture itself, which moving the button across would not do.
  EXPECT_LT(Scene::Find("Back/icon")->LocalScale().x, 0);

  Play("tap Level1\n wait 1");
  EXPECT_GT(X("Pause"), X("keys"));
  EXPECT_GT(X("keyIcon"), X("keyCount"));
  EXPECT_GT(X("Reset"), X("Skip"));
  EXPECT_GT(X("Hint/bulb"), X("Hint/label"));
  EXPECT_GT(X("theBridge"), X("card"));  // As the puzzle has it.

  // Another language puts the screens back at once.
  Localization::SetLanguage("English");
  Play("wait 0.1");
  EXPECT_LT(X("Pause"), X("keys"));
  EXPECT_LT(X("Hint/bulb"), X("Hint/label"));
  // Opened after the change of language, so this popup has to come up in the new direction too.
  Play("tap Pause\n wait 1");
  EXPECT_LT(X("Sound/icon"), X("Sound/imgSound"));
}

TEST_F(RightToLeftTest, TheRowsOfThePausePopupAndTheRewardBarAreMirrored) {
  Play("tap Play\n wait 1\n tap Level1\n wait 1\n tap Pause\n wait 1");
  EXPECT_GT(X("Sound/icon"), X("Sound/imgSound"));
  EXPECT_GT(X("Home/icon"), X("Home/label"));
  EXPECT_EQ(Scene::Find("Sound/label")->Get<Text>()->align, TextAlign::Right);  // By its icon.
  Play("tap Resume\n wait 1");

  GameViewMgr::View()->currentLevel->RightAnswer();
  Play("wait 2");
  // Stops here if the panel is not open, as the lookups below need its nodes.
  ASSERT_EQ(Open(), "CongratulationPanel");
  // The reward is at the left end of the bar here, so the fill direction has to turn as well.
  EXPECT_LT(X("Reward"), X("bar"));
  EXPECT_EQ(Scene::Find("valueBarPercentReward_Img")->Get<Image>()->fillMethod, FillMethod::Right);
}

}  // namespace
