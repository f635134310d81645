#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Debug.h"

// Cutting, copying and growing lists. One that may be absent is passed as a pointer.
namespace CommonExtensions {

// Rows of `splitLen` entries. With `appendNull`, a last row that is begun is filled up with empty
// slots. An empty list gives one empty row.
template <class T>
std::vector<std::vector<std::optional<T>>> _CastSplit(const std::vector<T>& castFrom,
                                                      size_t splitLen, bool appendNull) {
  if (splitLen == 0) throw std::invalid_argument("a row must hold at least one entry");
  std::vector<std::vector<std::optional<T>>> rows(1);
  for (const T& entry : castFrom) {
    if (rows.back().size() == splitLen) rows.emplace_back();
    rows.back().emplace_back(entry);
  }
  if (appendNull && !castFrom.empty()) rows.back().resize(splitLen);
  return rows;
}

}  // namespace CommonExtensions
