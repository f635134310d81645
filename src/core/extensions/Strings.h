#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// Cutting and joining UTF-8 texts.
namespace CommonExtensions {

// What follows the first character of the last `value`; all of `str` when nothing does.
std::string GetLastSuffix(std::string_view str, std::string_view value);
// The pieces between the matches of the pattern `value`, empty ones included, with what its groups
// captured between them.
std::vector<std::string> Split_Regex(const std::string& target, const std::string& value);
// The last and the first piece of `str`, cut at `split`.
std::string _SplitLast(std::string_view str, char split);
std::string _SubString(std::string_view str, char split);

// The entries with `split` between them, and none at the end.
template <class T>
std::string GetString(const std::vector<T>& list, char split) {
  std::string text;
  for (const T& entry : list) text += fmt::format("{}{}", entry, split);
  return text.erase(text.find_last_not_of(split) + 1);
}

}  // namespace CommonExtensions
