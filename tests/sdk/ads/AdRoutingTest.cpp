/*
 * Tests how AdCtr picks a network for a request when several are registered. The inputs are the
 * key asked for, the system language, which fakes are ready, and the run kept in `lookCount`.
 * Shown() returns the picks and empties the record, so each comparison covers only the requests
 * since the last one. The remaining tests cover the gap between interstitials, the events sent
 * with a show, and duplicate records.
 */
#include <set>

#include "core/events/EventCenter.h"
#include "tests/sdk/ads/FakeNetworks.h"

using namespace W_SDK;
using enum ADTYPE;

class AdRoutingTest : public FakeNetworksTest {
 protected:
  AdCtr ads;
};

TEST_F(AdRoutingTest, TheFixedOrderFollowsTheSystemLanguage) {
  // The registration order matches neither of the fixed orders, so the results cannot simply
  // follow it. Traditional Chinese shares the English order; only the simplified script puts
  // A_TTAd first.
  for (const ADTYPE key : {A_OPPO, A_GDT, A_Admob, A_TTAd}) Register(ads, key);
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::English, "A_Admob:video A_Admob:interstitial"},
      {SystemLanguage::ChineseTraditional, "A_Admob:video A_Admob:interstitial"},
      {SystemLanguage::ChineseSimplified, "A_TTAd:video A_TTAd:interstitial"}};
  for (const auto& [language, expected] : cases) {
    RestartIn(language);
    ads.ShowRewardAd(A_Auto);
    ads.ShowInterstitialAd(A_Auto);
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(AdRoutingTest, TheNetworkAskedForIsUsedIfReadyAndOtherwiseAnyThatIs) {
  FakeNetwork& other = Register(ads, A_Auto);
  FakeNetwork& wanted = Register(ads, A_VIVO);
  const auto ask = [&] {
    // Interstitials need six seconds between them, so without this wait the later calls would be
    // missing theirs.
    RunFor(7);
    ads.ShowRewardAd(A_VIVO);
    ads.ShowInterstitialAd(A_VIVO);
    ads.ShowClueAd(A_VIVO);
    ads.ShowExpressFeedAd(A_VIVO);
    ads.ShowBannerAd(A_VIVO);  // Only this one tests for its network first.
    return Shown();
  };
  EXPECT_EQ(ask(), "A_VIVO:video A_VIVO:interstitial A_VIVO:square A_VIVO:feed A_VIVO:banner");
  wanted.isReady = false;
  EXPECT_FALSE(ads.IsRewardAdReady(A_VIVO));
  EXPECT_TRUE(ads.IsRewardAdReady(A_Config));
  // The other four kinds move to A_Auto, but there is no banner: with A_VIVO not ready,
  // ShowBannerAd gives up and does not look for another network.
  EXPECT_EQ(ask(), "A_Auto:video A_Auto:interstitial A_Auto:square A_Auto:feed");
  other.isReady = false;
  EXPECT_EQ(ask(), "");
}

TEST_F(AdRoutingTest, ANetworkDrawnTwiceInARowIsTheLastResort) {
  Register(ads, A_Admob);
  FakeNetwork& other = Register(ads, A_OPPO);
  // Setting the counter by hand avoids showing adverts first. With a run of 1 A_Admob keeps its
  // place at the head of the fixed order; with a run of 2 A_OPPO goes before it.
  ads.lookCount = {A_Admob, 1};
  ads.ShowRewardAd(A_Auto);
  ads.lookCount = {A_Admob, 2};
  ads.ShowRewardAd(A_Auto);
  other.isReady = false;
  ads.ShowRewardAd(A_Auto);
  EXPECT_EQ(Shown(), "A_Admob:video A_OPPO:video A_Admob:video");
}

TEST_F(AdRoutingTest, InterstitialsAreSixSecondsApartAndAFullScreenVideoComesFirst) {
  FakeNetwork& network = Register(ads, A_Auto);
  ads.ShowInterstitialAd(A_Auto);
  RunFor(5.5f);
  // After 5.5 seconds the gap is still open, so the request that follows is dropped and not held
  // back for later. Another 0.6 seconds make 6.1 and end the gap.
  EXPECT_FALSE(ads.IsInterAdReady(A_Auto));
  ads.ShowInterstitialAd(A_Auto);
  EXPECT_EQ(Shown(), "A_Auto:interstitial");
  RunFor(0.6f);
  // The ordinary interstitial is ready as well, so the full-screen video wins by preference.
  network.hasFullScreenVideo = true;
  ads.ShowInterstitialAd(A_Auto);
  EXPECT_EQ(Shown(), "A_Auto:full-screen");
}

TEST_F(AdRoutingTest, BannersAreSharedOutAtRandomAndHiddenEverywhere) {
  Register(ads, A_Admob);
  Register(ads, A_OPPO);
  std::set<std::string> seen;
  // With an even choice, the chance that 30 banners all come from one network is about two in a
  // billion. The set drops repeats and sorts by name, which fixes the order compared below.
  for (int i = 0; i < 30; ++i, Step()) {
    ads.ShowBannerAd(A_Auto);
    seen.insert(Shown());
  }
  EXPECT_THAT(seen, testing::ElementsAre("A_Admob:banner", "A_OPPO:banner"));
  ads.HideBannerAd();
  EXPECT_EQ(Shown(), "A_Admob:no-banner A_OPPO:no-banner");
}

TEST_F(AdRoutingTest, AShowIsAnnouncedUnderTheRecordsOwnKey) {
  Register(ads, A_GDT);
  const Object listener;
  std::string heard;
  EventCenter::AddEvent(&listener, EventCenterName::PlayVideoName,
                        [&](const std::any& key) { heard += std::any_cast<std::string>(key); });
  EventCenter::AddEvent(&listener, EventCenterName::PlayAd, [&] { heard += " played"; });
  // The request names A_Admob, but only A_GDT is there to serve it. Listeners must hear the
  // network really used, and hear its name before the PlayAd event.
  ads.ShowRewardAd(A_Admob);
  EXPECT_EQ(heard, "A_GDT played");
}

TEST_F(AdRoutingTest, ASecondRecordForAKeyIsRefused) {
  ASSERT_TRUE(AdBase::CreateObj<AdBase>(A_GDT, ads.m_AdDic));
  // A refused record comes back empty, and the one already in the dictionary stays.
  EXPECT_FALSE(AdBase::CreateObj<AdBase>(A_GDT, ads.m_AdDic));
  Register(ads, A_GDT);
  EXPECT_TRUE(Logged("==  已经创建过了:A_GDT"));
  // The fake in the refused record is ready, so this would be true if it had replaced the first
  // one.
  EXPECT_FALSE(ads.IsRewardAdReady(A_Auto));  // The first has no adapter.
}
