#pragma once

#include <tuple>

// Names the fields of a record that JsonUtil writes, in this order, and reads:
//
//   struct Reward {
//     int keys = 1;
//     std::optional<std::string> title;
//     JSON_FIELDS(keys, title);
//   };
//
// A field is a bool, a number, an enumeration (as its number), a std::string, a JsonValue, another
// record, or a std::optional (null when empty), std::vector or text-keyed std::map of these.
#define JSON_FIELDS(...)                                    \
  auto JsonFields() { return std::tie(__VA_ARGS__); }       \
  auto JsonFields() const { return std::tie(__VA_ARGS__); } \
  static constexpr const char* kJsonNames = #__VA_ARGS__
