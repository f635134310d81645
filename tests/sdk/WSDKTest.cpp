/*
 * Puts the SDK's front object through a start on a simulated phone and checks what the player and
 * the native side would notice. Time passes only through RunFor and RunUntil, so delays such as
 * the one before the network alert are tested on both sides of their limit. What a run leaves
 * behind is read from the log, the scene tree, the labels on screen and the callbacks.
 * RestartPhone stands between two runs: what must survive it is read afterwards, and settings are
 * changed before it.
 */
#include <algorithm>

#include "core/events/EventCenter.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/StartHook.h"
#include "sdk/WSDK.h"
#include "sdk/bridge/NativeMessage.h"
#include "sdk/consent/GoogleGDPR.h"
#include "sdk/native/NativeTools.h"
#include "tests/support/Damage.h"
#include "tests/support/PhoneTest.h"

using namespace W_SDK;
using testing::ElementsAre;

class WSDKTest : public PhoneTest {
 protected:
  void StartServices() {
    StartHook::Run(StartHook::When::AfterSceneLoad);
    WSDK::Instance()->Init();
  }
};

TEST_F(WSDKTest, ANormalStartAsksNothingAndHappensOnce) {
  const WarningCount versionLines("===版本:");
  StartServices();
  // The second Init must add nothing, which the single version line counted below confirms.
  WSDK::Instance()->Init();
  // The crash reporter starts late: its line is still absent after 0.4 seconds and must be there
  // 20 seconds later.
  RunFor(0.4f);
  EXPECT_FALSE(Logged("[device] crashes"));
  RunFor(20);
  EXPECT_TRUE(Logged("[device] crashes"));
  EXPECT_EQ(versionLines, 1);
  EXPECT_TRUE(Application::RunSettings().neverSleep);
  EXPECT_TRUE(Scene::Find("W_SDK/TimeMgr"));
  EXPECT_FALSE(Scene::FindComponent<Canvas>());
}

TEST_F(WSDKTest, ThereIsOneRootWhicheverServiceComesFirst) {
  for (const bool frontFirst : {true, false}) {
    RestartPhone();
    if (frontFirst) WSDK::Instance();
    const GoogleGDPR* child = GoogleGDPR::Instance();
    EXPECT_EQ(child->node()->Parent(), WSDK::Instance()->node());
    StartServices();
    // Whether the front or a child service is asked for first, both must end up under the same
    // root. A service that made a root of its own would raise this count to 2.
    EXPECT_EQ(std::ranges::count(Scene::Roots(), "W_SDK", &Node::name), 1);
  }
}

TEST_F(WSDKTest, PlayTimeIsCreditedAheadStopsWithTheGameAndIsKept) {
  WSDK::Instance();
  RunFor(12);
  // Twelve seconds of play already count as 15, because time is credited before it has been
  // played. The next 12 seconds pass at scale 0 and add nothing, and the total is read again only
  // after a restart, so it has to come from storage.
  EXPECT_EQ(Tools::GameTotalTime(), 15);
  Time::SetScale(0);
  RunFor(12);
  RestartPhone();
  EXPECT_EQ(Tools::GameTotalTime(), 15);
}

TEST_F(WSDKTest, TheNetworkAlertComesOnceAndItsButtonQuits) {
  const std::pair<SystemLanguage, const char*> buttons[] = {
      {SystemLanguage::Korean, "Exit"},
      {SystemLanguage::ChineseTraditional, "退出游戏"},
      {SystemLanguage::Japanese, "クローズ"}};
  for (const auto& [language, button] : buttons) {
    settings.language = language;
    RestartPhone();
    WSDK::Instance()->StartNetWorkCheck = true;
    RunFor(2.9f);
    EXPECT_FALSE(Label(button));
    RunFor(7);
    // The alert appears between 2.9 and 9.9 seconds after the check is switched on. A second alert
    // stacked under the first would still show this button after the tap.
    TapLabel(button);
    EXPECT_TRUE(Application::QuitRequest());
    EXPECT_FALSE(Label(button));
  }
}

TEST_F(WSDKTest, ThereIsNoNetworkAlertWhileOnline) {
  settings.offline = false;
  RestartPhone();
  WSDK::Instance()->StartNetWorkCheck = true;
  RunFor(7);
  EXPECT_FALSE(Label("Exit"));
}

TEST_F(WSDKTest, NativeMessagesReachTheirCallbacks) {
  WSDK* front = WSDK::Instance();
  // No callback has been set yet, so these two messages must pass without effect.
  SendNativeMessage("W_SDK", "AlertCallBack", "1");
  SendNativeMessage("W_SDK", "UnZipCallBack", "1");

  std::string announced;
  EventCenter::AddEvent(front, EventCenterName::IDFA,
                        [&](const std::any& id) { announced = std::any_cast<std::string>(id); });
  SendNativeMessage("W_SDK", "IdafCallBack", "ab-12");
  EXPECT_EQ(announced, "ab-12");
  EXPECT_EQ(Tools::IOSADFA(), "ab-12");

  std::vector<bool> results;
  front->UnZip(settings.dataDir + "/none.zip", settings.dataDir,
               [&](bool success, const std::string&) { results.push_back(success); });
  // Only the text "1" means success. The callback stays in place after each message, so one UnZip
  // call hears all four.
  for (const char* text : {"1", "0", "", "true"}) SendNativeMessage("W_SDK", "UnZipCallBack", text);
  EXPECT_THAT(results, ElementsAre(true, false, false, false));
  // The fifth result comes from the unzip itself, which fails because the archive does not exist.
  ASSERT_TRUE(RunUntil([&] { return results.size() == 5; }));
  TakeErrors();

  const WarningCount lost("receives the message");
  // An unknown method on a known object and an unknown object each cost one warning and nothing
  // more.
  SendNativeMessage("W_SDK", "Unknown", "");
  SendNativeMessage("Nobody", "AlertCallBack", "1");
  EXPECT_EQ(lost, 2);
}
