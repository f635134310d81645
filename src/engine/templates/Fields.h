#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/resources/Sprite.h"
#include "engine/templates/FieldSource.h"

// How each type of field is read from a scene. A new type adds a ReadField overload beside itself.

void ReadField(const FieldSource& source, bool& field);
void ReadField(const FieldSource& source, int& field);
void ReadField(const FieldSource& source, float& field);
void ReadField(const FieldSource& source, std::string& field);
void ReadField(const FieldSource& source, Vec2& field);  // [x, y], or one number for both.
void ReadField(const FieldSource& source, Color& field);
void ReadField(const FieldSource& source, Sprite& field);
void ReadField(const FieldSource& source, Event<>& field);  // A call, or a list of calls.

template <class T>
FieldSource::LinkType LinkTo() {
  return {&typeid(T), [](SceneObject* object) { return dynamic_cast<T*>(object) != nullptr; }};
}

template <class T>
void ReadField(const FieldSource& source, Ref<T>& field) {
  field = static_cast<T*>(source.Link(LinkTo<T>()));
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& field) {
  ReadField(source, field.emplace());
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& field) {
  const std::vector<FieldSource> items = source.Items();
  field.clear();
  field.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) ReadField(items[i], field[i]);
}

template <class T>
void ReadField(const FieldSource& source, std::map<std::string, T>& field) {
  for (const auto& [key, entry] : source.Entries()) ReadField(entry, field[key]);
}

// What becomes of a field that the scene leaves out: links find their node, the rest stay.

template <class T>
void DefaultField(const FieldSource&, T&) {}

template <class T>
void DefaultField(const FieldSource& source, Ref<T>& field) {
  field = static_cast<T*>(source.LinkByFieldName(LinkTo<T>(), true));
}

template <class T>
void DefaultField(const FieldSource& source, OptionalRef<T>& field) {
  field = static_cast<T*>(source.LinkByFieldName(LinkTo<T>(), false));
}

template <class T>
void DefaultField(const FieldSource& source, std::vector<Ref<T>>& field) {
  for (SceneObject* object : source.LinksByFieldName(LinkTo<T>())) {
    field.push_back(static_cast<T*>(object));
  }
}

// The fields of one component or record, by name.
class FieldList {
 public:
  struct Field {
    std::string_view name;
    void* address;
    void (*read)(const FieldSource&, void* address, bool isGiven);
    // The objects that it links to, for tools that point at things by field name.
    std::vector<SceneObject*> (*links)(void* address);
  };

  // `names` is the fields' names with commas between them.
  template <class... T>
  void Add(std::string_view names, T&... fields) {
    (fields_.push_back({TakeName(names), &fields, &Read<T>, &Links<T>}), ...);
  }
  const std::vector<Field>& All() const { return fields_; }
  // Null when there is none. A class's own field hides one of its base class.
  const Field* Find(std::string_view name) const;

  // Takes the first name off a comma-separated list.
  static std::string_view TakeName(std::string_view& names);

 private:
  template <class T>
  static void Read(const FieldSource& source, void* address, bool isGiven) {
    T& field = *static_cast<T*>(address);
    isGiven ? ReadField(source, field) : DefaultField(source, field);
  }

  template <class T>
  static std::vector<SceneObject*> Links(void* address) {
    [[maybe_unused]] T& field = *static_cast<T*>(address);
    if constexpr (requires { field.Pointer(); }) {
      return {field.Pointer()};
    } else if constexpr (requires { field.front().Pointer(); }) {
      return {field.begin(), field.end()};
    } else {
      return {};
    }
  }

  std::vector<Field> fields_;
};

template <class T>
requires requires(T record, FieldList fields) { record.DescribeFields(fields); }
void ReadField(const FieldSource& source, T& record) {
  FieldList fields;
  record.DescribeFields(fields);
  source.ReadInto(fields);
}

// In a plain struct: makes it a type of field, written as a map of these members.
#define RECORD_FIELDS(...) \
  void DescribeFields(FieldList& fields) { fields.Add(#__VA_ARGS__, __VA_ARGS__); }

// After an enum, in its namespace: makes it a type of field, written as one of these names.
#define SCENE_ENUM(Enum, ...)                                     \
  inline void ReadField(const FieldSource& source, Enum& field) { \
    using enum Enum;                                              \
    static constexpr Enum kValues[] = {__VA_ARGS__};              \
    field = kValues[source.Choice(#__VA_ARGS__)];                 \
  }
