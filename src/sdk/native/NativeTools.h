#pragma once

#include <functional>
#include <string>

// The phone's services, as the game uses them. Main thread only.
namespace W_SDK::Tools {

// A button without a text is left out. A newer alert takes over the answer of an older one.
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, std::function<void()> btnOneCall = {},
                     std::function<void()> btnTwoCall = {});
void CopyToClipboard(const std::string& input);

bool IsNotificationOpen();
void OpenNotificationSetting();
void RequestPermissions(const std::string& permissions);
std::string GetPermisions();  // Asked once in a run.

// The advertising id: as the phone gives it now, and as the native side last reported it.
std::string GetIdfa();
std::string& IOSADFA();

int GetDiskFreeSpace();  // Megabytes.
bool isAppInstalled(const std::string& packageName);
int GameTotalTime();  // Seconds played, over all runs.
// "Android", "IOS", "OSX", "Windows" or "WebGL"; empty for any other platform.
std::string GetPlatformName();

void InitSelfCrash();  // Sets up the native crash handler.
void TestCrash();
void ExitGame();
void ReStart();

// These have no counterpart on Android.
inline std::string GetEngineBuildVersion() { return ""; }
inline void W_UnZip(const std::string& /*sPath*/, const std::string& /*sDestination*/) {}
inline void OpenRater() {}

}  // namespace W_SDK::Tools
