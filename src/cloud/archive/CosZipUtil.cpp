#include "cloud/archive/CosZipUtil.h"

#include <filesystem>

#include "cloud/CosConst.h"
#include "cloud/CosMgr.h"
#include "cloud/archive/RestoreSave.h"
#include "cloud/report/CosAnalytics.h"
#include "core/files/FileUtil.h"
#include "core/log/Log.h"
#include "core/zip/ZipHelper.h"
#include "engine/storage/PlayerPrefs.h"

namespace CosZipUtil {
namespace {

namespace fs = std::filesystem;
using namespace W_SDK;

// False, and a warning, when the step throws.
bool Attempt(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::w("CosZipUtil", error.what());
    return false;
  }
}

bool Discard(const std::string& path) {
  return Attempt([&] { fs::remove_all(path); });
}

void Report(const Callback& callback, bool success) {
  if (callback) callback(success);
}

void Stage(const std::string& source, const std::string& staging) {
  const std::string& dataFolder = Application::PersistentDataPath();
  PlayerPrefs::Flush();  // The archive is to hold what has not been saved yet, too.
  std::error_code ignored;
  if (!fs::equivalent(source, dataFolder, ignored)) FileUtil::CopyFolder(source, staging, true);
  FileUtil::CopyFolder(dataFolder, staging, false);
}

// Only a candidate that passes gets the name under which it would be uploaded.
void Examine(const std::string& candidate, const std::string& archive, const Callback& callback) {
  const auto decide = [=](bool isSound) {
    const bool isAccepted = isSound && Attempt([&] { fs::rename(candidate, archive); });
    if (!isAccepted) Discard(candidate);
    Report(callback, isAccepted);
  };
  std::error_code error;
  if (fs::file_size(candidate, error) > kMostArchiveBytes || error) return decide(false);
  TestZipFile(candidate, decide);
}

// Into an empty folder, so that nothing of an earlier unpacking is mixed in.
void UnZipAfresh(const std::string& zipPath, const std::string& folder,
                 ZipHelper::UnZipCallback callback) {
  if (!Discard(folder)) return callback(false, "The folder to unpack into cannot be emptied");
  ZipHelper::AsyncUnZip(zipPath, folder, std::move(callback));
}

}  // namespace

void ZipData(Callback onUnZipCallBack, bool isLog) {
  const auto& config = CosMgr::Instance()->ArgsConfig();
  if (!config) return;
  const std::string source =
      isLog ? Application::PersistentDataPath() + "/wendrel/CrashLog" : config->dataPath;
  const std::string archive = isLog ? CosConst::LogArchive() : CosConst::SaveArchive();
  const std::string staging = fs::path(archive).replace_filename("waitzipfolder");
  const std::string candidate = archive + ".untested";

  const auto onPacked = [=](bool success) {
    Logs(success ? "== 压缩成功" : "== 压缩失败");
    Discard(staging);
    if (!success) return Report(onUnZipCallBack, false);
    Examine(candidate, archive, onUnZipCallBack);
  };
  if (Discard(archive) && Discard(staging) && Attempt([&] { Stage(source, staging); })) {
    ZipHelper::AsyncZip(staging, candidate, onPacked);
  } else {
    onPacked(false);
  }
}

void TestZipFile(const std::string& zipPath, Callback callBack) {
  Logs("== 开始测试解压");
  const std::string folder = CosConst::path() + "/testzip";
  UnZipAfresh(zipPath, folder, [=](bool success, const std::string&) {
    if (success) Logs("==测试解压完成!:" + zipPath);
    Discard(folder);
    Report(callBack, success);
  });
}

void UnZipData(Callback onUnZipCallBack, bool moveData) {
  const std::string archive = CosConst::DownloadedArchive();
  const std::string folder = CosConst::downlocalDir() + "/temp";
  UnZipAfresh(archive, folder, [=](bool success, const std::string& message) {
    if (!success) {
      CosAnalytics::CosExc("UnZipData", message);
      return Report(onUnZipCallBack, false);
    }
    Logs("==解压完成!:" + archive);
    if (moveData) {
      success = Attempt([&] { RestoreSave(folder); });
      Discard(folder);
    }
    Report(onUnZipCallBack, success);
  });
}

void Logs(const std::string& message) { Log::i("==[CosZipUtil]:" + message); }

}  // namespace CosZipUtil
