/*
 * Turns the cache's values into SQL and runs it, with failures kept from the callers. Insert and
 * Update ask CellFor which column and type number suit a value, then go through ExecuteNonQuery to
 * Prepare, which holds one command at a time in SqlCommand. Attempt wraps these steps and turns
 * exceptions into a warning and an empty result.
 */
#include <algorithm>

#include "core/database/SqlData.h"
#include "core/database/StringUtil.h"
#include "core/log/Log.h"
#include "engine/storage/Files.h"

namespace Wendrel::Core {
namespace {

using EDataType = SqlData::EDataType;

// How a value is kept in its row.
struct Cell {
  explicit Cell(const std::string& text) : Cell(EDataType::String, SqlData::_VALUE_STRING, text) {}
  explicit Cell(int number) : Cell(EDataType::Int, SqlData::_VALUE_INT, number) {}
  // Kept as decimal text, which CacheRow turns back into a number.
  explicit Cell(int64_t number)
      : Cell(EDataType::Long, SqlData::_VALUE_LONG, std::to_string(number)) {}
  explicit Cell(float number) : Cell(EDataType::Float, SqlData::_VALUE_FLOAT, number) {}
  Cell(EDataType type, const char* column, SqlValue value)
      : type(static_cast<int>(type)), column(column), value(std::move(value)) {}

  int type;
  const char* column;
  SqlValue value;
};

Cell CellFor(const SqlValue& value) {
  return std::visit([](const auto& held) { return Cell(held); }, value);
}

// A failure gives a tagged warning, and false or null. A full or read-only disk is told of once
// in a run, however many statements it fails.
template <class Action>
auto Attempt(std::string_view tag, Action action) -> decltype(action()) {
  try {
    return action();
  } catch (const SqliteError& error) {
    // NotOpen counts as a disk error here, so a run without a connection does not warn for each
    // write. Other SQLite errors skip the second test and are logged each time.
    if (!error.IsFullOrReadOnly() || Files::IsFirstComplaintOfFullOrReadOnly())
      Log::w(tag, error.what());
    return {};
  } catch (const std::exception& error) {
    Log::w(tag, error.what());
    return {};
  }
}

}  // namespace

SqliteCommand& SqlData::Prepare(const SqlStatement& statement) {
  // Pointers to the former command die here, and if preparing throws, SqlCommand stays empty and
  // SqlDataReader gives null.
  ReleaseCommand();
  if (!SqlConnection) throw SqliteError::NotOpen();
  return SqlCommand.emplace(SqlConnection->Prepare(statement));
}

void SqlData::ExecuteNonQuery(const SqlStatement& statement) {
  Attempt("SqlData ExecuteNonQuery", [&] { return Prepare(statement).Read(); });
}

bool SqlData::ExecuteScalar(const SqlStatement& statement) {
  return Attempt("SqlData ExecuteScalar", [&] {
    SqliteCommand& result = Prepare(statement);
    return result.Read() && result.Int(0) > 0;
  });
}

SqliteCommand* SqlData::ExecuteReader(const SqlStatement& statement) {
  // The statement has not been stepped yet, so Read comes before any column. Errors from Read
  // arise outside Attempt and are the caller's to catch, as LoadData does.
  return Attempt("SqlData ExecuteReader", [&] { return &Prepare(statement); });
}

bool SqlData::ExistTable(const std::string& name) {
  return ExecuteScalar(
      {"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name}});
}

void SqlData::SQL_CreateTable(const std::vector<std::string>& names,
                              const std::vector<std::string>& types) {
  if (names.size() != types.size()) return Debug::Error("col Count != col Type Count.");
  std::string& columns = StringUtil::GetShareStringBuilder();
  for (size_t i = 0; i < names.size(); ++i) {
    columns.append(i > 0 ? "," : "").append(names[i]).append(" ").append(types[i]);
  }
  ExecuteNonQuery({fmt::format("CREATE TABLE {} ({})", tableName, columns)});
}

void SqlData::Insert(const std::string& key, const SqlValue& value) {
  // An int 5 gives INSERT INTO data (key, valueType, valueInt) with the values key, 2 and 5; the
  // other columns stay NULL.
  const Cell cell = CellFor(value);
  ExecuteNonQuery({fmt::format("INSERT INTO {} ({}, {}, {}) VALUES (?, ?, ?)", tableName, _KEY,
                               _VALUE_TYPE, cell.column),
                   {key, cell.type, cell.value}});
}

void SqlData::Update(const std::string& key, const SqlValue& value) {
  const Cell cell = CellFor(value);
  // The values follow the order of the question marks, so the key is last. After a change of type
  // the old column keeps its value, which CacheRow ignores because it goes by valueType.
  ExecuteNonQuery({fmt::format("UPDATE {} SET {} = ?, {} = ? WHERE {} = ?", tableName, _VALUE_TYPE,
                               cell.column, _KEY),
                   {cell.type, cell.value, key}});
}

void SqlData::SQL_Delete(const std::string& key) {
  ExecuteNonQuery({fmt::format("DELETE FROM {} WHERE {} = ?", tableName, _KEY), {key}});
}

bool SqlData::SQL_Select(const std::string& column) {
  // A column name cannot be bound and becomes part of the SQL text, so it must match a known one.
  if (std::ranges::find(COL_NAMES, column) == COL_NAMES.end()) return false;
  return Attempt("SqlData SQL_Select",
                 [&] { return &Prepare({fmt::format("SELECT {} FROM {}", column, tableName)}); });
}

}  // namespace Wendrel::Core
