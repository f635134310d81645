/*
 * Gathers resources in memory under their paths and then makes a folder on disk match them.
 * Entries come in through Add, and WriteTo deletes what the map lacks before it writes what
 * differs. InSourceTerms uses the same map to lead a message about a resource back to the file
 * that it came from.
 */
#include "tools/pack/packer/ResourceTree.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// Works from the bottom up: a folder is cleared before it is tested for emptiness, so one that
// held nothing wanted goes as well. A link to a folder counts as a file and is not entered.
void RemoveStale(const fs::path& folder, const std::string& prefix,
                 const std::map<std::string, SourceFile>& wanted) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string path = prefix + entry.path().filename().string();
    const bool isFolder = entry.is_directory() && !entry.is_symlink();
    if (isFolder) RemoveStale(entry.path(), path + "/", wanted);
    if (isFolder ? fs::is_empty(entry.path()) : !wanted.contains(path)) fs::remove(entry.path());
  }
}

// Not Files::Replace: a thousand waits for the disk are too much for files that can be made again.
void Write(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!(file << contents << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void ResourceTree::Add(const std::string& path, const SourceFile& file) {
  // The first file keeps the path. Adding one with the same source path again changes nothing and
  // is no fault.
  const SourceFile& kept = files_.emplace(path, file).first->second;
  if (kept.path == file.path) return;
  faults_.Add(kept.path, 1, fmt::format("the resource {} also comes from {}", path, file.path));
}

std::string ResourceTree::InSourceTerms(const std::string& fault) const {
  const size_t colon = fault.find(':');
  const auto found = files_.find(fault.substr(0, colon));
  return found == files_.end() ? fault : found->second.path + fault.substr(colon);
}

void ResourceTree::WriteTo(const std::string& folder) const {
  fs::create_directories(folder);
  // This has to come first: a leftover file "a" would stand in the way of the folder that "a/b"
  // needs.
  RemoveStale(folder, "", files_);
  for (const auto& [path, file] : files_) {
    const std::string place = folder + "/" + path;
    // A file that is not there yet also compares as different, so it gets written.
    if (Files::Read(place) != file.contents) Write(place, file.contents);
  }
}
