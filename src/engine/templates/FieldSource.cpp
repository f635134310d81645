/*
 * Gives field readers a scene value in the shape they ask for, and fails when it has another.
 * ReadInto drives the reading: each field in the list gets a FieldSource of its own, and a nested
 * record comes back to ReadInto. Every failure here ends in a SceneError at the value's place.
 */
#include "engine/templates/FieldSource.h"

#include <fmt/core.h>

#include "engine/templates/Fields.h"
#include "engine/templates/SceneValue.h"
#include "engine/templates/UnknownName.h"

using Kind = SceneValue::Kind;

void FieldSource::Fail(const std::string& expected) const {
  value_->FailExpecting(fmt::format("{} for '{}'", expected, name_));
}

const std::string& FieldSource::Text(const std::string& expected) const {
  if (value_->kind != Kind::Scalar) Fail(expected);
  return value_->text;
}

std::vector<FieldSource> FieldSource::Items() const {
  if (value_->kind != Kind::List) return {*this};
  std::vector<FieldSource> items;
  for (const SceneValue& item : value_->items) items.emplace_back(item, name_, node_);
  return items;
}

std::vector<std::pair<std::string, FieldSource>> FieldSource::Entries() const {
  if (value_->kind != Kind::Map) Fail("a map");
  std::vector<std::pair<std::string, FieldSource>> entries;
  for (const SceneValue& entry : value_->items) {
    entries.emplace_back(entry.key, FieldSource(entry, entry.key, node_));
  }
  return entries;
}

size_t FieldSource::Choice(std::string_view names) const {
  std::string_view rest = names;
  // For "true, false" and the text "false", the first pass takes "true" and the second returns 1.
  // A list or map skips the loop and fails.
  for (size_t index = 0; value_->kind == Kind::Scalar && !rest.empty(); ++index) {
    if (FieldList::TakeName(rest) == value_->text) return index;
  }
  Fail(fmt::format("one of {}", names));
}

void FieldSource::ReadInto(const FieldList& fields) const {
  const bool isMap = value_->kind == Kind::Map;
  // All keys are checked before any field is read, so an unknown one throws while the fields are
  // still untouched.
  for (const SceneValue& entry : value_->items) {
    if (!isMap || fields.Find(entry.key)) continue;
    std::vector<std::string_view> names;
    for (const FieldList::Field& field : fields.All()) names.push_back(field.name);
    entry.Fail(UnknownName(fmt::format("{} field", name_), entry.key, names));
  }
  for (const FieldList::Field& field : fields.All()) {
    // A lone 5 goes to the first field; for the others Find returns null, and they get their
    // defaults.
    const bool takesAll = !isMap && &field == &fields.All().front();
    const SceneValue* given = takesAll ? value_ : value_->Find(field.name);
    field.read({given ? *given : *value_, field.name, node_}, field.address, given);
  }
}
