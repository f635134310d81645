/*
 * Plays placeholder reward videos inside a running level and counts how often they pay. The video
 * tests start with PlayVideo, whose reward is tied to `owner`, let scripted time pass, and then
 * read `rewards` or the node tree that Screen returns as text.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/events/EventCenter.h"
#include "game/ads/AdMgr.h"
#include "game/view/GameView01.h"
#include "game/view/GameViewMgr.h"
#include "sdk/ads/AdManager.h"
#include "tools/playtest/Playtest.h"

using testing::HasSubstr;
using testing::Not;

class AdMgrTest : public testing::Test {
 protected:
  void PlayVideo() {
    AdMgr::Instance()->PlayRewardAd(owner.get(), [this] { ++rewards; });
  }
  // The script's output piles up in `out`, so it is emptied first. Otherwise a text from an
  // earlier call would still be found.
  std::string Screen() {
    out.str("");
    game.Run("tree");
    return out.str();
  }

  std::ostringstream out;
  // Takes `out`, so it must stay declared after it: members are built in this order and destroyed
  // in reverse.
  Playtest game{{.level = 9}, out};
  std::unique_ptr<Object> owner = std::make_unique<Object>();
  int rewards = 0;
};

TEST_F(AdMgrTest, AVideoCoversTheGameAndPaysAtItsEnd) {
  PlayVideo();
  game.Run("wait 1\n tap 70,77\n key Back\n wait 1\n expect open=");
  EXPECT_THAT(Screen(), HasSubstr("Placeholder advert"));
  game.Run("wait 3");
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(Screen(), Not(HasSubstr("Placeholder advert")));
}

TEST_F(AdMgrTest, AVideoReportedAsFailedGrantsNothing) {
  PlayVideo();
  // The failure arrives while the video is still up. Neither closing it nor waiting past its end
  // may pay after that.
  W_SDK::EventCenter::SendEvent(W_SDK::EventCenterName::RewardFail);
  game.Run("wait 0.5\n tap CloseAd\n wait 6");
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdMgrTest, ARewardWhoseOwnerIsGoneIsDropped) {
  PlayVideo();
  owner.reset();
  game.Run("wait 6");
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdMgrTest, WithNoVideoReadyAToastSaysSoAndTheRunningOneStillPays) {
  PlayVideo();
  AdMgr::Instance()->PlayRewardAd(owner.get(), [] { ADD_FAILURE() << "paid without a video"; });
  game.Run("wait 0.5");
  EXPECT_THAT(Screen(), HasSubstr("No video"));
  game.Run("wait 5");
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdMgrTest, TheBannerIsAskedForWhileALevelRuns) {
  EXPECT_TRUE(W_SDK::AdManager::Instance()->isBannerShow);
  GameViewMgr::View()->CloseGame();
  EXPECT_FALSE(W_SDK::AdManager::Instance()->isBannerShow);
}
