/*
 * Runs the ad front against placeholder ads and checks rewards, reloads, cool-downs and input
 * blocking. StartServices brings the stack up and steps a few frames so that the first ads can
 * load; failures are switched on through PlaceholderAds::Current() before or after that, depending
 * on which load or show should fail. Waits stop just short of a limit and then just past it, to
 * pin the limit from both sides.
 */
#include <filesystem>
#include <fstream>

#include "device/ads/AdCard.h"
#include "device/ads/PlaceholderAds.h"
#include "engine/host/StartHook.h"
#include "sdk/WSDK.h"
#include "sdk/ads/AdManager.h"
#include "tests/support/PhoneTest.h"
#include "ui/localization/Localization.h"

using namespace W_SDK;
using device::PlaceholderAds;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The whole ad stack, from the front to the cards.
class PlaceholderAdsTest : public PhoneTest {
 protected:
  static constexpr int kFewFrames = 5;

  void StartServices() {
    StartHook::Run(StartHook::When::AfterSceneLoad);
    WSDK::Instance()->Init();
    front = AdManager::Instance();
    Step(kFewFrames);
  }

  // The game's resources, but with a unit id for interstitials.
  void RestartWithInterstitials() {
    namespace fs = std::filesystem;
    const fs::path tree = fs::path(settings.dataDir) / "resources";
    fs::create_directories(tree / "WSDK/Android/GooglePlay");
    // Everything but WSDK is linked rather than copied, so the real resources stay untouched and
    // the new WSDK folder holds just the file written below.
    for (const auto& entry : fs::directory_iterator(settings.resourceDir)) {
      const fs::path name = entry.path().filename();
      if (name != "WSDK") fs::create_symlink(entry.path(), tree / name);
    }
    // The stream is a temporary, so the file is complete and closed before the restart reads it.
    std::ofstream(tree / "WSDK/Android/GooglePlay/AdmobAsset.json")
        << R"({"RewardVideoCodeID": "video", "InterteristalCodeID": "break"})";
    settings.resourceDir = tree;
    RestartPhone();
  }

  bool IsVideoReady() { return front->IsRewardAdOk(ADTYPE::A_Auto); }
  void PlayVideo() {
    // Adding the bool counts earned videos only; a callback with false leaves the sum as it is.
    front->ShowRewardAd([this](bool isEarned) { rewards += isEarned; }, ADTYPE::A_Auto);
  }
  static bool IsCardUp() { return Scene::FindComponent<device::AdCard>(); }
  void CloseCard() {
    Step();
    InputFeed::FingerDown(0, LocalToScreen(Scene::Find("CloseAd")).origin);
    InputFeed::FingerUp(0);
    Step(3);
  }

  AdManager* front = nullptr;
  int rewards = 0;
};

TEST_F(PlaceholderAdsTest, AVideoPaysOnceAfterFiveRealSecondsAndTheNextIsReady) {
  StartServices();
  Time::SetScale(0);
  PlayVideo();
  // The second request comes while the first card is up and must not pay a second time.
  PlayVideo();
  RunFor(2.5f);
  // Of five seconds 2.5 are left, and the countdown rounds up to 3.
  EXPECT_TRUE(Label("3"));
  EXPECT_TRUE(Label(Localization::Get("ad_placeholder")));
  RunFor(2.4f);
  EXPECT_EQ(rewards, 0);
  RunFor(0.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(IsCardUp());
  EXPECT_TRUE(IsVideoReady());
}

TEST_F(PlaceholderAdsTest, AVideoClosedEarlyPaysNothing) {
  StartServices();
  PlayVideo();
  RunFor(4);
  Time::SetScale(0);
  CloseCard();
  EXPECT_FALSE(IsCardUp());
  Step(kFewFrames);
  EXPECT_TRUE(IsVideoReady());
  // This passes the five-second mark of the closed video, whose reward must not arrive late.
  RunFor(3);
  EXPECT_EQ(rewards, 0);
}

TEST_F(PlaceholderAdsTest, TheGameSeesNoKeysBehindACard) {
  StartServices();
  PlayVideo();
  InputFeed::KeyDown(Key::Escape);
  Step();
  EXPECT_FALSE(Input::KeyHeld(Key::Escape));
  CloseCard();
  // The key was never released, so the game sees it as held once the card is gone.
  EXPECT_TRUE(Input::KeyHeld(Key::Escape));
}

TEST_F(PlaceholderAdsTest, AVideoThatFailsIsLoadedAgainLater) {
  PlaceholderAds::Current().rewarded.failsToLoad = true;
  StartServices();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to load")));
  // The new value also clears failsToLoad, so the retry at 15 seconds loads and only showing
  // fails. After a failed show the reload comes after 5 seconds.
  PlaceholderAds::Current().rewarded = {.failsToShow = true};
  RunFor(14.5f);
  EXPECT_FALSE(IsVideoReady());
  RunFor(1);

  PlayVideo();
  RunFor(4.5f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to open")));
  EXPECT_FALSE(IsCardUp() || IsVideoReady());
  RunFor(1);
  EXPECT_TRUE(IsVideoReady());
  EXPECT_EQ(rewards, 0);
}

TEST_F(PlaceholderAdsTest, WithoutAConsentReplyThePackageStartsAfterTenSeconds) {
  StartHook::Run(StartHook::When::AfterSceneLoad);
  WSDK::Instance()->Init();
  // Without this node no consent reply can come, which leaves the time limit as the only way to
  // start.
  Scene::Find("W_SDK/GoogleGDPR")->Destroy();
  front = AdManager::Instance();
  RunFor(9.5f);
  EXPECT_FALSE(IsVideoReady());
  RunFor(1);
  EXPECT_TRUE(IsVideoReady());
}

TEST_F(PlaceholderAdsTest, PlayersGetNoInterstitials) {
  StartServices();
  // The interstitial cool-down ends at 180 seconds, so after 181 it cannot be what holds the ad
  // back.
  RunFor(181);
  EXPECT_FALSE(front->IsInterAd_WaitTimeOk());
}

TEST_F(PlaceholderAdsTest, InterstitialsGoThroughTheCoolDowns) {
  RestartWithInterstitials();
  StartServices();
  RunFor(179);
  EXPECT_FALSE(front->IsInterAd_WaitTimeOk());
  RunFor(2);
  front->ShowInterstitialAd_WaitTime();
  RunFor(3);
  ASSERT_TRUE(IsCardUp());
  EXPECT_TRUE(Label(Localization::Get("ad_placeholder")));

  // The five seconds count anew from the close.
  CloseCard();
  RunFor(4.5f);
  // The next ad is already loaded, so the wait alone is what still refuses it.
  EXPECT_TRUE(front->IsInterAdOk(ADTYPE::A_Auto));
  EXPECT_FALSE(front->IsInterAd_WaitTimeOk());
  RunFor(1);
  EXPECT_TRUE(front->IsInterAd_WaitTimeOk());
}

TEST_F(PlaceholderAdsTest, AnInterstitialIsRetriedAfterAFailedShowButNotAFailedLoad) {
  RestartWithInterstitials();
  StartServices();
  // Set after the first ad has loaded: showing that one fails, the reload fails too, and a minute
  // brings no third error.
  PlaceholderAds::Current().interstitial = {.failsToLoad = true, .failsToShow = true};
  front->ShowInterstitialAd(ADTYPE::A_Auto);
  RunFor(60);
  EXPECT_FALSE(IsCardUp());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to open"), HasSubstr("failed to load")));
}

}  // namespace
