/*
 * Reads, writes and deletes single files given by path, or by a name that is first turned into a
 * path. The writers all end in the WriteFileByPath that fills `error`, which turns a
 * std::system_error into a message, a report and false. The text readers end in ReadFileByPath,
 * which gives "" for a failure, so a caller who must tell an empty file from an unreadable one
 * needs ReadFileByPathToByte.
 */
#include "core/files/FileUtil.h"

#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"

namespace Wendrel::Core::FileUtil {
namespace {

namespace fs = std::filesystem;

std::string InDataFolder(const std::string& name) {
  return Application::PersistentDataPath() + "/" + name;
}

// The "./" also gives a bare name the slash that WriteFileByPath demands.
std::string InProject(const std::string& name) { return "./" + name; }

// The overload with an error code gives false where the other would throw. A folder is no file
// either.
bool IsFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

bool WriteFileByPath(const std::string& path, std::string_view text, std::string& error) {
  error.clear();
  try {
    if (path.find('/') == std::string::npos) {
      // Thrown to be caught below, so that it is reported like a failed write. "a.txt" fails here,
      // while "./a.txt" passes.
      throw std::system_error(EINVAL, std::generic_category(), path + " names no folder");
    }
    Files::ReplaceQuickly(path, text);
    return true;
  } catch (const std::system_error& failure) {
    error = failure.what();
    Files::ReportWriteFailure(failure);
    return false;
  }
}

bool WriteFileByPath(const std::string& path, std::string_view text) {
  std::string error;
  return WriteFileByPath(path, text, error);
}

bool WriteFile(const std::string& folder, const std::string& name, std::string_view text) {
  return WriteFileByPath(folder + name, text);
}

bool WriteFile(const std::string& name, std::string_view text) {
  return WriteFileByPath(InDataFolder(name), text);
}

bool WriteFileInProject(const std::string& name, std::string_view text) {
  return WriteFileByPath(InProject(name), text);
}

bool WriteFileToByte(const std::string& path, std::string_view bytes) {
  return WriteFileByPath(path, bytes);
}

std::string ReadFileByPath(const std::string& path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A missing file is a normal case and gives no warning, unlike one that is there but cannot be
  // read.
  if (!IsFile(path)) return "";
  const auto text = Files::Read(path);
  if (!text) {
    // errno still holds the reason from Files::Read, so no other call may come between the two.
    Debug::Warning("Cannot read {}: {}", path, std::generic_category().message(errno));
    return "";
  }
  // Drops the three bytes of a UTF-8 byte order mark, which would otherwise stand before the first
  // character. ReadFileByPathToByte keeps them.
  return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::string ReadFile(const std::string& name) { return ReadFileByPath(InDataFolder(name)); }

std::string ReadFileInProject(const std::string& name) { return ReadFileByPath(InProject(name)); }

std::optional<std::string> ReadFileByPathToByte(const std::string& path) {
  return Files::Read(path);
}

void DeleteFileByPath(const std::string& path) {
  std::error_code error;
  // For a missing file `error` stays clear, so deleting twice gives no warning.
  if (IsFile(path)) fs::remove(path, error);
  if (error) Debug::Warning("Cannot delete {}: {}", path, error.message());
}

void DeleteFile(const std::string& name) { DeleteFileByPath(InDataFolder(name)); }

bool StaysInside(std::string_view name) {
  if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
  // The added slashes let one search find ".." as a whole part anywhere: ".." becomes "/../" and
  // "a/.." becomes "/a/../", while "..a" becomes "/..a/" and is allowed.
  return fmt::format("/{}/", name).find("/../") == std::string::npos;
}

}  // namespace Wendrel::Core::FileUtil
