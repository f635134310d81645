/*
 * Turns C++ values into JsonValue and back, choosing the branch for each type while compiling.
 * Write and Read call themselves for whatever a record, optional, map or list contains, so nested
 * types need no code of their own. For records both go through ForEachField, which pairs each
 * field with its name. Their branches must cover the same types, or a value could be written and
 * not read back. A Read that throws leaves the fields before the failure already changed.
 */
#pragma once

#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "core/json/JsonFields.h"
#include "core/json/JsonValue.h"

// Between C++ values and JsonValue. JsonFields.h lists the types that are understood.
namespace Wendrel::Core::JsonMapping {

template <class T>
concept Record = requires(T value) {
  value.JsonFields();
};
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
// A std::map has a `mapped_type` and a std::vector has none, which keeps maps out of the list
// branch at the end.
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

template <Record T, class Visit>
void ForEachField(T& record, Visit visit) {
  std::string_view names = T::kJsonNames;
  // The names and the fields come from the same macro arguments, so they share one order. The
  // comma fold runs from left to right, and each step takes exactly one name off; any other order
  // would pair names with the wrong fields.
  std::apply([&](auto&... field) { (visit(TakeName(names), field), ...); }, record.JsonFields());
}

template <class T>
JsonValue Write(const T& value) {
  // The order of the branches matters. A bool is integral too and would be written as a number,
  // and a std::string would end up in the last branch as a list of characters.
  if constexpr (std::same_as<T, JsonValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return JsonValue::Bool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return JsonValue::Integer(static_cast<int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return JsonValue::Number(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return JsonValue::String(value);
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : JsonValue();
  } else if constexpr (Record<T>) {
    std::vector<JsonValue::Member> members;
    ForEachField(value, [&](auto name, auto& field) { members.emplace_back(name, Write(field)); });
    return JsonValue::Object(members);
  } else if constexpr (Map<T>) {
    std::vector<JsonValue::Member> members;
    for (const auto& [key, item] : value) members.emplace_back(key, Write(item));
    return JsonValue::Object(members);
  } else {
    std::vector<JsonValue> items;
    for (const auto& item : value) items.push_back(Write(item));
    return JsonValue::Array(items);
  }
}

// What is null or missing leaves `value` as it is; unknown members are ignored.
template <class T>
void Read(const JsonValue& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::same_as<T, JsonValue>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    const int64_t number = json.AsInteger();
    value = static_cast<T>(number);
    // Casting back reveals a loss: 300 read into a uint8_t becomes 44, which is not 300, so this
    // throws.
    if (static_cast<int64_t>(value) != number) throw std::out_of_range("number out of range");
  } else if constexpr (std::floating_point<T>) {
    value = json.AsNumber();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (Optional<T>) {
    // A fresh value replaces the old one, so members missing from the JSON get the defaults of the
    // type, not what the optional held before.
    Read(json, value.emplace());
  } else if constexpr (Record<T>) {
    if (!json.IsObject()) throw std::invalid_argument("expected an object");
    ForEachField(value, [&](auto name, auto& field) { Read(json[name], field); });
  } else if constexpr (Map<T>) {
    value.clear();
    // `value[key]` makes the entry before it is read, so a null item still leaves its key, with a
    // default value.
    for (const auto& [key, item] : json.Members()) Read(item, value[key]);
  } else {
    value.clear();
    for (const JsonValue& item : json.Items()) {
      // Starts from a default, so [1, null, 3] gives 1, 0, 3 for ints. Being a local, it also
      // serves a std::vector<bool>, whose entries cannot be bound to a bool&.
      typename T::value_type element{};
      Read(item, element);
      value.push_back(std::move(element));
    }
  }
}

}  // namespace Wendrel::Core::JsonMapping
