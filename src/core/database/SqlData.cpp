/*
 * Keeps typed values by key in a hash table and in a SQLite table at the same time. Construction
 * opens the file, LoadData fills the cache from its rows, and from then on reads are answered from
 * the cache alone, while a set or delete also runs a statement. The type is stored with the value,
 * so a read as another type goes through Convert. If the file cannot be opened there is no
 * connection, and the cache still serves for the run.
 */
#include "core/database/SqlData.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "core/extensions/Conversions.h"
#include "core/files/FileUtil.h"
#include "core/log/Log.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"

namespace Wendrel::Core {
namespace {

template <class To, class From>
std::optional<To> Convert(const From& value) {
  // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give
  // nothing, as does "12.5" for an integer.
  if constexpr (std::same_as<From, std::string>) {
    To number{};
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, number);
    if (parsed.ec == std::errc() && parsed.ptr == end) return number;
  } else if constexpr (std::floating_point<To>) {
    return static_cast<To>(value);
  } else if constexpr (std::floating_point<From>) {
    // The lowest integer is a power of two and exact as a double, which the highest int64_t is
    // not, so the upper bound is the lowest one negated and left out. NaN fails both comparisons.
    constexpr double kLowest = std::numeric_limits<To>::min();
    const double rounded = std::nearbyint(value);  // Halves go to the even number.
    if (rounded >= kLowest && rounded < -kLowest) return static_cast<To>(rounded);
  } else {
    if (std::in_range<To>(value)) return static_cast<To>(value);
  }
  return std::nullopt;
}

// An empty file is not counted as a loss: it is what a new database leaves on a full disk.
bool SetAsideDamage(const std::string& path) {
  std::error_code ignored;
  const bool isEmpty = std::filesystem::is_regular_file(path, ignored) &&
                       std::filesystem::file_size(path, ignored) == 0;
  if (!isEmpty) Files::ReportLoss();
  return Files::SetAside(path);
}

}  // namespace

SqlData::SqlData() {
  try {
    Open(GetDataPath(PATH_DATABASE));
  } catch (const std::exception& error) {
    Debug::Info("{}", error.what());
  }
}

// A folder or a pipe in the database's place is damage, as a file that is not a database is.
std::string SqlData::GetDataPath(const std::string& fileName) {
  const std::string folder = Application::PersistentDataPath() + "/wendrel/";
  const std::string path = folder + "db/data.db";
  std::filesystem::create_directories(folder + "db");
  std::error_code ignored;
  if (Files::Exists(path) && !std::filesystem::is_regular_file(path, ignored)) {
    SetAsideDamage(path);
  }
  // Runs after the set-aside above, so moving a folder away also makes room for the older file.
  if (!Files::Exists(path)) FileUtil::CopyFile(folder + fileName, path, true);
  return path;
}

void SqlData::Open(const std::string& path) {
  try {
    SqlConnection.emplace(path);
  } catch (const SqliteError& error) {
    // Damage is retried once, on a fresh file, if the old one could be moved away. Other errors go
    // on to the constructor, which logs them and leaves SqlConnection empty.
    if (!error.IsDamage() || !SetAsideDamage(path)) throw;
    SqlConnection.emplace(path);
  }
}

void SqlData::Close() {
  // A statement still alive would keep sqlite3_close_v2 from closing the file, so it goes first.
  ReleaseCommand();
  SqlConnection.reset();
}

void SqlData::LoadData() {
  if (!ExistTable(tableName)) return SQL_CreateTable(COL_NAMES, COL_TYPES);
  SqliteCommand* reader = ExecuteReader({fmt::format("SELECT * FROM {}", tableName)});
  try {
    while (reader && reader->Read()) CacheRow(*reader);
  } catch (const SqliteError& error) {
    Log::w("SqlData ExecuteReader", error.what());
  }
  ReleaseCommand();
}

void SqlData::CacheRow(const SqliteCommand& row) {
  const std::string key = row.Text(row.ColumnIndex(_KEY));
  // A type number outside the enum matches no case, and the row is left out of the cache.
  switch (static_cast<EDataType>(row.Int(row.ColumnIndex(_VALUE_TYPE)))) {
    case EDataType::String:
      dataHashTable[key] = row.Text(row.ColumnIndex(_VALUE_STRING));
      break;
    case EDataType::Int:
      dataHashTable[key] = row.Int(row.ColumnIndex(_VALUE_INT));
      break;
    case EDataType::Long:
      dataHashTable[key] = CommonExtensions::ToLong(row.Text(row.ColumnIndex(_VALUE_LONG)), 0);
      break;
    case EDataType::Float:
      dataHashTable[key] = row.Float(row.ColumnIndex(_VALUE_FLOAT));
      break;
  }
}

void SqlData::SetValue(const std::string& key, const SqlValue& value) {
  // The cache decides between UPDATE and INSERT, so it must be changed after the statement: filled
  // earlier, a new key would be taken for an old one and its UPDATE would match no row.
  if (ContainsKey(key)) {
    Update(key, value);
  } else {
    Insert(key, value);
  }
  dataHashTable[key] = value;
}

void SqlData::SetValue_String(const std::string& key, const std::string& value) {
  SetValue(key, value);
}
void SqlData::SetValue_Int(const std::string& key, int value) { SetValue(key, value); }
void SqlData::SetValue_Long(const std::string& key, int64_t value) { SetValue(key, value); }
void SqlData::SetValue_Float(const std::string& key, float value) { SetValue(key, value); }

std::string SqlData::GetValue_String(const std::string& key, const std::string& fallback) const {
  if (!ContainsKey(key)) return fallback;
  return std::visit([](const auto& value) { return fmt::format("{}", value); },
                    dataHashTable.at(key));
}

template <class Number>
Number SqlData::GetNumber(const std::string& key, Number fallback) const {
  if (!ContainsKey(key)) return fallback;
  const auto convert = [](const auto& value) { return Convert<Number>(value); };
  // A float of 2.5 read as int gives 2, and a long of 3000000000 read as int gives the fallback.
  return std::visit(convert, dataHashTable.at(key)).value_or(fallback);
}

int SqlData::GetValue_Int(const std::string& key, int fallback) const {
  return GetNumber(key, fallback);
}
int64_t SqlData::GetValue_Long(const std::string& key, int64_t fallback) const {
  return GetNumber(key, fallback);
}
float SqlData::GetValue_Float(const std::string& key, float fallback) const {
  return GetNumber(key, fallback);
}

void SqlData::DeleteValue(const std::string& key) {
  dataHashTable.erase(key);
  SQL_Delete(key);
}

}  // namespace Wendrel::Core
