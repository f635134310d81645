#include "assets/requests/AssetRequest_WebGL.h"

#include "assets/Asset.h"
#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "core/crypto/Hashes.h"
#include "core/files/FileUtil.h"
#include "engine/host/Application.h"

namespace Wendrel::Asset {

void AssetRequest_WebGL::LoadAB() {
  LogProgress("AssetRequest_WebGL->开始加载AB->:" + abName);
  const auto local = LocalCopy();
  if (!local) return Download();
  LoadLocalAb(*local);
  Asset::OnShowResLoad().Invoke(isShowLoad);
}

bool AssetRequest_WebGL::ReLoad() {
  if (!DownloadRequest::ReLoad()) return false;
  Asset::OnShowResLoad().Invoke(isShowLoad);
  return true;
}

void AssetRequest_WebGL::SaveBundle(const std::string& bytes) {
  Core::FileUtil::WriteFileToByte(VersionPath(), bytes);
}

std::optional<std::string> AssetRequest_WebGL::LocalCopy() const {
  const AssetConfig& config = AssetConfig::Current();
  if (config.requestType == AssetRequestEnum::Webgl_weixin)
    return AssetUtility::GetAbPath(realName);
  if (config.cdnUrl_AppRemote.empty()) {
    return AssetUtility::StreamingAssetsPath() + "/WebGL/" + realName;
  }
  return Exists(VersionPath()) ? std::optional(VersionPath()) : std::nullopt;
}

// The file's name ends in its MD5, if it has one, so a new version gets a new path.
std::string AssetRequest_WebGL::VersionPath() const {
  return Application::PersistentDataPath() + "/webCache/" + W_SDK::Tools::md5(realName);
}

}  // namespace Wendrel::Asset
