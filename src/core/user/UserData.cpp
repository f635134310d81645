/*
 * Keeps one player record in memory and on disk. GetData caches what ParseData reads in the state
 * of the run, and the setters change their object and write it out whole as JSON. Decode takes
 * both that form and an encrypted one.
 */
#include "core/user/UserData.h"

#include <algorithm>
#include <climits>

#include "core/crypto/Aes.h"
#include "core/files/FileUtil.h"
#include "core/json/JsonUtil.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"

namespace Wendrel::Core {
namespace {

struct Cache {
  std::optional<UserData> userData;
};

std::optional<UserData> Decode(std::string text) {
  if (text.empty()) return std::nullopt;
  try {
    if (!text.starts_with('{')) {
      // `value()` throws when decryption gives nothing, and the handler below turns that into an
      // empty result.
      text = UserData::AesDecrypt_ECB(text, CipherKeys::Load().userRecordKey).value();
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return JsonUtil::FromJson<UserData>(text);
}

}  // namespace

std::string UserData::FilePath() {
  return Application::PersistentDataPath() + "/wendrel/wendrel.data";
}

UserData& UserData::GetData(bool reload) {
  auto& cached = RunState<Cache>().userData;
  // A reload assigns into the same optional, so references handed out earlier then show the new
  // values, and unsaved changes are lost.
  if (!cached || reload) cached = ParseData().value_or(UserData());
  return *cached;
}

std::optional<UserData> UserData::ParseData() {
  const std::string path = FilePath();
  if (!Files::Exists(path)) return std::nullopt;
  auto record = Decode(FileUtil::ReadFileByPath(path));
  // Moved away so that the next Save does not overwrite it. An empty file counts as unreadable
  // too.
  if (!record) Files::SetAside(path);
  return record;
}

void UserData::Save() const { FileUtil::WriteFileByPath(FilePath(), JsonUtil::ToJson(*this)); }

void UserData::SetTkId(const std::string& value) {
  tkId = value;
  Save();
}

void UserData::SetIDName(const std::string& value) {
  idName = value;
  Save();
}

void UserData::SetIDNumber(const std::string& value) {
  idNumber = value;
  Save();
}

void UserData::AddTotalTime(int seconds) {
  if (seconds <= 0) return;
  // Added in 64 bits, so the sum cannot overflow before it is capped.
  gameTotalTime = std::min<int64_t>(int64_t{gameTotalTime} + seconds, INT_MAX);
  Save();
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view text, std::string_view key) {
  return W_SDK::Tools::AesEncrypt(text, key);
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view text, std::string_view key) {
  return W_SDK::Tools::AesDecrypt(text, key);
}

}  // namespace Wendrel::Core
