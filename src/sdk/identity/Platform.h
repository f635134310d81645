#pragma once

namespace W_SDK {

// The publisher's editions.
enum class PlatformEnum { KVD = 0, IOS_cn = 1, IOS_GP = 2, Gorv_cn = 3, Other = 4 };

// What this build is made for and with.
namespace Platform {

constexpr bool IsAndroid() { return true; }
constexpr bool IsiOS() { return false; }
constexpr bool IsEditor() { return false; }
constexpr bool IsWebGL() { return false; }
// Whether it also runs there.
bool IsRuntimeAndroid();
bool IsGooglePlay();
// Whether this is a developer build.
bool IsDebug();

// Optional services of other editions.
constexpr bool IsKVDQuick() { return false; }
constexpr bool IsBugly() { return false; }
constexpr bool IsTalkingData() { return false; }
constexpr bool IsUmeng() { return false; }
constexpr bool IsBeacon() { return false; }
constexpr bool IsGorv() { return false; }

bool IsGorv_overseas();
void SetIsGorv_overseas(bool value);
bool IsKvd();
void SetIsKvd(bool value);
W_SDK::PlatformEnum PlatformEnum();
void SetPlatformEnum(W_SDK::PlatformEnum edition);

}  // namespace Platform
}  // namespace W_SDK
