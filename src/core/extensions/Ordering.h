#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Debug.h"

// Sorting lists, and finding places in sorted ones.
namespace CommonExtensions {

// Sorts a list or an array in place, by rising key. Keys within a millionth count as equal, which
// is not an order that std::sort accepts; hence the Shell sort.
template <class List, class Key>
List& _OrderBy(List& list, Key getOrder) {
  const auto goesFirst = [&](const auto& a, const auto& b) {
    return double{static_cast<float>(getOrder(a))} + 0.000001 < static_cast<float>(getOrder(b));
  };
  const size_t count = std::size(list);
  for (size_t gap = count / 2; gap > 0; gap /= 2) {
    for (size_t i = gap; i < count; ++i) {
      for (size_t j = i; j >= gap && goesFirst(list[j], list[j - gap]); j -= gap) {
        std::swap(list[j], list[j - gap]);
      }
    }
  }
  return list;
}

// Where `insert` belongs in a list sorted by rising key: before any equal entry. -1, and an error
// line, without a key or for an empty list.
template <class T>
int _GetIndex(const std::vector<T>& needInsert, const std::type_identity_t<T>& insert,
              const std::type_identity_t<std::function<int(const T&)>>& getCompare) {
  const auto fail = [](const char* reason) {
    Debug::Error("ExtendFunc GetIndex {}", reason);
    return -1;
  };
  if (!getCompare) return fail("getCompare can't be null");
  if (needInsert.empty()) return fail("orderList.Count==0");
  const int key = getCompare(insert);
  if (key < getCompare(needInsert.front())) return 0;
  if (getCompare(needInsert.back()) < key) return needInsert.size();
  for (size_t i = 0; i < needInsert.size(); ++i) {
    if (getCompare(needInsert[i]) >= key) return i;
  }
  return fail("null result");  // The keys changed meanwhile.
}

// The first entry that `insertToCompare` is less than, else the last; nothing if there is none.
template <class T, class Less>
std::optional<T> _Next(const std::vector<T>* list, const std::type_identity_t<T>& insertToCompare,
                       Less compare_ALessB) {
  if (!list || list->empty()) return std::nullopt;
  for (const T& entry : *list) {
    if (compare_ALessB(insertToCompare, entry)) return entry;
  }
  return list->back();
}

}  // namespace CommonExtensions
