/*
 * Empties, deletes and copies folders by walking through their entries. DeleteDirectory and
 * DeleteDirAllFiles first check that the folder exists and then rely on DeleteAllFile, which calls
 * itself for sub-folders. The copying functions share CopyOver, which reads a file whole and then
 * replaces the target. Errors travel as exceptions derived from std::system_error, and CopyDir
 * alone catches them.
 */
#include <filesystem>

#include "core/files/FileUtil.h"
#include "engine/base/Debug.h"
#include "engine/storage/Files.h"

namespace Wendrel::Core::FileUtil {
namespace {

namespace fs = std::filesystem;

// Compares only the last two names of the path, so "x/Android/res" is spared and
// "x/Android/lib/res" is not.
bool IsSpared(const fs::path& subFolder) {
  return subFolder.filename() == "res" && subFolder.parent_path().filename() == "Android";
}

// Not fs::copy_file, which would truncate the old file in place.
void CopyOver(const fs::path& source, const fs::path& destination) {
  const auto contents = Files::Read(source);
  // errno must be read straight after the failed Files::Read, before another call can change it.
  if (!contents) throw std::system_error(errno, std::generic_category(), source);
  Files::ReplaceQuickly(destination, *contents);
}

void CopyEntries(const fs::path& source, const fs::path& destination, bool withSubFolders) {
  fs::create_directories(destination);
  for (const auto& entry : fs::directory_iterator(source)) {
    const fs::path copy = destination / entry.path().filename();
    // Both tests follow links, so a link to a file is copied as a file with the contents of its
    // target. What is neither file nor folder is left out.
    if (entry.is_regular_file()) CopyOver(entry, copy);
    if (entry.is_directory() && withSubFolders) CopyEntries(entry, copy, true);
  }
}

}  // namespace

void DeleteDirectory(const std::string& folder, bool isDeleteRoot) {
  if (!fs::is_directory(folder)) return;
  if (isDeleteRoot) {
    // This takes the whole tree, and IsSpared has no say in it. Only the other branch asks it.
    fs::remove_all(folder);
  } else {
    DeleteAllFile(folder, true);
  }
}

void DeleteDirAllFiles(const std::string& folder, bool isDeleteChildDirectory) {
  if (fs::is_directory(folder)) DeleteAllFile(folder, isDeleteChildDirectory);
}

// Without `deleteDir` the sub-folders stay with all they contain. A missing `folder` throws here,
// so the callers above test for it first.
void DeleteAllFile(const std::string& folder, bool deleteDir) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A link goes like a file: what it points to is not ours to delete.
    if (entry.is_symlink() || !entry.is_directory()) {
      fs::remove(entry);
    } else if (deleteDir && !IsSpared(entry)) {
      DeleteAllFile(entry.path(), true);
      fs::remove(entry);
    }
  }
}

void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolder) {
  if (fs::is_directory(source)) CopyEntries(source, destination, copyChildFolder);
}

void CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
  if (destination.empty()) return;
  // A bare name such as "a.txt" has an empty parent path. Made absolute, its parent is the working
  // directory.
  fs::create_directories(fs::absolute(destination).parent_path());
  if (!fs::is_regular_file(source)) return;
  if (!overwrite && fs::exists(destination)) {
    throw std::system_error(EEXIST, std::generic_category(), destination);
  }
  CopyOver(source, destination);
}

void CopyDir(const std::string& source, const std::string& destination) {
  try {
    CopyEntries(source, destination, true);
  } catch (const std::system_error&) {
    Debug::Info("无法复制!");
  }
}

}  // namespace Wendrel::Core::FileUtil
