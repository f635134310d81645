#include "cloud/archive/FolderSwap.h"

#include <ranges>
#include <sstream>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

// A journal is a row of records: one of these marks, the entry's path, and a zero byte.
constexpr char kExisted = '=';
constexpr char kAdded = '+';

bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

void Sync(const fs::path& path) {
  if (!Files::Sync(path)) throw std::system_error(errno, std::generic_category(), path);
}

void Move(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  Files::Rename(from, to);
  Sync(to.parent_path());
}

std::vector<std::string> ReadRecords(const fs::path& journal) {
  const auto text = Files::Read(journal);
  if (!text) throw std::system_error(errno, std::generic_category(), journal);
  std::vector<std::string> records;
  std::istringstream stream(*text);
  for (std::string record; std::getline(stream, record, '\0');) records.push_back(record);
  return records;
}

}  // namespace

void FolderSwap::Apply(const std::set<Path>& entries) const {
  for (const auto& staged : fs::recursive_directory_iterator(Staging())) Sync(staged);
  std::string journal;
  for (const Path& entry : entries) {
    journal += (Exists(target_ / entry) ? kExisted : kAdded) + entry.string() + '\0';
  }
  Files::Replace(Journal(), journal);

  for (const Path& entry : entries) {
    if (Exists(target_ / entry)) Move(target_ / entry, Aside(entry));
    if (Exists(Staging() / entry)) Move(Staging() / entry, target_ / entry);
  }
  Sync(target_);

  Files::Rename(Journal(), work_ / "committed");
  Files::Sync(work_);  // The swap has happened, so nothing from here on is a failure.
  std::error_code ignored;
  fs::remove_all(work_, ignored);
}

void FolderSwap::RollBack() const {
  if (!Exists(work_)) return;
  if (Exists(Journal())) {
    Debug::Warning("A restore of {} was cut short, and the old save is put back", target_.string());
    const std::vector<std::string> records = ReadRecords(Journal());
    for (const std::string& record : records | std::views::reverse) {
      const Path entry = record.substr(1);
      const bool isAside = record[0] == kExisted && Exists(Aside(entry));
      if ((isAside || record[0] == kAdded) && Exists(target_ / entry))
        fs::remove_all(target_ / entry);
      if (isAside) Move(Aside(entry), target_ / entry);
    }
    Sync(target_);
    fs::remove(Journal());
    Sync(work_);
  }
  fs::remove_all(work_);
}
