#include "core/zip/UnpackZip.h"

#include <fmt/core.h>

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

// A save unpacks to some tens of kilobytes in a handful of files, and no archive over 1,024,000
// bytes is uploaded. These bounds lie far beyond that, and stop an archive that unpacks to much
// more, or whose entries share one stream, before it fills the disk.
constexpr uint64_t kMostUnpackedBytes = 16 << 20;
constexpr size_t kMostEntries = 256;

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

  // `room` is how many bytes all entries together may still unpack to.
  fs::path Extract(const ZipReader& archive, const ZipReader::Entry& entry, uint64_t& room) const {
    const fs::path staged = fs::path(path_) / std::to_string(entry.index);
    std::ofstream file(staged, std::ios::binary);
    archive.Read(entry, [&](std::string_view piece) {
      if (piece.size() > room) {
        throw std::runtime_error(
            fmt::format("the archive unpacks to more than {} bytes", kMostUnpackedBytes));
      }
      room -= piece.size();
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
  fs::path output = (target / name).lexically_normal();
  if (output.filename() == "Android") output.replace_filename("ZipAndroid");
  return output;
}

// Which of two entries of one name would win is not written down anywhere, so neither does.
void RequireFewUniqueEntries(const std::vector<ZipReader::Entry>& entries) {
  if (entries.size() > kMostEntries) {
    throw std::runtime_error(fmt::format("the archive has more than {} entries", kMostEntries));
  }
  std::set<fs::path> names;
  for (const ZipReader::Entry& entry : entries) {
    if (!names.insert(fs::path(entry.name).lexically_normal()).second) {
      throw std::runtime_error(entry.name + ": the archive holds this entry twice");
    }
  }
}

}  // namespace

void UnpackZip(const std::string& zipPath, const std::string& targetDir,
               const std::string& filter) {
  fs::create_directories(targetDir);
  const fs::path target = fs::canonical(targetDir);
  const ZipReader archive(zipPath);
  const StagingFolder staging(target);

  const std::vector<ZipReader::Entry> entries = archive.Entries();
  RequireFewUniqueEntries(entries);
  std::set<fs::path> folders;
  std::map<fs::path, fs::path> stagedByOutput;
  uint64_t room = kMostUnpackedBytes;
  for (const ZipReader::Entry& entry : entries) {
    if (!LandsInside(entry, target)) {
      throw std::runtime_error(entry.name + ": the entry would land outside the target folder");
    }
    if (!IsWanted(entry.name, filter)) continue;
    const fs::path output = OutputPath(entry.name, target);
    folders.insert(output.parent_path());
    if (!output.has_filename()) continue;
    if (stagedByOutput.contains(output)) {
      throw std::runtime_error(entry.name + ": the archive holds this entry twice");
    }
    stagedByOutput[output] = staging.Extract(archive, entry, room);
  }

  for (const fs::path& folder : folders) fs::create_directories(folder);
  for (const auto& [output, staged] : stagedByOutput) {
    if (fs::is_directory(output)) throw std::system_error(EISDIR, std::generic_category(), output);
  }
  for (const auto& [output, staged] : stagedByOutput) fs::rename(staged, output);
}

}  // namespace W_SDK
