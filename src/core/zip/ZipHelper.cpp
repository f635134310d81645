#include "core/zip/ZipHelper.h"

#include <filesystem>
#include <optional>

#include "core/log/Log.h"
#include "core/schedule/Loom.h"
#include "core/zip/UnpackZip.h"
#include "core/zip/ZipFile.h"
#include "engine/storage/Files.h"

namespace W_SDK::ZipHelper {
namespace {

namespace fs = std::filesystem;

constexpr char kTag[] = "ZipHelper";

// The message of the failure, if there is one.
std::optional<std::string> Unpack(const std::string& zipPath, const std::string& targetDir,
                                  const std::string& filter) {
  try {
    UnpackZip(zipPath, targetDir, filter);
    return std::nullopt;
  } catch (const std::exception& error) {
    Log::e(fmt::format("==解压错误:{}", error.what()));
    return error.what();
  }
}

// Each file is read whole, since the game goes on replacing files while they are packed.
std::vector<ZipItem> ReadFolder(const fs::path& folder, const fs::path& archive) {
  std::vector<ZipItem> items;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || name.find(".DS_Store") != std::string::npos) continue;
    if (fs::equivalent(entry, archive, ignored)) continue;
    if (auto data = Files::Read(entry.path())) {
      items.push_back({name, std::move(*data)});
    } else if (errno != ENOENT) {
      throw std::system_error(errno, std::generic_category(), entry.path());
    }
  }
  return items;
}

bool Pack(std::string dirPath, std::string zipFilePath) {
  try {
    if (dirPath.empty()) throw std::invalid_argument("==要压缩的文件夹不能为空！");
    if (!fs::is_directory(dirPath)) throw std::invalid_argument("==要压缩的文件夹不存在！");
    if (zipFilePath.empty())
      zipFilePath = dirPath.substr(0, dirPath.find_last_not_of('/') + 1) + ".zip";
    WriteZip(zipFilePath, ReadFolder(dirPath, zipFilePath));
    return true;
  } catch (const std::exception& error) {
    Log::w(kTag, error.what());
    return false;
  }
}

}  // namespace

void UnZip(const std::string& zipPath, const std::string& targetDir,
           const UnZipCallback& callBack) {
  Log::w(kTag, "==开始主线程解压!");
  const auto failure = Unpack(zipPath, targetDir, "");
  if (callBack) callBack(!failure, failure.value_or(""));
}

void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallback callBack,
                const std::string& filterFileName) {
  Loom::RunAsync([=] {
    Log::w(kTag, "==开始异步解压!");
    const auto failure = Unpack(zipPath, targetDir, filterFileName);
    if (callBack) Loom::QueueOnMainThread([=] { callBack(!failure, failure.value_or("")); });
  });
}

void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, ZipCallback callBack) {
  Loom::RunAsync([=] {
    Log::w(kTag, "==开始异步压缩!");
    const bool success = Pack(dirPath, zipFilePath);
    if (callBack) Loom::QueueOnMainThread([=] { callBack(success); });
  });
}

}  // namespace W_SDK::ZipHelper
