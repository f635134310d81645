#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A thin cover over the SQLite library. Every failure throws SqliteError.
namespace Wendrel::Core {

using SqlValue = std::variant<std::string, int, int64_t, float>;

// SQL text with a "?" for each of the values, which are bound and never become part of the text.
struct SqlStatement {
  std::string text;
  std::vector<SqlValue> values;
};

class SqliteError : public std::runtime_error {
 public:
  explicit SqliteError(int code);
  SqliteError(int code, const std::string& message) : runtime_error(message), code_(code) {}
  // For a statement after opening failed, which the disk is to blame for.
  static SqliteError NotOpen();

  // Whether the file itself is at fault, rather than the disk or the statement.
  bool IsDamage() const;
  // Whether the disk is full or the folder cannot be written, which is no fault of the file.
  bool IsFullOrReadOnly() const;

 private:
  int code_;
};

// A prepared statement, and the row of its result that it has reached.
class SqliteCommand {
 public:
  SqliteCommand(sqlite3* connection, const SqlStatement& statement);

  // Runs the statement up to its next row. False when there is none.
  bool Read();
  int ColumnIndex(std::string_view name) const;
  std::string Text(int column) const;
  int Int(int column) const;
  float Float(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class SqliteConnection {
 public:
  // Creates a missing file, and checks an existing one for damage.
  explicit SqliteConnection(const std::string& path);

  SqliteCommand Prepare(const SqlStatement& statement) { return {connection_.get(), statement}; }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Wendrel::Core
