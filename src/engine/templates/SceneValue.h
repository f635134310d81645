#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A piece of a scene file that remembers where it was written.
struct SceneValue {
  enum class Kind { Scalar, List, Map, Removal };  // Removal is "~".

  Kind kind = Kind::Map;
  std::string key;                // Its key, when it is an entry of a map.
  std::string text;               // Of a scalar.
  std::vector<SceneValue> items;  // Of a list, or the entries of a map in their order.
  std::shared_ptr<const std::string> file;
  int line = 0;

  // The entry of a map, or null.
  const SceneValue* Find(std::string_view entryKey) const;
  SceneValue* Find(std::string_view entryKey);
  // Puts `value` into a map under that key, in place of any entry that has it.
  SceneValue& Set(std::string_view entryKey, SceneValue value);
  // A new value that counts as written where this one is.
  SceneValue Derive(Kind newKind, std::string newText = {}) const;
  // The text of a scalar. Anything else fails with "expected `what`".
  const std::string& Text(std::string_view what) const;
  // Throws a SceneError that says what was expected and what was found.
  [[noreturn]] void FailExpecting(std::string_view what) const;
  // Throws a SceneError that names the file and the line.
  [[noreturn]] void Fail(const std::string& problem) const;
};

// Reads "file:line: what was expected".
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
