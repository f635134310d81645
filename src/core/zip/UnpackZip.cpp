#include "core/zip/UnpackZip.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/files/FileUtil.h"
#include "core/zip/ZipFile.h"
#include "engine/storage/Files.h"

namespace W_SDK {
namespace {

namespace fs = std::filesystem;

// Where files wait until the whole archive has proved sound. It lies inside the target, since a
// rename is atomic only within one file system.
class StagingFolder {
 public:
  explicit StagingFolder(const fs::path& target) : path_(target / ".unpacking-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), target);
  }
  StagingFolder(const StagingFolder&) = delete;
  ~StagingFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  fs::path Extract(const ZipReader& archive, const ZipReader::Entry& entry) const {
    const fs::path staged = fs::path(path_) / std::to_string(entry.index);
    std::ofstream file(staged, std::ios::binary);
    archive.Read(entry, [&](std::string_view piece) {
      if (!file.write(piece.data(), piece.size())) ThrowUnwritten(entry);
    });
    if (!file.flush() || !Files::Sync(staged)) ThrowUnwritten(entry);
    return staged;
  }

 private:
  [[noreturn]] static void ThrowUnwritten(const ZipReader::Entry& entry) {
    throw std::system_error(errno, std::generic_category(), entry.name);
  }

  std::string path_;
};

bool IsWanted(const std::string& name, const std::string& filter) {
  const auto holds = [&](std::string_view part) { return name.find(part) != std::string::npos; };
  return holds(filter) && !holds("__MACOSX") && !holds(".DS_Store") && !holds(".zip");
}

// Also follows the links that are already in the target folder, whose path must be canonical.
bool LandsInside(const ZipReader::Entry& entry, const fs::path& target) {
  if (entry.isLink || !FileUtil::StaysInside(entry.name)) return false;
  const fs::path folder = fs::weakly_canonical((target / entry.name).parent_path());
  return std::ranges::mismatch(target, folder).in1 == target.end();
}

fs::path OutputPath(const std::string& name, const fs::path& target) {
  fs::path output = target / name;
  if (output.filename() == "Android") output.replace_filename("ZipAndroid");
  return output;
}

}  // namespace

void UnpackZip(const std::string& zipPath, const std::string& targetDir,
               const std::string& filter) {
  fs::create_directories(targetDir);
  const fs::path target = fs::canonical(targetDir);
  const ZipReader archive(zipPath);
  const StagingFolder staging(target);

  std::set<fs::path> folders;
  std::map<fs::path, fs::path> stagedByOutput;
  for (const ZipReader::Entry& entry : archive.Entries()) {
    if (!LandsInside(entry, target)) {
      throw std::runtime_error(entry.name + ": the entry would land outside the target folder");
    }
    if (!IsWanted(entry.name, filter)) continue;
    const fs::path output = OutputPath(entry.name, target);
    folders.insert(output.parent_path());
    if (!output.has_filename() || stagedByOutput.contains(output)) continue;
    stagedByOutput[output] = staging.Extract(archive, entry);
  }

  for (const fs::path& folder : folders) fs::create_directories(folder);
  for (const auto& [output, staged] : stagedByOutput) {
    if (fs::is_directory(output)) throw std::system_error(EISDIR, std::generic_category(), output);
  }
  for (const auto& [output, staged] : stagedByOutput) fs::rename(staged, output);
}

}  // namespace W_SDK
