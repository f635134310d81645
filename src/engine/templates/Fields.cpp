/*
 * Reads the basic field types, and looks up and splits field names. Each reader gets its text or
 * items from the FieldSource and turns them into a value, or fails with a description of the form
 * it wanted. Vec2 builds on the float reader, so its parts follow the same rules as single
 * numbers.
 */
#include "engine/templates/Fields.h"

#include <charconv>
#include <cmath>

#include "engine/templates/SceneValue.h"
#include "engine/templates/loading/ResourcePaths.h"

namespace {

template <class Number>
void ReadNumber(const FieldSource& source, Number& field, const std::string& expected) {
  std::string_view text = source.Text(expected);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), field);
  // The whole text must be used, so "12px" fails, as does "1.5" for an int. from_chars accepts
  // "inf" and "nan", which isfinite then rejects.
  if (error != std::errc() || end != text.end() || !std::isfinite(field)) source.Fail(expected);
}

}  // namespace

void ReadField(const FieldSource& source, bool& field) {
  field = source.Choice("true, false") == 0;
}
void ReadField(const FieldSource& source, int& field) { ReadNumber(source, field, "an integer"); }
void ReadField(const FieldSource& source, float& field) { ReadNumber(source, field, "a number"); }
void ReadField(const FieldSource& source, std::string& field) { field = source.Text("a text"); }

void ReadField(const FieldSource& source, Vec2& field) {
  const std::vector<FieldSource> items = source.Items();
  // A scalar counts as one item, which is both front and back: 3 gives (3, 3). A list of one is
  // refused.
  if (source.Value().kind != SceneValue::Kind::Scalar && items.size() != 2) {
    source.Fail("[x, y] or one number");
  }
  ReadField(items.front(), field.x);
  ReadField(items.back(), field.y);
}

void ReadField(const FieldSource& source, Color& field) {
  const std::string expected = R"(a colour, "#RRGGBB" or "#RRGGBBAA",)";
  const std::optional<Color> color = Color::Parse(source.Text(expected));
  if (!color) source.Fail(expected);
  field = *color;
}

void ReadField(const FieldSource& source, Sprite& field) {
  // Cleared first, so that an empty text means no picture.
  field = {};
  if (source.Text("a picture").empty()) return;
  for (const std::string& path : ResourcePaths(source.Value())) {
    if ((field = Sprite::Load(path))) return;
  }
  FailToFind(source.Value(), "picture");
}

const FieldList::Field* FieldList::Find(std::string_view name) const {
  // Searched from the back, since base classes add their fields first and the derived class's must
  // win.
  for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
    if (field->name == name) return &*field;
  }
  return nullptr;
}

// From "x, y" this returns "x" and leaves " y"; the next call trims the space and leaves nothing.
// The result points into the caller's text, which must outlive it.
std::string_view FieldList::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  while (name.starts_with(' ')) name.remove_prefix(1);
  while (name.ends_with(' ')) name.remove_suffix(1);
  return name;
}
