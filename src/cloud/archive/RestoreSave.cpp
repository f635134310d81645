#include "cloud/archive/RestoreSave.h"

#include "cloud/CosConst.h"
#include "cloud/archive/FolderSwap.h"
#include "core/database/SqlMgr.h"
#include "core/files/FileUtil.h"
#include "core/user/UserData.h"
#include "engine/host/StartHook.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::set<fs::path>;

fs::path DataFolder() { return Application::PersistentDataPath(); }
FolderSwap SaveSwap() { return {DataFolder(), CosConst::path() + "/restore"}; }

// Lays out what the data folder is to hold. Returns the folders that are replaced, not merged.
Entries Stage(const fs::path& unpacked, const fs::path& staging) {
  if (fs::exists(unpacked / CosConst::kFolderName)) {
    throw std::runtime_error("the archive would overwrite the cloud save's working folder");
  }
  Entries folders;
  for (const char* name : {"data", "db"}) {
    if (!fs::is_directory(unpacked / name)) continue;
    const fs::path folder = fs::path("wendrel") / name;
    W_SDK::FileUtil::CopyFolder(unpacked / name, staging / folder, true);
    folders.insert(folder);
  }
  if (const fs::path backup = "Backup"; fs::is_directory(DataFolder() / backup)) {
    fs::create_directories(staging / backup);
    folders.insert(backup);
  }
  W_SDK::FileUtil::CopyFolder(unpacked, staging, true);
  // The user record stays: it belongs to this phone's sign-in, and GetUser fetches its own.
  fs::remove(staging /
             fs::path(Wendrel::Core::UserData::FilePath()).lexically_relative(DataFolder()));
  return folders;
}

void AddStagedFiles(const fs::path& staging, Entries& entries) {
  for (fs::recursive_directory_iterator item(staging), end; item != end; ++item) {
    const fs::path entry = item->path().lexically_relative(staging);
    if (entries.contains(entry)) {
      item.disable_recursion_pending();
    } else if (!item->is_directory()) {
      if (fs::is_directory(DataFolder() / entry)) {
        throw std::system_error(EISDIR, std::generic_category(), entry);
      }
      entries.insert(entry);
    }
  }
}

// Among them is the preference store's fallback copy, which must not outlive the old save.
void AddTopFiles(Entries& entries) {
  for (const auto& item : fs::directory_iterator(DataFolder())) {
    if (!item.is_directory()) entries.insert(item.path().filename());
  }
}

void ReplaceFiles(const fs::path& unpacked) {
  const FolderSwap swap = SaveSwap();
  swap.RollBack();
  try {
    Entries entries = Stage(unpacked, swap.Staging());
    AddStagedFiles(swap.Staging(), entries);
    AddTopFiles(entries);
    swap.Apply(entries);
  } catch (const std::exception&) {
    swap.RollBack();
    throw;
  }
}

}  // namespace

START_HOOK(EngineStart, [] { SaveSwap().RollBack(); });

void RestoreSave(const std::string& unpackedFolder) {
  Wendrel::Core::SqlMgr& database = *Wendrel::Core::SqlMgr::Instance();
  PlayerPrefs::Flush();  // Also waits for the thread that writes the store's fallback copy.
  database.Clear();
  try {
    ReplaceFiles(unpackedFolder);
  } catch (const std::exception&) {
    database.Init();
    throw;
  }
  PlayerPrefs::Reload();
  database.Init();
  Wendrel::Core::UserData::GetData(true);
}
