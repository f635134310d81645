#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/json/JsonUtil.h"

namespace Wendrel::Core {

// Flags. Default means the file store, as File does.
enum class KvDataSaveType { Default = 1, Prefs = 2, Sql = 4, File = 8 };

constexpr KvDataSaveType operator|(KvDataSaveType a, KvDataSaveType b) {
  return static_cast<KvDataSaveType>(static_cast<int>(a) | static_cast<int>(b));
}

struct KvDataConfig {
  KvDataSaveType saveType = KvDataSaveType::Default;
  std::string fileSavePath;  // The folder of the file store, which has a file for each key.

  static KvDataConfig& Current();
};

// Values kept as text in the places that KvDataConfig names. Main thread only.
namespace KvData {

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, int64_t value);
void SetFloat(const std::string& key, float value);

std::string GetString(const std::string& key, const std::string& fallback);
// An absent key gives the fallback, and a text that is no number gives 0.
int GetInt(const std::string& key, int fallback);
int64_t GetLong(const std::string& key, int64_t fallback);
float GetFloat(const std::string& key, float fallback);

// A record kept as JSON.
template <class T>
std::optional<T> GetString(const std::string& key) {
  const std::string text = GetString(key, "");
  return text.empty() ? std::nullopt : JsonUtil::FromJson<T>(text, typeid(T).name());
}

// Asks the database and the preferences, whatever the configuration, and never the file store.
bool HasKey(const std::string& key);

}  // namespace KvData
}  // namespace Wendrel::Core
