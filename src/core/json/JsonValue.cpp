/*
 * Implements an immutable JSON value over nlohmann's ordered tree. A value is a shared pointer to
 * one node: Parse and the factories make a new tree and point at its root, while Items, Members
 * and operator[] point into the parent's tree and share its ownership. JsonAccess alone converts
 * between the untyped pointer and a library node. The scalar readers also take quoted numbers and
 * flags, by parsing the string's text as JSON once more.
 */
#include "core/json/JsonValue.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/JsonNesting.h"

namespace Wendrel::Core {

using Json = nlohmann::ordered_json;

struct JsonAccess {
  // An empty pointer stands for null. The static node gives such values something to refer to that
  // outlives the call.
  static const Json& Node(const JsonValue& value) {
    static const Json kNull;
    return value.node_ ? *static_cast<const Json*>(value.node_.get()) : kNull;
  }
  static JsonValue Root(Json json) {
    JsonValue value;
    value.node_ = std::make_shared<const Json>(std::move(json));
    return value;
  }
  static JsonValue Child(const JsonValue& parent, const Json& child) {
    JsonValue value;
    // Shares the parent's ownership but points at the child, so a member can outlive the value it
    // came from without being copied.
    value.node_ = {parent.node_, &child};
    return value;
  }
};

namespace {

bool CheckDepth(int depth, Json::parse_event_t, Json&) {
  // Throws rather than returning false, because false would only discard this element and let the
  // parse go on.
  if (depth > kDeepestJsonNesting) throw std::invalid_argument("nested too deeply");
  return true;
}

[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found) {
  throw std::invalid_argument(fmt::format("expected {}, found {}", kind, found.type_name()));
}

// A number or a flag, whether or not it was written in quotes.
JsonValue Unquoted(const JsonValue& value) {
  // Takes off one layer of quotes: the string "12" becomes the number 12. Text that is not JSON
  // throws here.
  return value.IsString() ? JsonValue::Parse(value.AsString()) : value;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  return JsonAccess::Root(Json::parse(text, CheckDepth));
}
JsonValue JsonValue::Bool(bool value) { return JsonAccess::Root(value); }
JsonValue JsonValue::Integer(int64_t value) { return JsonAccess::Root(value); }
JsonValue JsonValue::Number(double value) { return JsonAccess::Root(value); }
JsonValue JsonValue::String(std::string_view value) { return JsonAccess::Root(value); }

// By way of its shortest decimal form, so that 0.1f is not written as 0.10000000149011612.
JsonValue JsonValue::Number(float value) {
  // A value that is not finite has no decimal form that Parse accepts, so it goes through as it
  // is. The conditional has type double, so this calls the other overload and not itself.
  return Number(std::isfinite(value) ? Parse(fmt::format("{}", value)).AsNumber() : value);
}

JsonValue JsonValue::Array(const std::vector<JsonValue>& items) {
  Json array = Json::array();
  // Copies the item's whole subtree, so the new array does not depend on the trees its items came
  // from.
  for (const JsonValue& item : items) array.push_back(JsonAccess::Node(item));
  return JsonAccess::Root(std::move(array));
}

JsonValue JsonValue::Object(const std::vector<Member>& members) {
  Json object = Json::object();
  // A repeated key keeps its first position and takes the last value.
  for (const auto& [key, value] : members) object[key] = JsonAccess::Node(value);
  return JsonAccess::Root(std::move(object));
}

bool JsonValue::IsNull() const { return JsonAccess::Node(*this).is_null(); }
bool JsonValue::IsString() const { return JsonAccess::Node(*this).is_string(); }
bool JsonValue::IsArray() const { return JsonAccess::Node(*this).is_array(); }
bool JsonValue::IsObject() const { return JsonAccess::Node(*this).is_object(); }

bool JsonValue::AsBool() const {
  const JsonValue value = Unquoted(*this);
  const Json& node = JsonAccess::Node(value);
  // Any number but zero counts as true, so 1 and "1" both do. Null, arrays and objects throw in
  // get.
  return node.is_number() ? node != 0 : node.get<bool>();
}

int64_t JsonValue::AsInteger() const {
  // Must stay a named local: Unquoted may have made a new tree, and the node below is a reference
  // into it.
  const JsonValue value = Unquoted(*this);
  const Json& node = JsonAccess::Node(value);
  // Throws for anything but a number, so the test below deals with numbers only.
  const double number = node.get<double>();
  // 3.0 is accepted as 3, while 3.5 and 1e19 are refused. An unsigned value above INT64_MAX is
  // refused too, since the conversion would wrap it to a negative number.
  const bool fits = node.is_number_float()
                        ? number == std::trunc(number) && std::abs(number) < 0x1p63
                        : !node.is_number_unsigned() || node.get<uint64_t>() <= INT64_MAX;
  if (!fits) ThrowExpected("a whole number of 64 bits", node);
  return node.get<int64_t>();
}

double JsonValue::AsNumber() const { return JsonAccess::Node(Unquoted(*this)).get<double>(); }

std::string JsonValue::AsString() const {
  const Json& node = JsonAccess::Node(*this);
  // Numbers and flags give their JSON text, so 12 reads as "12". Null, arrays and objects throw in
  // get.
  return node.is_number() || node.is_boolean() ? node.dump() : node.get<std::string>();
}

std::vector<JsonValue> JsonValue::Items() const {
  const Json& node = JsonAccess::Node(*this);
  if (!node.is_array()) ThrowExpected("an array", node);
  std::vector<JsonValue> items;
  for (const Json& item : node) items.push_back(JsonAccess::Child(*this, item));
  return items;
}

std::vector<JsonValue::Member> JsonValue::Members() const {
  const Json& node = JsonAccess::Node(*this);
  if (!node.is_object()) ThrowExpected("an object", node);
  std::vector<Member> members;
  for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonAccess::Child(*this, value));
  }
  return members;
}

JsonValue JsonValue::operator[](std::string_view key) const {
  const Json& node = JsonAccess::Node(*this);
  // On a node that is no object, find returns end, so lookups can be chained through missing
  // members and yield null.
  const auto member = node.find(key);
  return member == node.end() ? JsonValue() : JsonAccess::Child(*this, *member);
}

std::string JsonValue::Dump(bool indented) const {
  return JsonAccess::Node(*this).dump(indented ? 2 : -1);
}

}  // namespace Wendrel::Core
