#include "assets/requests/AssetRequest_AppRemote.h"

#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "core/files/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"

namespace Wendrel::Asset {

void AssetRequest_AppRemote::LoadAB() {
  const bool changed =
      !md5.empty() && md5 != PlayerPrefs::GetString(AssetUtility::CacheMd5Key(abName));
  const std::string cached = AssetUtility::CachePath(abName);
  const std::string shipped = AssetUtility::GetAbPath(abName);
  if (!changed && Exists(cached)) {
    LogProgress("AssetRequest_AppRemote->开始加载缓存AB:" + abName);
    LoadLocalAb(cached);
  } else if (!changed && Exists(shipped)) {
    LogProgress("AssetRequest_AppRemote->开始加载内部AB:" + realName);
    LoadLocalAb(shipped);
  } else {
    LogProgress("AssetRequest_AppRemote->开始加载远端AB:" + realName);
    Download();
  }
}

void AssetRequest_AppRemote::SaveBundle(const std::string& bytes) {
  const std::string filePath = AssetUtility::CachePath(abName);
  if (!Core::FileUtil::WriteFileToByte(filePath, bytes)) return;
  Debug::Info("资源保存成功!{}", filePath);
  PlayerPrefs::SetString(AssetUtility::CacheMd5Key(abName), md5);
}

}  // namespace Wendrel::Asset
