/*
 * Takes names off the front of a list, moving the caller's view along.
 */
#include "core/json/JsonMapping.h"

#include <algorithm>

namespace Wendrel::Core::JsonMapping {

std::string_view TakeName(std::string_view& names) {
  constexpr std::string_view kSeparators = ", ";
  // With only separators left the search gives npos, and a view may not be cut by more than its
  // size.
  names.remove_prefix(std::min(names.find_first_not_of(kSeparators), names.size()));
  const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace Wendrel::Core::JsonMapping
