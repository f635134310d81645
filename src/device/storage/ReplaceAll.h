/*
 * Replaces text in one left-to-right pass that does not rescan what it has inserted.
 */
#pragma once

#include <string>
#include <string_view>

namespace device {

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty string is found at every position, so the loop would not end.
  if (from.empty()) return text;
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace device
