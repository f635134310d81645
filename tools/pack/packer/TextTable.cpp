/*
 * Builds the table of translations from YAML files, checks it and writes it as JSON. Shared and
 * level files take the same way: Parse reads the map, and AddRow stores each entry and checks its
 * languages. Problems are collected as faults while the work goes on, so one run reports many. The
 * key checks and Json read the rows as they are at that moment, so all files must be added first,
 * or good keys would be reported as unknown.
 */
#include "tools/pack/packer/TextTable.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/templates/UnknownName.h"
#include "engine/templates/Yaml.h"

namespace {

const std::vector<std::string_view> kLanguages = {"English",  "Chinese_TW", "Chinese_CH",
                                                  "Japanese", "Korean",     "Vietnamese",
                                                  "Thai",     "Arabic",     "Indonesian"};

// The keys that every level has, and how each begins in the table.
const std::map<std::string, std::string> kLevelKeys = {
    {"question", "ques_level_"}, {"hint", "hint_level_"}, {"tip", "tips_level_"}};

// Such as "{0}".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> placeholders;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find_first_not_of("0123456789", open + 1);
    if (close == text.npos || (text[close] != '}' && text[close] != ':')) continue;
    placeholders.insert(text.substr(open, close - open));
  }
  return placeholders;
}

}  // namespace

void TextTable::AddShared(const SourceFile& file) {
  if (const auto texts = Parse(file)) {
    for (const SceneValue& entry : texts->items) AddRow(entry.key, entry);
  }
}

// For level 9, "hint" becomes hint_level_9 and "tip" becomes tips_level_9. A missing standard text
// is reported at the map as a whole, and the entries that exist are still added.
void TextTable::AddLevel(const SourceFile& file, int number) {
  const auto texts = Parse(file);
  if (!texts) return;
  for (const auto& [key, prefix] : kLevelKeys) {
    if (!texts->Find(key)) Report(*texts, "every level needs the text '" + key + "'");
  }
  for (const SceneValue& entry : texts->items) {
    const auto standard = kLevelKeys.find(entry.key);
    AddRow(standard == kLevelKeys.end() ? fmt::format("level_{}_{}", number, entry.key)
                                        : standard->second + std::to_string(number),
           entry);
  }
}

std::optional<SceneValue> TextTable::Parse(const SourceFile& file) {
  try {
    SceneValue texts = ParseYaml(file.contents, file.path);
    // Throws a SceneError, so a file of the wrong shape is reported by the same handler as one
    // that does not parse.
    if (texts.kind != SceneValue::Kind::Map) texts.FailExpecting("a map of keys");
    return texts;
  } catch (const SceneError& error) {
    faults_.Add(error.what());
    return std::nullopt;
  }
}

void TextTable::AddRow(const std::string& key, const SceneValue& translations) {
  // The first row with a key stays in the table. The later one is reported with the place of the
  // first, and its translations are still checked. Shared and level files can clash here: a shared
  // "level_9_foo" meets the "foo" of level 9.
  const auto [row, isNew] = rows_.emplace(key, translations);
  if (!isNew) {
    Report(translations, fmt::format("duplicate key '{}', also at {}:{}", key, *row->second.file,
                                     row->second.line));
  }
  CheckTranslations(translations);
}

void TextTable::CheckTranslations(const SceneValue& translations) {
  if (translations.kind != SceneValue::Kind::Map) {
    return Report(translations, "expected a map of languages for '" + translations.key + "'");
  }
  for (const std::string_view language : kLanguages) {
    if (translations.Find(language)) continue;
    Report(translations, fmt::format("'{}' has no {} text", translations.key, language));
  }
  const SceneValue* english = translations.Find("English");
  for (const SceneValue& entry : translations.items) {
    if (!std::ranges::count(kLanguages, entry.key)) {
      // Each entry gets at most one fault, for the first of these tests that it fails. Without an
      // English text there is nothing to compare placeholders with, so that test is skipped.
      Report(entry, UnknownName("language", entry.key, kLanguages));
    } else if (entry.text.find_first_not_of(" \n") == entry.text.npos) {
      Report(entry, "expected a text for " + entry.key);
    } else if (english && Placeholders(entry.text) != Placeholders(english->text)) {
      Report(entry, "expected the same placeholders in " + entry.key + " as in English");
    }
  }
}

void TextTable::Report(const SceneValue& place, const std::string& problem) {
  faults_.Add(*place.file, place.line, problem);
}

void TextTable::CheckKey(const std::string& key, const std::string& file, int line) const {
  if (rows_.contains(key)) return;
  std::vector<std::string_view> keys;
  // These views point into the keys of the table, which does not change during the call.
  for (const auto& row : rows_) keys.push_back(row.first);
  faults_.Add(file, line, UnknownName("text key", key, keys));
}

// Checks only keys written as a whole literal. Get("foo") looks up foo, while Get("level_" + n)
// has a space after the closing quote and is skipped, as is a call that starts with a variable. A
// line break between the bracket and the literal is allowed, and the fault is placed on the
// literal's line.
void TextTable::CheckKeysInCode(const SourceFile& file) const {
  constexpr std::string_view kCall = "Localization::Get(";
  const std::string& code = file.contents;
  for (const size_t call : file.Occurrences(kCall)) {
    const size_t open = code.find_first_not_of(" \n", call + kCall.size());
    if (open == code.npos || code[open] != '"') continue;
    const size_t close = code.find('"', open + 1);
    // A literal that something is added to is only the start of a key.
    if (close == code.npos || (code[close + 1] != ')' && code[close + 1] != ',')) continue;
    CheckKey(code.substr(open + 1, close - open - 1), file.path, file.LineAt(open));
  }
}

// Rows come in the order of their keys, and the ordered JSON type keeps "ID" first and the
// languages in the order of kLanguages, so equal tables give equal text. A language that a row
// lacks is left out of it.
std::string TextTable::Json() const {
  auto rows = nlohmann::ordered_json::array();
  for (const auto& [key, translations] : rows_) {
    auto& row = rows.emplace_back();
    row["ID"] = key;
    for (const std::string_view language : kLanguages) {
      if (const SceneValue* entry = translations.Find(language)) row[entry->key] = entry->text;
    }
  }
  return nlohmann::ordered_json{{"datas", std::move(rows)}}.dump() + "\n";
}
