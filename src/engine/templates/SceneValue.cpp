/*
 * Searches and edits the tree of scene values, and words its errors. A map is a vector of keyed
 * entries searched from the front, which keeps their order. Failures pass through Fail, which adds
 * the file and line.
 */
#include "engine/templates/SceneValue.h"

#include <fmt/core.h>

#include <utility>

namespace {

std::string Describe(const SceneValue& value) {
  if (value.kind == SceneValue::Kind::Scalar) return "'" + value.text + "'";
  if (value.kind == SceneValue::Kind::List) return fmt::format("a list of {}", value.items.size());
  return value.kind == SceneValue::Kind::Map ? "a map" : "~";
}

}  // namespace

const SceneValue* SceneValue::Find(std::string_view entryKey) const {
  if (kind != Kind::Map) return nullptr;
  for (const SceneValue& entry : items) {
    if (entry.key == entryKey) return &entry;
  }
  return nullptr;
}

SceneValue* SceneValue::Find(std::string_view entryKey) {
  return const_cast<SceneValue*>(std::as_const(*this).Find(entryKey));
}

SceneValue& SceneValue::Set(std::string_view entryKey, SceneValue value) {
  value.key = entryKey;
  // A replaced entry keeps its position but takes the new value's file and line. Appending may
  // move the items, so pointers and references into them from earlier calls can dangle.
  if (SceneValue* old = Find(entryKey)) return *old = std::move(value);
  return items.emplace_back(std::move(value));
}

SceneValue SceneValue::Derive(Kind newKind, std::string newText) const {
  // Key and items stay empty.
  return {.kind = newKind, .text = std::move(newText), .file = file, .line = line};
}

const std::string& SceneValue::Text(std::string_view what) const {
  if (kind != Kind::Scalar) FailExpecting(what);
  return text;
}

void SceneValue::FailExpecting(std::string_view what) const {
  Fail(fmt::format("expected {}, found {}", what, Describe(*this)));
}

void SceneValue::Fail(const std::string& problem) const {
  throw SceneError(fmt::format("{}:{}: {}", file ? *file : "scene", line, problem));
}
