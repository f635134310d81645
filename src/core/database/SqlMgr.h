#pragma once

#include <optional>

#include "core/database/SqlData.h"
#include "core/singleton/Singleton.h"

namespace Wendrel::Core {

// Owns the open database. While it is closed, and for an empty key, a write does nothing and a read
// gives the fallback. Main thread only.
class SqlMgr : public Singleton<SqlMgr> {
 public:
  // Opens the database, or opens it again, and loads its rows.
  void Init();
  // Closes it, so that its file may be copied or replaced.
  void Clear();

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetLong(const std::string& key, int64_t value);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  int64_t GetLong(const std::string& key, int64_t fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  void DeleteValue(const std::string& key);
  bool HasKey(const std::string& key) const;

 private:
  bool Accepts(const std::string& key) const { return playerData && !key.empty(); }

  std::optional<SqlData> playerData;
};

}  // namespace Wendrel::Core
