#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wendrel::Core {

// A piece of JSON of any shape. It never changes and is cheap to copy. Whatever does not fit (bad
// syntax, a value of another kind) throws a std::exception.
class JsonValue {
 public:
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;  // null
  static JsonValue Parse(std::string_view text);
  static JsonValue Bool(bool value);
  static JsonValue Integer(int64_t value);
  static JsonValue Number(double value);
  static JsonValue Number(float value);
  static JsonValue String(std::string_view value);
  static JsonValue Array(const std::vector<JsonValue>& items);
  static JsonValue Object(const std::vector<Member>& members);

  bool IsNull() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Tables and services are loose about quotes, so "12" reads as a number and 12 as a text.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  std::string AsString() const;
  std::vector<JsonValue> Items() const;
  std::vector<Member> Members() const;  // In the order written.

  // Null when there is no such member, or this is no object.
  JsonValue operator[](std::string_view key) const;

  std::string Dump(bool indented = false) const;

 private:
  friend struct JsonAccess;
  std::shared_ptr<const void> node_;  // A node of the library's tree; it keeps the tree alive.
};

}  // namespace Wendrel::Core
