// The preference file as a start finds it, followed by the first save. The first byte chooses
// whether the rest is written as the game writes the file, with a sound checksum, or as it stands.

#include <filesystem>

#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const TempFolder& Folder() {
  static const TempFolder folder;
  return folder;
}

}  // namespace

// Without an engine, the data folder is the fuzzer's own.
const std::string& Application::PersistentDataPath() { return Folder().Path(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  for (const auto& entry : fs::directory_iterator(Folder().Path())) fs::remove_all(entry);
  const std::string path = Folder().Path() + "/preferences";
  const std::string contents(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    SafeFile file(path);
    file.Write(contents);
    file.WaitForDisk();
  } else {
    Files::Replace(path, contents);
  }
  PlayerPrefs::Reload();
  PlayerPrefs::GetString("name");
  PlayerPrefs::SetInt("keys", 3);
  PlayerPrefs::Flush();
  return 0;
}
