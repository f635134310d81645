#pragma once

#include <string>
#include <string_view>

// The entry points of an iOS build. This build has no iOS side, so they are empty.
namespace W_SDK::DeviceInfo_IOS {

inline void showLoading(std::string_view /*title*/, std::string_view /*msg*/) {}
inline void hideLoading() {}
inline void ShowPrivacy(std::string_view /*sTitle*/, std::string_view /*sContent*/,
                        std::string_view /*sProtocol*/, std::string_view /*sBtnText*/) {}
inline void ShowPrivacyWeb(std::string_view /*sUrl*/) {}
inline void OpenNotification() {}
inline void W_ShowAlert(std::string_view /*sTitle*/, std::string_view /*sMsg*/,
                        std::string_view /*sOneBtn*/, std::string_view /*sTwoBtn*/) {}
inline void W_UnZip(std::string_view /*sPath*/, std::string_view /*sDestination*/) {}
inline void W_CopyTextToClipboard(std::string_view /*str*/) {}
inline bool IsMessageNotificationServiceOpen() { return true; }
inline std::string GetBundleVersion_IOS() { return ""; }
inline std::string GetAppInfo() { return ""; }
inline std::string W_GetIdfa() { return "NoAdvertisingId000000"; }
inline bool IsDev() { return true; }
inline void TestCrash() {}
inline void ExitGame() {}
inline void OpenRater() {}

}  // namespace W_SDK::DeviceInfo_IOS
