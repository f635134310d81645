/*
 * Tests the weighted mix that decides which network shows an advert. JSON text, a resource or a
 * web reply is parsed into the lists of AdRandomCtr::Current(), which is shared state, so each
 * test loads the mix it needs. The later tests draw from those lists directly, or let an AdCtr
 * with fake networks do so through A_Config. System language chooses between the "cn" and "other"
 * lists.
 */
#include "sdk/ads/AdManager.h"
#include "tests/sdk/ads/FakeNetworks.h"
#include "tests/support/LoopbackServer.h"

using namespace W_SDK;
using enum ADTYPE;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// In "other" the weights 9 and 3 give A_VIVO 9/12, or 75%, of the draws. The empty "cn" list for
// interstitials is valid and makes the controller use its fixed order.
constexpr char kMix[] = R"({
  "cn": {"key": ["A_TTAd"], "value": [1]},
  "other": {"key": ["A_VIVO", "A_GDT"], "value": [9, 3]},
  "InterstitialAd": {
    "cn": {}, "other": {"key": ["A_OPPO"], "value": [1]}, "oneAdPlayMaxCount": 1}})";

class AdMixTest : public FakeNetworksTest {
 protected:
  AdCtr ads;
};

TEST_F(AdMixTest, AMalformedMixLogsAnErrorAndLeavesEmptyLists) {
  // Each text breaks one thing: no JSON object, a missing "other", a network that cannot be used,
  // fewer values than keys, a negative or far too large weight, or a number in place of an object.
  for (const char* text :
       {"", "null", "[1]", "{", R"({"cn": {}})",
        R"({"cn": {"key": ["A_GDT"], "value": [1]}, "other": {"key": ["A_None"], "value": [1]}})",
        R"({"cn": {"key": ["A_GDT"], "value": []}, "other": {}, "oneAdPlayMaxCount": 7})",
        R"({"cn": {"key": ["A_GDT"], "value": [-1]}, "other": {}})",
        R"({"cn": {"key": ["A_GDT"], "value": [2000000000]}, "other": {}})",
        R"({"cn": {"key": ["A_GDT"], "value": [1]}, "other": {}, "InterstitialAd": 3})"}) {
    SCOPED_TRACE(text);
    // A valid mix goes in first, so the checks prove that a bad one clears the old lists and does
    // not just leave them alone. The limit also goes from 1 back to 2, even where the bad text
    // itself says 7.
    AdRandomCtr::InitRandomConfig(kMix);
    AdRandomCtr::InitRandomConfig(text);
    const AdRandomCtr& mix = AdRandomCtr::Current();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(mix.cn.empty() && mix.other.empty() && mix.otherInterstitialAd.empty());
    EXPECT_EQ(mix.oneAdPlayMaxCount, 2);
  }
}

TEST_F(AdMixTest, TheFrontStartsWithoutTheResource) {
  settings.resourceDir = settings.dataDir;
  RestartPhone();
  AdManager::Create();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("adsdkconfig")));
  EXPECT_TRUE(AdManager::Instance()->IsInit);
  EXPECT_THAT(AdRandomCtr::Current().other, IsEmpty());
}

TEST_F(AdMixTest, OnlyASuccessfulReplyReplacesTheMix) {
  settings.offline = false;
  RestartPhone();
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& reply) {
    // Both paths send the same valid body, so the status alone decides whether it is used.
    reply.status = request.path == "/mix" ? 200 : 500;
    reply.body = kMix;
  });
  const auto fetch = [&](const std::string& path) {
    AdRandomCtr::InitRandomConfigUrl(server.Url(path));
    // The request is over once its HttpClient node has left the scene.
    EXPECT_TRUE(RunUntil([] { return !Scene::Find("HttpClient"); }));
    return AdRandomCtr::Current().other;
  };
  // The failing path has to come first, since a successful fetch would leave two entries behind.
  EXPECT_THAT(fetch("/broken"), IsEmpty());
  TakeErrors();
  EXPECT_THAT(fetch("/mix"), SizeIs(2));
}

TEST_F(AdMixTest, DrawsFollowTheWeights) {
  AdRandomCtr::InitRandomConfig(kMix);
  const WeightedNetworks& list = AdRandomCtr::Current().other;
  for (const auto draw : {AdRandomCtr::GetItemRandom3, AdRandomCtr::GetRandomItem2}) {
    int heavy = 0;
    for (int i = 0; i < 1000; ++i, Step()) heavy += draw(list).adtype == A_VIVO;
    // The expected count is 1000 * 9/12 = 750. The standard deviation is about 14, so a margin of
    // 90 makes a chance failure very unlikely.
    EXPECT_NEAR(heavy, 750, 90);
    // A lone entry whose numbers are all zero must still be drawn.
    EXPECT_EQ(draw({{{0}, 0, "A_GDT", A_GDT}}).adtype, A_GDT);
  }
  EXPECT_THAT(AdRandomCtr::GetRandomList(list, 1), SizeIs(1));
  // A count of 0 means no limit and returns the whole list.
  EXPECT_THAT(AdRandomCtr::GetRandomList(list, 0), SizeIs(2));
}

TEST_F(AdMixTest, ANetworkDrawnTooOftenInARowSitsOneOut) {
  AdRandomCtr::InitRandomConfig(kMix);
  Register(ads, A_Admob);  // Not in the mix, as A_VIVO is not registered.
  Register(ads, A_GDT);
  for (int i = 0; i < 4; ++i) ads.ShowRewardAd(A_Config);
  // A_GDT is the only network both registered and in the mix, so the result does not depend on
  // chance. After two videos in a row it has passed the limit of 1 and A_Admob steps in. That ends
  // the run, so the fourth video is A_GDT again with a count of 1.
  EXPECT_EQ(Shown(), "A_GDT:video A_GDT:video A_Admob:video A_GDT:video");
  EXPECT_EQ(ads.lookCount.count, 1);
}

TEST_F(AdMixTest, EachKindAndLanguageHasItsOwnMix) {
  for (const ADTYPE key : {A_Admob, A_TTAd, A_OPPO, A_GDT}) Register(ads, key);
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::English, "A_GDT:video A_OPPO:interstitial"},
      // With an empty list, interstitials fall back on the fixed order.
      {SystemLanguage::ChineseSimplified, "A_TTAd:video A_TTAd:interstitial"}};
  for (const auto& [language, expected] : cases) {
    RestartIn(language);
    AdRandomCtr::InitRandomConfig(kMix);
    ads.ShowRewardAd(A_Config);
    ads.ShowInterstitialAd(A_Config);
    EXPECT_EQ(Shown(), expected);
  }
}

}  // namespace
