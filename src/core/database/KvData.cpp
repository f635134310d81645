/*
 * Keeps values by key, as text, in up to three places: files in the save folder, the SQL database
 * and the preference store. Places turns the configured flags into an ordered list of write and
 * read functions at each call, so a changed setting counts from the next call on. SetString writes
 * to each listed place, while GetString stops at the first that yields something other than the
 * fallback. The numeric functions convert to and from text on top of these two.
 */
#include "core/database/KvData.h"

#include <filesystem>
#include <vector>

#include "core/database/SqlMgr.h"
#include "core/events/EventCenter.h"
#include "core/extensions/Conversions.h"
#include "core/files/FileUtil.h"
#include "engine/base/RunState.h"
#include "engine/storage/PlayerPrefs.h"

namespace Wendrel::Core {

KvDataConfig& KvDataConfig::Current() { return RunState<KvDataConfig>(); }

namespace KvData {
namespace {

// Nothing, and an error line, without a folder or for a key that would leave it.
std::optional<std::string> FileOf(const std::string& key) {
  const std::string& folder = KvDataConfig::Current().fileSavePath;
  if (folder.empty()) {
    Debug::Error("未配置存档路径");
    return std::nullopt;
  }
  if (!FileUtil::StaysInside(key)) {
    Debug::Error("The key '{}' names no file inside the save folder", key);
    return std::nullopt;
  }
  std::error_code ignored;  // A write reports it, and a read finds no file.
  std::filesystem::create_directories(folder, ignored);
  return folder + "/" + key;
}

void WriteToFile(const std::string& key, const std::string& value) {
  const auto path = FileOf(key);
  std::string error;
  // FileOf has already logged the lack of a path, so that case ends quietly, as success does. Only
  // a failed write sends the event.
  if (!path || FileUtil::WriteFileByPath(*path, value, error)) return;
  W_SDK::EventCenter::SendEvent(W_SDK::EventCenterName::OnUserDataSignError);
  Debug::Error("{}", error);
}

std::string ReadFromFile(const std::string& key, const std::string& fallback) {
  const auto path = FileOf(key);
  std::error_code ignored;
  // With an error_code this does not throw, so a missing file or a folder of that name gives the
  // fallback.
  if (!path || !std::filesystem::is_regular_file(*path, ignored)) return fallback;
  return FileUtil::ReadFileByPath(*path);
}

void WriteToDatabase(const std::string& key, const std::string& value) {
  SqlMgr::Instance()->SetString(key, value);
}

std::string ReadFromDatabase(const std::string& key, const std::string& fallback) {
  return SqlMgr::Instance()->GetString(key, fallback);
}

// A reader reports absence by handing back the fallback unchanged, which GetString relies on.
struct Place {
  void (*write)(const std::string& key, const std::string& value);
  std::string (*read)(const std::string& key, const std::string& fallback);
};
constexpr Place kFile{WriteToFile, ReadFromFile};
constexpr Place kDatabase{WriteToDatabase, ReadFromDatabase};
constexpr Place kPreferences{PlayerPrefs::SetString, PlayerPrefs::GetString};

// In the order of reading. Default goes with one other flag at most.
std::vector<Place> Places() {
  using enum KvDataSaveType;
  const KvDataSaveType type = KvDataConfig::Current().saveType;
  if (type == Default || type == File || type == (Default | File)) return {kFile};
  if (type == Prefs) return {kPreferences};
  if (type == Sql) return {kDatabase};
  if (type == (Default | Prefs) || type == (File | Prefs)) return {kFile, kPreferences};
  if (type == (Default | Sql) || type == (File | Sql)) return {kFile, kDatabase};
  if (type == (Sql | Prefs)) return {kDatabase, kPreferences};
  if (type == (File | Sql | Prefs)) return {kFile, kDatabase, kPreferences};
  // A combination not listed above has no place: SetString then stores nothing and GetString
  // returns the fallback.
  return {};
}

}  // namespace

void SetString(const std::string& key, const std::string& value) {
  std::vector<Place> places = Places();
  if (KvDataConfig::Current().saveType == (KvDataSaveType::File | KvDataSaveType::Prefs)) {
    std::swap(places.front(), places.back());  // This pair alone is written preferences first.
  }
  for (const Place& place : places) place.write(key, value);
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
void SetLong(const std::string& key, int64_t value) { SetString(key, std::to_string(value)); }
// The "{}" format writes the shortest text that reads back as the same float, so 0.1f becomes
// "0.1".
void SetFloat(const std::string& key, float value) { SetString(key, fmt::format("{}", value)); }

std::string GetString(const std::string& key, const std::string& fallback) {
  for (const Place& place : Places()) {
    // A text equal to the fallback counts as absent, and the next place is asked.
    if (std::string text = place.read(key, fallback); text != fallback) return text;
  }
  return fallback;
}

int GetInt(const std::string& key, int fallback) {
  // The fallback travels as text too: with 7 and no entry, GetString returns "7", which is
  // converted back.
  return CommonExtensions::ToInt(GetString(key, std::to_string(fallback)), 0);
}

int64_t GetLong(const std::string& key, int64_t fallback) {
  return CommonExtensions::ToLong(GetString(key, std::to_string(fallback)), 0);
}

float GetFloat(const std::string& key, float fallback) {
  return CommonExtensions::ToFloat(GetString(key, fmt::format("{}", fallback)), 0);
}

bool HasKey(const std::string& key) {
  return SqlMgr::Instance()->HasKey(key) || PlayerPrefs::HasKey(key);
}

}  // namespace KvData
}  // namespace Wendrel::Core
