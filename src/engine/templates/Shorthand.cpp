/*
 * Keeps the table of shorthand expanders and turns their YAML text into scene values. The table is
 * filled by static initialisers. Parse moves every parsed value to the origin's place, so that
 * later errors point at the scene's own line.
 */
#include "engine/templates/Shorthand.h"

#include <map>

#include "engine/templates/Yaml.h"

namespace Shorthand {
namespace {

// Filled before main() and never changed afterwards.
std::map<std::string_view, Expand>& Expanders() {
  static std::map<std::string_view, Expand> expanders;
  return expanders;
}

void MoveTo(SceneValue& value, const SceneValue& origin) {
  value.file = origin.file;
  value.line = origin.line;
  for (SceneValue& item : value.items) MoveTo(item, origin);
}

}  // namespace

// A second registration of a key is ignored and returns false.
bool Add(std::string_view key, Expand expand) { return Expanders().emplace(key, expand).second; }

Expand Find(std::string_view key) {
  const auto found = Expanders().find(key);
  return found == Expanders().end() ? nullptr : found->second;
}

std::vector<std::string_view> Keys() {
  std::vector<std::string_view> keys;
  for (const auto& entry : Expanders()) keys.push_back(entry.first);
  return keys;
}

SceneValue Parse(const std::string& yaml, const SceneValue& origin) {
  SceneValue value;
  try {
    value = ParseYaml(yaml, "expansion");
  } catch (const SceneError& error) {
    // Rethrown at the origin, with the parser's whole message as the problem.
    origin.Fail(error.what());
  }
  MoveTo(value, origin);
  return value;
}

}  // namespace Shorthand
