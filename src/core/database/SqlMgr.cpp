/*
 * Guards one SqlData behind an optional and passes calls on to it. Accepts comes before each use
 * of playerData in the reads, writes and deletes, since there is nothing to dereference before
 * Init has run or after Clear.
 */
#include "core/database/SqlMgr.h"

namespace Wendrel::Core {

void SqlMgr::Init() {
  // The old connection must be closed before the same file is opened again.
  Clear();
  // playerData is held even if the file could not be opened, so Accepts still passes and values
  // last in the cache until Clear.
  playerData.emplace().LoadData();
}

void SqlMgr::Clear() {
  if (playerData) playerData->Close();
  playerData.reset();
}

void SqlMgr::SetString(const std::string& key, const std::string& value) {
  if (Accepts(key)) playerData->SetValue_String(key, value);
}

void SqlMgr::SetInt(const std::string& key, int value) {
  if (Accepts(key)) playerData->SetValue_Int(key, value);
}

void SqlMgr::SetLong(const std::string& key, int64_t value) {
  if (Accepts(key)) playerData->SetValue_Long(key, value);
}

void SqlMgr::SetFloat(const std::string& key, float value) {
  if (Accepts(key)) playerData->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& fallback) const {
  return Accepts(key) ? playerData->GetValue_String(key, fallback) : fallback;
}

int SqlMgr::GetInt(const std::string& key, int fallback) const {
  return Accepts(key) ? playerData->GetValue_Int(key, fallback) : fallback;
}

int64_t SqlMgr::GetLong(const std::string& key, int64_t fallback) const {
  return Accepts(key) ? playerData->GetValue_Long(key, fallback) : fallback;
}

float SqlMgr::GetFloat(const std::string& key, float fallback) const {
  return Accepts(key) ? playerData->GetValue_Float(key, fallback) : fallback;
}

void SqlMgr::DeleteValue(const std::string& key) {
  if (Accepts(key)) playerData->DeleteValue(key);
}

bool SqlMgr::HasKey(const std::string& key) const {
  return Accepts(key) && playerData->ContainsKey(key);
}

}  // namespace Wendrel::Core
