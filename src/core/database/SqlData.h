#pragma once

#include <optional>
#include <unordered_map>

#include "core/database/Sqlite.h"

namespace Wendrel::Core {

// A key-value table in wendrel/db/data.db, with every row cached. Nothing throws: a statement that
// fails gives a warning, and the value stays in the cache for this run. Main thread only.
class SqlData {
 public:
  enum class EDataType { String = 1, Int = 2, Long = 3, Float = 4 };

  static constexpr char PATH_DATABASE[] = "wendrel.db";  // The file of older versions.
  static constexpr char tableName[] = "data";
  static constexpr char _KEY[] = "key";
  static constexpr char _VALUE_TYPE[] = "valueType";
  static constexpr char _VALUE_INT[] = "valueInt";
  static constexpr char _VALUE_STRING[] = "valueString";
  static constexpr char _VALUE_FLOAT[] = "valueFloat";
  static constexpr char _VALUE_LONG[] = "valueLong";
  const std::vector<std::string> COL_NAMES{_KEY,          _VALUE_TYPE,  _VALUE_INT,
                                           _VALUE_STRING, _VALUE_FLOAT, _VALUE_LONG};
  const std::vector<std::string> COL_TYPES{"TEXT", "INTEGER", "INTEGER", "TEXT", "REAL", "TEXT"};

  // Opens the database. A damaged file is set aside and an empty one takes its place.
  SqlData();
  // The database's path. The older file of that name is copied there when there is none yet.
  static std::string GetDataPath(const std::string& fileName);
  // Fills the cache, or creates the table when it is missing.
  void LoadData();
  void Close();

  void SetValue_String(const std::string& key, const std::string& value);
  void SetValue_Int(const std::string& key, int value);
  void SetValue_Long(const std::string& key, int64_t value);
  void SetValue_Float(const std::string& key, float value);
  // A value of another type is converted. One that cannot be gives the fallback.
  std::string GetValue_String(const std::string& key, const std::string& fallback) const;
  int GetValue_Int(const std::string& key, int fallback) const;
  int64_t GetValue_Long(const std::string& key, int64_t fallback) const;
  float GetValue_Float(const std::string& key, float fallback) const;
  bool ContainsKey(const std::string& key) const { return dataHashTable.contains(key); }
  void DeleteValue(const std::string& key);

  // The statements, which pass the cache by.
  bool ExistTable(const std::string& name);
  void SQL_CreateTable(const std::vector<std::string>& names,
                       const std::vector<std::string>& types);
  void SQL_Insert_String(const std::string& key, const std::string& value) { Insert(key, value); }
  void SQL_Insert_Int(const std::string& key, int value) { Insert(key, value); }
  void SQL_Insert_Long(const std::string& key, int64_t value) { Insert(key, value); }
  void SQL_Insert_Float(const std::string& key, float value) { Insert(key, value); }
  void SQL_Update_String(const std::string& key, const std::string& value) { Update(key, value); }
  void SQL_Update_Int(const std::string& key, int value) { Update(key, value); }
  void SQL_Update_Long(const std::string& key, int64_t value) { Update(key, value); }
  void SQL_Update_Float(const std::string& key, float value) { Update(key, value); }
  void SQL_Delete(const std::string& key);
  // Opens one of COL_NAMES, of every row, as the current reader.
  bool SQL_Select(const std::string& column);

  void ExecuteNonQuery(const SqlStatement& statement);
  // Whether the first column of the first row is above 0.
  bool ExecuteScalar(const SqlStatement& statement);
  // The current reader, good until the next statement. Null after a failure.
  SqliteCommand* ExecuteReader(const SqlStatement& statement);
  SqliteCommand* SqlDataReader() { return SqlCommand ? &*SqlCommand : nullptr; }
  void ReleaseCommand() { SqlCommand.reset(); }

 private:
  void Open(const std::string& path);
  SqliteCommand& Prepare(const SqlStatement& statement);
  void CacheRow(const SqliteCommand& row);
  void SetValue(const std::string& key, const SqlValue& value);
  void Insert(const std::string& key, const SqlValue& value);
  void Update(const std::string& key, const SqlValue& value);
  template <class Number>
  Number GetNumber(const std::string& key, Number fallback) const;

  std::optional<SqliteConnection> SqlConnection;
  std::optional<SqliteCommand> SqlCommand;
  std::unordered_map<std::string, SqlValue> dataHashTable;
};

}  // namespace Wendrel::Core
