/*
 * Prepares the folders and archives that the cloud tests work with. ReachOnly builds a resource
 * folder that leads to a test server, and ReadTree and WriteArchive turn folders into maps and
 * maps into archives, so that tests can compare and state contents as plain values.
 */
#include "tests/cloud/CloudTest.h"

#include <filesystem>

#include "core/zip/ZipFile.h"
#include "device/storage/ReplaceAll.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

void ReachOnly(const std::string& serverUrl, const std::string& folder, HostSettings& settings,
               int storageTimeoutSeconds) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(BuildPath("resources"))) {
    const fs::path name = entry.path().filename();
    // Developer is left out because files are written below it; through a link they would change
    // the build's own resources.
    if (name != "Developer") fs::create_symlink(entry, folder / name);
  }
  std::string cloud = Files::Read(BuildPath("resources/Developer/CloudSave.json")).value();
  cloud = device::ReplaceAll(cloud, "http://127.0.0.1:4580", serverUrl);
  // Applies to each key that ends in Seconds and holds 60: with 2 it reads `Seconds": 2`.
  cloud = device::ReplaceAll(cloud, "Seconds\": 60",
                             fmt::format("Seconds\": {}", storageTimeoutSeconds));
  Files::ReplaceQuickly(folder + "/Developer/CloudSave.json", cloud);
  Files::ReplaceQuickly(folder + "/Developer/WSDK/TimeSources.json", "{}");
  settings.resourceDir = folder;
  settings.developer = true;  // Only so that those two stand in; the build settings do not.
  settings.offline = false;
}

FileTree ReadTree(const std::string& folder) {
  FileTree files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    // Skips cos_temp only directly below `folder`. Empty folders leave no trace in the result.
    if (entry.is_directory() || name.starts_with("cos_temp/")) continue;
    files[name] = Files::Read(entry.path()).value();
  }
  return files;
}

void WriteArchive(const std::string& path, const FileTree& files) {
  std::vector<W_SDK::ZipItem> items;
  // A map holds a name once, so an archive made here has no duplicates.
  for (const auto& [name, data] : files) items.push_back({name, data});
  fs::create_directories(fs::path(path).parent_path());
  W_SDK::WriteZip(path, items);
}
