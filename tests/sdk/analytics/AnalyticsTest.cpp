#include "device/Device.h"
#include "device/analytics/LoggedAnalytics.h"
#include "engine/base/Services.h"
#include "sdk/analytics/AnalyticsGA.h"
#include "sdk/analytics/AnalyzeInit.h"
#include "sdk/analytics/FirebaseMgr.h"
#include "tests/support/EngineTest.h"

using namespace W_SDK;
using namespace testing;

class AnalyticsTest : public EngineTest {
 protected:
  void Start() {
    Restart();
    // Cleared after the restart and before the services come up, so that `events` holds lines of
    // the new run only.
    events.clear();
    device::Install();
    AnalyzeInit::Init();
  }

  std::vector<std::string> events;
  // Declared after `events`, so it is destroyed first and cannot write to a vector that is gone.
  Debug::Listener listener{[this](LogLevel, const std::string& line) {
    if (line.starts_with("[analytics")) events.push_back(line);
  }};
};

TEST_F(AnalyticsTest, TheRecordNearestToTheChannelNamesTheAppAndTheChannel) {
  const auto sent = [this] {
    Start();
    AnalyticsGA::OnEvent("ping");
    return events;
  };
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(Logged("未配置跳过加载"));

  // The files add up from step to step. The general record applies until the channel has one of
  // its own, and a channel named in the record ("beta") wins over the one in the setting ("Shop").
  WriteResource("AnalyzeAsset.json", R"({"TalkingDataAppId": "any"})");
  EXPECT_THAT(sent(), ElementsAre("[analytics any/C_GooglePlay] ping"));
  WriteResource("WSDK/WSDKSetting.json", R"({"channelName": "Shop"})");
  EXPECT_THAT(sent(), ElementsAre("[analytics any/Shop] ping"));
  WriteResource("WSDK/Android/Shop/AnalyzeAsset.json",
                R"({"TalkingDataAppId": "own", "TalkingDataChannel": "beta"})");
  EXPECT_THAT(sent(), ElementsAre("[analytics own/beta] ping"));
}

TEST_F(AnalyticsTest, AnEventArrivesOnceWithItsParameters) {
  WriteResource("AnalyzeAsset.json", R"({"TalkingDataAppId": "app"})");
  Start();
  // Starting twice must not send each event twice.
  AnalyzeInit::Init();
  AnalyticsGA::OnEvent("cos_exc", AnalyticsParameters{{"upload", "timed out"}});
  AnalyticsGA::OnEvent("bare", "value");
  AnalyticsGA::ChapterCompleted("");
  AnalyticsGA::ChapterCompleted("2");
  // Four calls give two lines: the event with a plain string value and the chapter without a name
  // leave none.
  EXPECT_THAT(events,
              ElementsAre(EndsWith("cos_exc upload=timed out"), EndsWith("Chapter2_Completed")));
}

TEST_F(AnalyticsTest, ALoginIsRecordedOnceTheDependenciesAreChecked) {
  Start();
  FirebaseMgr::Instance()->Init();
  // The check has not reported back yet, so the login must wait for a later frame.
  EXPECT_THAT(events, IsEmpty());
  Step(3);
  EXPECT_THAT(events, ElementsAre(EndsWith("] login")));
}

TEST_F(AnalyticsTest, AFailedCheckIsAnErrorAndCollectsNothing) {
  // Inherits the logging, so an event that slipped past the failed check would appear in `events`.
  struct Outdated : device::LoggedUsage {
    void CheckDependencies(std::function<void(const std::string&)> done) override { done("old"); }
  };
  Services::Provide<UsagePackage>(std::make_shared<Outdated>());
  FirebaseMgr::Instance()->Init();
  FirebaseMgr::Instance()->LogEvent("ping");
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("old")));
  EXPECT_THAT(events, IsEmpty());
}
