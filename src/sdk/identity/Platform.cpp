#include "sdk/identity/Platform.h"

#include "core/log/BuildSetting.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "sdk/identity/Channel.h"

namespace W_SDK::Platform {
namespace {

struct Edition {
  bool IsGorv_overseas = false;
  bool IsKvd = false;
  W_SDK::PlatformEnum _platformEnum = W_SDK::PlatformEnum::KVD;
};

}  // namespace

bool IsRuntimeAndroid() { return Application::Platform() == RuntimePlatform::Android; }

bool IsGooglePlay() { return Tools::GetChannelID() == ChannelID::C_GooglePlay; }

bool IsDebug() { return Tools::IsDev(); }

bool IsGorv_overseas() { return RunState<Edition>().IsGorv_overseas; }

void SetIsGorv_overseas(bool value) { RunState<Edition>().IsGorv_overseas = value; }

bool IsKvd() { return RunState<Edition>().IsKvd; }

void SetIsKvd(bool value) { RunState<Edition>().IsKvd = value; }

W_SDK::PlatformEnum PlatformEnum() { return RunState<Edition>()._platformEnum; }

void SetPlatformEnum(W_SDK::PlatformEnum edition) {
  constexpr const char* kNames[] = {"KVD", "IOS_cn", "IOS_GP", "Gorv_cn", "Other"};
  Debug::Info("==设置PlatformEnum:{0}", kNames[static_cast<int>(edition)]);
  RunState<Edition>()._platformEnum = edition;
}

}  // namespace W_SDK::Platform
