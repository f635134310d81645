/*
 * Checks what a hint and a level skip cost in keys, and how a video earns the missing key. The
 * tests about payment fix the key count first, then run a script of taps and waits that ends by
 * comparing the open popup and the keys left. The picture test skips the buttons and fills a popup
 * built from its own template.
 */
#include "engine/templates/Template.h"
#include "game/hints/HintPanel.h"
#include "tests/game/ScreenTest.h"
#include "ui/localization/Localization.h"

namespace {

class HintsTest : public ScreenTest {
 protected:
  HintsTest() : ScreenTest({.level = 4}) {}

  // AddHint takes a change, not a total, so the present count is subtracted: with 3 keys held,
  // SetKeys(1) adds -2.
  static void SetKeys(int keys) { DataManager::AddHint(keys - DataManager::Hint()); }

  // Read once, after the base is constructed, so it still names the starting level when a skip has
  // moved CurrentLevel on.
  const int level = DataManager::CurrentLevel();
};

TEST_F(HintsTest, AHintIsPaidForOnce) {
  SetKeys(1);
  Play("tap Hint\n wait 1\n expect open=HintPanel keys=0");
  EXPECT_EQ(TextOf("txtHintInfo"), Localization::Get(GameViewMgr::View()->currentLevel->KeyHint()));
  // No key is left by now, so a second charge would lead to MoreHintPanel instead.
  Play("tap OK\n tap Reset\n wait 1\n tap Hint\n wait 1\n expect open=HintPanel keys=0");
}

TEST_F(HintsTest, ALevelsOwnPictureTakesThePlaceOfTheText) {
  const Node* popup = Template::Parse(R"(
base: UI/HintPanel
HintPanel:
  imageHintQuestion:
    - {idLevel: 4, hintSpr: pack/owl, scale: 0.5}
    - {idLevel: 60, hintSpr: pack/key}
)")
                          .Instantiate();
  popup->Get<HintPanel>()->InitData("Words");
  EXPECT_FALSE(IsShown("txtHintInfo"));
  ASSERT_TRUE(IsShown("imgHintInfo"));
  const Image* picture = Scene::Find("imgHintInfo")->Get<Image>();
  EXPECT_EQ(picture->sprite, Sprite::Load("pack/owl"));
  EXPECT_EQ(picture->LocalScale(), Vec2(0.5f));
}

TEST_F(HintsTest, WithoutAKeyOnlyAWholeVideoBuysTheHint) {
  SetKeys(0);
  Play("tap Hint\n wait 1");
  AbandonVideo();
  Play("expect open=MoreHintPanel keys=0");
  EXPECT_FALSE(DataManager::IsLevelBuyHint(level));
  WatchVideo();
  Play("expect open=HintPanel keys=0");
  EXPECT_TRUE(DataManager::IsLevelBuyHint(level));
}

TEST_F(HintsTest, AKeyWonForALevelThatHasGoneIsKept) {
  SetKeys(0);
  Play("tap Hint\n wait 1");
  // The level that asked for the hint is replaced while the offer is open, so the key earned
  // afterwards stays unspent.
  GameViewMgr::View()->Btn_Reset();
  WatchVideo();
  Play("expect open= keys=1");
}

TEST_F(HintsTest, ASkipIsOfferedOnceThereAreTwoKeys) {
  SetKeys(1);
  Play("tap Skip\n wait 1");
  EXPECT_FALSE(IsShown("Yes"));
  WatchVideo();
  Play("expect open=SkipBox keys=2");
  EXPECT_FALSE(IsShown("Video"));

  Play("tap Yes\n wait 1\n expect open= keys=0");
  EXPECT_EQ(DataManager::CurrentLevel(), level + 1);
  EXPECT_FALSE(DataManager::GetLevelPassed(level));
}

TEST_F(HintsTest, TwoFingersOnTheButtonSkipOneLevel) {
  SetKeys(4);
  // A skip costs two keys: 4 - 2 leaves 2, while a skip for each finger would leave none.
  Play("tap Skip\n wait 1\n down 0 Yes\n down 1 Yes\n up 0\n up 1\n wait 1\n expect keys=2");
}

}  // namespace
