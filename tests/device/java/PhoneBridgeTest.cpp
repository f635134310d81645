/*
 * Calls the Java side of the phone through the game's own wrappers and checks the answers, the
 * effects on the host and the calls that must be refused. Requests that need a confirmation are
 * completed by tapping the dialog they show.
 */
#include "config/Config.h"
#include "core/schedule/Loom.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "sdk/WSDK.h"
#include "sdk/consent/GoogleGDPR.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "sdk/native/AndroidNativeVolumeService.h"
#include "sdk/native/NativeTools.h"
#include "tests/support/PhoneTest.h"
#include "ui/localization/Localization.h"

using namespace W_SDK;
using namespace testing;

using PhoneBridgeTest = PhoneTest;

// A method that is missing, or takes or gives another type, throws.
TEST_F(PhoneBridgeTest, AnswersEveryQuestionOfTheGame) {
  AndroidJavaClassMgr& bridge = *AndroidJavaClassMgr::Instance();
  EXPECT_TRUE(bridge.GetCurApplication());
  EXPECT_EQ(bridge.GetPackageName(), Config::package_name);
  EXPECT_EQ(bridge.GetPackageName2(), Config::package_name);
  EXPECT_THAT(bridge.GetAppVer(), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_THAT(bridge.GetAppVersionCode(), MatchesRegex("[1-9][0-9]*"));
  // The slash demands a path below the data folder; a sibling whose name merely begins the same
  // would not match.
  EXPECT_THAT(bridge.GetInternalPath(), StartsWith(settings.dataDir + "/"));
  EXPECT_EQ(bridge.GetIMEI(), "");
  EXPECT_THAT(Tools::GetIdfa(), MatchesRegex("[-0]{36}"));
  EXPECT_EQ(Tools::GetPermisions(), "");
  EXPECT_GT(Tools::GetDiskFreeSpace(), 0);
  EXPECT_FALSE(Tools::IsNotificationOpen());
  EXPECT_TRUE(Tools::isAppInstalled(Config::package_name));
  EXPECT_FALSE(Tools::isAppInstalled("org.example.other"));
}

TEST_F(PhoneBridgeTest, CarriesOutEveryRequest) {
  Tools::CopyToClipboard("copied");
  EXPECT_EQ(host->Clipboard(), "copied");
  WSDK::Instance()->ShowWeb("https://a.example/");
  EXPECT_THAT(host->openedUrls, ElementsAre("https://a.example/"));
  Tools::RequestPermissions("CAMERA");
  EXPECT_TRUE(Logged("CAMERA"));
  Tools::TestCrash();
  // The crash request leaves one logged error and the process goes on.
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  Tools::OpenNotificationSetting();
  TapLabel(Localization::Get("device_ok"));
  Tools::ReStart();
  // A restart waits for its dialog; only the tap below turns it into a quit request.
  EXPECT_FALSE(Application::QuitRequest());
  TapLabel(Localization::Get("device_ok"));
  EXPECT_EQ(Application::QuitRequest(), 0);
  // Clears the restart's request, so that the next check can only see the one made by ExitGame,
  // which asks nothing.
  Application::CancelQuit();
  Tools::ExitGame();
  EXPECT_EQ(Application::QuitRequest(), 0);
}

TEST_F(PhoneBridgeTest, RefusesCallsThatJavaWould) {
  const JavaRef utils = JavaBridge::Current().NewObject(AndroidJavaClassMgr::kAppUtilsClass);
  EXPECT_THROW(JavaBridge::Current().FindClass("org.example.Missing"), std::runtime_error);
  EXPECT_THROW(utils->Call("missing"), std::runtime_error);
  // ShowWeb exists but takes a string: no argument is refused, and so is a number.
  EXPECT_THROW(utils->Call("ShowWeb"), std::runtime_error);
  EXPECT_THROW(utils->Call("ShowWeb", 7), std::runtime_error);
}

TEST_F(PhoneBridgeTest, TheMusicStreamIsTheMasterVolumeInFifteenSteps) {
  using namespace AndroidNativeVolumeService;
  // Half of fifteen steps is 7.5 and rounds down to 7; values outside 0 to 1 are clamped to the
  // ends.
  for (const auto& [asked, step] : {std::pair{0.5f, 7}, {100.f, 15}, {-1.f, 0}}) {
    SetSystemVolume(asked);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), step / 15.f);
  }
  // Each whole step must read back as itself, so rounding down may not lose a step to a float that
  // falls just below it.
  for (int step = 0; step <= 15; ++step) {
    Audio::SetMasterVolume(step / 15.f);
    EXPECT_FLOAT_EQ(GetSystemVolume(), step / 15.f);
  }
  Audio::SetMasterVolume(0.5f);
  // 0.5 lies between two steps, and the reading must not be louder than the real volume.
  EXPECT_LE(GetSystemVolume(), 0.5f);
}

TEST_F(PhoneBridgeTest, ConsentIsAnsweredSoonAndWithoutAQuestion) {
  Loom::Initialize();
  Time::SetScale(0);
  int answers = 0;
  GoogleGDPR::Instance()->RequestGDPR([&] { ++answers; });
  // The answer must come in a later frame, never from inside the request.
  EXPECT_EQ(answers, 0);
  Step(5);
  EXPECT_EQ(answers, 1);
  // No canvas means that no question was put on the screen.
  EXPECT_FALSE(Scene::FindComponent<Canvas>());
}
