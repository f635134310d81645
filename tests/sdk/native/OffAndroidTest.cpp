/*
 * Runs the SDK on Linux and iOS, where there is no Java to call. The bridge must answer with fixed
 * values, dialogs and consent requests must do nothing, and start-up must still complete. Every
 * test runs once for each platform in the list below.
 */
#include <filesystem>

#include "sdk/WSDK.h"
#include "sdk/consent/GoogleGDPR.h"
#include "sdk/identity/Identity.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "sdk/native/NativeLoadingDialog.h"
#include "sdk/native/NativeTools.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

using namespace W_SDK;

// No device is installed, so any call into Java would throw.
class OffAndroidTest : public EngineTest, public testing::WithParamInterface<RuntimePlatform> {
 protected:
  OffAndroidTest() {
    // Set in the constructor, so the platform is already in place when SetUp and the test body
    // run.
    settings.platform = GetParam();
    UseGameResources();
  }
};
INSTANTIATE_TEST_SUITE_P(, OffAndroidTest,
                         testing::Values(RuntimePlatform::LinuxPlayer,
                                         RuntimePlatform::IPhonePlayer));

TEST_P(OffAndroidTest, TheBridgeGivesFixedAnswersAndCallsNothing) {
  AndroidJavaClassMgr& bridge = *AndroidJavaClassMgr::Instance();
  EXPECT_FALSE(bridge.GetCurApplication());
  // Joining the three strings checks in one line that each is empty.
  EXPECT_EQ(bridge.GetPackageName() + bridge.GetInternalPath() + Tools::GetIdfa(), "");
  EXPECT_EQ(Tools::GetDiskFreeSpace(), 100);
  EXPECT_TRUE(Tools::IsNotificationOpen());
  EXPECT_FALSE(Tools::isAppInstalled("org.example.other"));

  NativeLoadingDialog::ShowLoading("title", "message");
  NativeLoadingDialog::HideLoading();
  Tools::ShowNativeAlert("title", "message", "OK", "");
  GoogleGDPR::Instance()->RequestGDPR([] { ADD_FAILURE() << "nobody was asked"; });
  // A few frames give a delayed consent callback the chance to run and fail the test.
  Step(5);
}

TEST_P(OffAndroidTest, TheStartUpCompletesWithoutAVersion) {
  WSDK::Instance()->Init();
  RunFor(1);
  EXPECT_TRUE(WSDK::Instance()->IsSdkInit);
  EXPECT_EQ(Tools::GetAppVersion() + Tools::GetAppVersionCode(), "");
}

TEST_P(OffAndroidTest, TheDeviceIdStaysInTheDataFolder) {
  const WarningCount warnings("");  // A write that was refused would give one.
  const std::string id = Tools::GetDeviceID();
  EXPECT_EQ(Tools::GetDeviceID(), id);
  // The internal path is empty here, so simply joining it with "/device" would point at the root
  // of the file system.
  EXPECT_FALSE(std::filesystem::exists("/device"));
  EXPECT_EQ(warnings, 0);
}
