#include "assets/requests/AssetRequest_Builtin.h"

#include <filesystem>

#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "core/log/BuildSetting.h"
#include "engine/base/RunState.h"
#include "engine/host/Host.h"

namespace Wendrel::Asset {
namespace {

constexpr char kPackName[] = "pack";

struct Delivery {
  std::optional<std::string> playAssetPackRequest;  // The pack's folder, once it is retrieved.
};

void RetrievePack() {
  const std::string folder = Host::Current().settings.resourceDir + "/AssetPacks/" + kPackName;
  std::error_code error;
  const std::filesystem::directory_iterator opened(folder, error);
  if (error) {
    return Debug::Error("==Couldn't load google bundle {0} : {1}", kPackName, error.message());
  }
  Debug::Warning("====Pack 资源加载成功");
  RunState<Delivery>().playAssetPackRequest = folder;
}

}  // namespace

Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
  if (isGoogleAppBundle()) RetrievePack();
  co_await NextFrame();
}

bool AssetRequest_Builtin::isGoogleAppBundle() { return Core::BuildSetting::IsAppBundle(); }

void AssetRequest_Builtin::LoadAB() {
  LogProgress("AssetRequest_Builtin->开始加载AB:" + realName);
  if (!isGoogleAppBundle()) return LoadLocalAb(AssetUtility::GetAbPath(realName));
  if (const auto& pack = RunState<Delivery>().playAssetPackRequest) {
    return LoadLocalAb(*pack + "/" + realName);
  }
  abRequest = BundleLoad();
  StartCor();
}

}  // namespace Wendrel::Asset
