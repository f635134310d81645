/*
 * Wraps SQLite's connection and statement handles in owners that free them, and turns its error
 * codes into SqliteError through Check. A connection is tested for damage as it opens, then
 * Prepare compiles a statement and binds its values, Read steps it, and the column getters read
 * the row reached.
 */
#include "core/database/Sqlite.h"

#include <sqlite3.h>

#include <filesystem>

namespace Wendrel::Core {
namespace {

constexpr size_t kSmallestPage = 512;  // Bytes.

void Check(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw SqliteError(code, sqlite3_errmsg(connection));
}

struct Binder {
  int operator()(const std::string& text) const {
    // SQLITE_TRANSIENT has the library copy the text, since the caller's values may be gone by the
    // time of Read.
    return sqlite3_bind_text(statement, index, text.data(), text.size(), SQLITE_TRANSIENT);
  }
  int operator()(int number) const { return sqlite3_bind_int(statement, index, number); }
  int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(float number) const { return sqlite3_bind_double(statement, index, number); }

  sqlite3_stmt* statement;
  int index;
};

}  // namespace

SqliteError::SqliteError(int code) : SqliteError(code, sqlite3_errstr(code)) {}

bool SqliteError::IsDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

SqliteError SqliteError::NotOpen() { return {SQLITE_CANTOPEN, "the database is not open"}; }

bool SqliteError::IsFullOrReadOnly() const {
  // For example, 1032 & 0xff is 8, which is SQLITE_READONLY.
  const int primary = code_ & 0xff;  // Without the extended code's detail.
  return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
}

SqliteCommand::SqliteCommand(sqlite3* connection, const SqlStatement& statement)
    : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, statement.text.c_str(), -1, &prepared, nullptr));
  // Owned before binding, so that a failed bind still finalizes it. Parameters count from 1, hence
  // the ++index below.
  statement_.reset(prepared);
  int index = 0;
  for (const SqlValue& value : statement.values) {
    Check(connection, std::visit(Binder{prepared, ++index}, value));
  }
}

bool SqliteCommand::Read() {
  const int code = sqlite3_step(statement_.get());
  Check(sqlite3_db_handle(statement_.get()), code);
  return code == SQLITE_ROW;
}

int SqliteCommand::ColumnIndex(std::string_view name) const {
  for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column) {
    if (name == sqlite3_column_name(statement_.get(), column)) return column;
  }
  throw SqliteError(SQLITE_RANGE, "no column " + std::string(name));
}

std::string SqliteCommand::Text(int column) const {
  // The text is fetched before its size, because fetching may convert the value and change its
  // byte count. NULL gives an empty string.
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

int SqliteCommand::Int(int column) const { return sqlite3_column_int(statement_.get(), column); }

float SqliteCommand::Float(int column) const {
  return sqlite3_column_double(statement_.get(), column);
}

SqliteConnection::SqliteConnection(const std::string& path)
    : connection_(nullptr, sqlite3_close_v2) {
  // The library would take a file that was emptied for a new one.
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  // A missing file passes this test and is created below, while an empty one counts as damage.
  if (!missing && size < kSmallestPage) throw SqliteError(SQLITE_NOTADB);

  sqlite3* opened = nullptr;
  const int code = sqlite3_open(path.c_str(), &opened);
  // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
  connection_.reset(opened);
  Check(opened, code);

  // sqlite3_open does not read the content yet, so a file that is no database shows up here.
  SqliteCommand check = Prepare({"PRAGMA quick_check(1)"});
  if (!check.Read() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
}

}  // namespace Wendrel::Core
