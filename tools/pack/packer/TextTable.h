#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/templates/SceneValue.h"
#include "tools/pack/packer/Faults.h"
#include "tools/pack/packer/SourceTree.h"

// The language table. A texts file maps each key to its translations, by language.
class TextTable {
 public:
  explicit TextTable(Faults& faults) : faults_(faults) {}

  void AddShared(const SourceFile& file);
  // Its keys get the level's number: "question" becomes ques_level_9, and "foo" level_9_foo.
  void AddLevel(const SourceFile& file, int number);

  // It is a fault to use a key that is not in the table.
  void CheckKey(const std::string& key, const std::string& file, int line) const;
  void CheckKeysInCode(const SourceFile& file) const;

  std::string Json() const;

 private:
  std::optional<SceneValue> Parse(const SourceFile& file);
  void AddRow(const std::string& key, const SceneValue& translations);
  void CheckTranslations(const SceneValue& translations);
  void Report(const SceneValue& place, const std::string& problem);

  Faults& faults_;
  std::map<std::string, SceneValue> rows_;
};
