/*
 * Works out where bundles lie, both those shipped with the game and those in the download cache,
 * and checks names before they are used in paths.
 */
#include "assets/AssetUtility.h"

#include "assets/AssetConfig.h"
#include "core/files/FileUtil.h"
#include "engine/base/Debug.h"
#include "engine/host/Application.h"

namespace Wendrel::Asset::AssetUtility {

double NowTime() { return Host::Current().UnixMilliseconds(); }

std::string GetPlatformName() {
  switch (Application::Platform()) {
    case RuntimePlatform::OSXPlayer:
      return "OSX";
    case RuntimePlatform::WindowsPlayer:
      return "Windows";
    case RuntimePlatform::IPhonePlayer:
      return "iOS";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::WebGLPlayer:
      return "WebGL";
    default:
      return "";
  }
}

std::string StreamingAssetsPath() {
  return Host::Current().settings.resourceDir + "/StreamingAssets";
}

// On Android, a bundle "ui" whose listed file is "ui_" plus its MD5 gives StreamingAssets/Android/
// plus that file name. Before AssetConfig::Parse there is no entry, and the name itself serves as
// the file.
std::string GetAbPath(const std::string& fileName) {
  const std::string folder = StreamingAssetsPath() + "/" + GetPlatformName();
  if (fileName.empty()) return folder;
  const ABConfig* config = AssetConfig::GetAbConfig(fileName);
  return folder + "/" + (config ? config->RealName : fileName);
}

bool CheckName(const std::string& name) {
  if (Core::FileUtil::StaysInside(name)) return true;
  Debug::Error("'{}' cannot be the name of a bundle", name);
  return false;
}

// Only joins the parts, so a name from outside has to pass CheckName first.
std::string CachePath(const std::string& abName) {
  return Application::PersistentDataPath() + "/abRes/" + abName;
}

}  // namespace Wendrel::Asset::AssetUtility
