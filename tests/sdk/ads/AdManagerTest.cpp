/*
 * Checks the advert front: which caller hears a result, in which frame, and when an interstitial
 * may be shown. SetUp registers one fake network with the front's own controller and then starts
 * the SDK. Native messages and events go in, the callbacks append words to `heard`, and the fake
 * network records what it was asked to show.
 */
#include "core/events/EventCenter.h"
#include "sdk/WSDK.h"
#include "sdk/ads/AdManager.h"
#include "sdk/bridge/NativeMessage.h"
#include "tests/sdk/ads/FakeNetworks.h"

using namespace W_SDK;
using enum ADTYPE;

class AdManagerTest : public FakeNetworksTest {
 protected:
  void SetUp() override {
    FakeNetworksTest::SetUp();
    front = AdManager::Instance();
    Register(*front->AdCtr(), A_Auto);
    WSDK::Instance()->Init();
    AdManager::OnRewardClose() = [this] { heard += " video-closed"; };
    AdManager::OnAdClose() = [this] { heard += " closed"; };
  }

  // The callbacks of the next frame. None may have run before it.
  std::string HeardNextFrame() {
    EXPECT_EQ(heard, "");
    Step();
    // Emptying `heard` here lets the next message start from nothing, so a callback that ran twice
    // or too early shows up in the following comparison.
    return std::exchange(heard, {});
  }

  AdManager* front = nullptr;
  std::string heard;
};

TEST_F(AdManagerTest, ResultsReachTheLatestCallerInTheNextFrame) {
  AdManager::Create();  // A second start must not double them.
  // The second ShowRewardAd takes over the callback of this one, so "replaced" must not turn up in
  // any result.
  front->ShowRewardAd([this](bool) { heard += "replaced"; }, A_Auto);
  front->ShowRewardAd([this](bool isEarned) { heard += isEarned ? "earned" : "failed"; }, A_Auto);
  front->ShowInterstitialAd([this] { heard += "over"; }, A_Auto);

  // The two native objects differ. NativeRewardComplete on AdManager reports the reward and both
  // closings at once, while RewardCallBack on NativeCallBack reports the reward alone and leaves
  // the closings to RewardClose. Callbacks outlive their first result, as "earned" and "over" are
  // heard once per object.
  const std::tuple<const char*, const char*, const char*> messages[] = {
      {"AdManager", "NativeRewardComplete", "earned video-closed closed"},
      {"AdManager", "NativeRewardClose", " video-closed closed"},
      {"AdManager", "NativeInterstitialClose", "over closed"},
      {"NativeCallBack", "RewardCallBack", "earned"},
      {"NativeCallBack", "RewardClose", " video-closed closed"},
      {"NativeCallBack", "InterstitialClose", "over closed"}};
  for (const auto& [object, message, expected] : messages) {
    SendNativeMessage(object, message, "");
    EXPECT_EQ(HeardNextFrame(), expected) << message;
  }
  EventCenter::SendEvent(EventCenterName::RewardFail);
  EXPECT_EQ(HeardNextFrame(), "failed video-closed closed");
}

TEST_F(AdManagerTest, TheFirstCoolDownIsThreeMinutesOfGameTime) {
  RunFor(179);
  // The 10 seconds at scale 0 must not count. The cool-down stands at 179 of 180 seconds until the
  // scale is 1 again, and the 1.5 seconds after that end it.
  Time::SetScale(0);
  RunFor(10);
  EXPECT_FALSE(front->IsInterAd_WaitTimeOk());
  front->ShowInterstitialAd_WaitTime();
  EXPECT_EQ(Shown(), "");

  Time::SetScale(1);
  RunFor(1.5f);
  front->ShowInterstitialAd_WaitTime();
  EXPECT_EQ(Shown(), "A_Auto:interstitial");
  // Showing the advert has started the next cool-down at once.
  EXPECT_FALSE(front->IsInterAd_WaitTimeOk());
}

TEST_F(AdManagerTest, ACoolDownThatStandsAtExactlyZeroStillEnds) {
  // Zero is set directly here and not reached by counting down, so the end must not depend on the
  // timer passing from above zero to below it.
  front->SetInterstitialAdWaitTime(0);
  Step();
  EXPECT_TRUE(front->IsInterAd_WaitTimeOk());
}

TEST_F(AdManagerTest, TheBackKeyReachesTheNetworks) {
  InputFeed::KeyDown(Key::Escape);
  InputFeed::KeyUp(Key::Escape);
  Step(3);
  EXPECT_EQ(Shown(), "A_Auto:exit");
}
