#include "sdk/identity/Identity.h"

#include <optional>

#include "core/crypto/Hashes.h"
#include "core/crypto/RandomString.h"
#include "core/files/FileUtil.h"
#include "engine/base/RunState.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/native/AndroidJavaClassMgr.h"

namespace W_SDK::Tools {
namespace {

constexpr char kIdPreference[] = "wendrel_device";
constexpr char kIdFile[] = "device";

struct Versions {
  std::optional<std::string> AppVersion;
  std::optional<std::string> AppVersionCode;
};

// Without an internal folder there is no second copy: it would land at the file system's root.
std::optional<std::string> InternalIdFile() {
  const std::string folder = AndroidJavaClassMgr::Instance()->GetInternalPath();
  if (folder.empty()) return std::nullopt;
  return folder + "/" + kIdFile;
}

std::string ReadIdFiles() {
  const std::string id = FileUtil::ReadFile(kIdFile);
  const auto internal = InternalIdFile();
  return id.empty() && internal ? FileUtil::ReadFileByPath(*internal) : id;
}

void WriteIdFiles(const std::string& id) {
  FileUtil::WriteFile(kIdFile, id);
  if (const auto internal = InternalIdFile()) FileUtil::WriteFileByPath(*internal, id);
}

}  // namespace

std::string GetAppVersion() {
  std::optional<std::string>& version = RunState<Versions>().AppVersion;
  if (!version) version = AndroidJavaClassMgr::Instance()->GetAppVer();
  return *version;
}

std::string GetAppVersionCode() {
  std::optional<std::string>& code = RunState<Versions>().AppVersionCode;
  if (!code) code = AndroidJavaClassMgr::Instance()->GetAppVersionCode();
  return *code;
}

std::string GetDeviceID() {
  std::string id = PlayerPrefs::GetString(kIdPreference);
  const std::string filed = ReadIdFiles();
  if (id.empty() || (!filed.empty() && filed != id)) {
    id = md5(RandomString(24, true));
    PlayerPrefs::SetString(kIdPreference, id);
  }
  if (filed != id) WriteIdFiles(id);
  return id;
}

std::string GetTkID() { return md5(GetDeviceID()); }

}  // namespace W_SDK::Tools
