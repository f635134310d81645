#pragma once

#include <any>
#include <typeinfo>
#include <vector>

#include "engine/base/Debug.h"

// Cutting, copying and growing lists. One that may be absent is passed as a pointer.
namespace CommonExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

template <class T, class Select>
auto _Select(const std::vector<T>& list, Select select) {
  std::vector<std::decay_t<std::invoke_result_t<Select, const T&>>> results;
  for (const T& entry : list) results.push_back(select(entry));
  return results;
}

// An empty condition keeps every entry.
template <class T>
std::vector<T> _Where(std::vector<T> list,
                      const std::type_identity_t<std::function<bool(const T&)>>& condition) {
  if (condition) std::erase_if(list, std::not_fn(condition));
  return list;
}

template <class T>
std::vector<std::any> _Cast(const std::vector<T>& list) {
  return std::vector<std::any>(list.begin(), list.end());
}

// _Cast<Image>(graphics). Null stays null; an entry of another class throws std::bad_cast.
template <class To, class From>
std::vector<To*> _Cast(const std::vector<From*>& list) {
  return _Select(list, [](From* entry) { return entry ? &dynamic_cast<To&>(*entry) : nullptr; });
}

// A copy of a list, or the values of a dictionary.
template <class Collection>
auto _ToList(const Collection& collection) {
  if constexpr (requires { typename Collection::mapped_type; }) {
    std::vector<typename Collection::mapped_type> values;
    for (const auto& entry : collection) values.push_back(entry.second);
    return values;
  } else {
    return std::vector(collection.begin(), collection.end());
  }
}

// Appends what `ctor` makes until the list has `toCapacity` entries.
template <class T, class Factory>
std::vector<T>* _Expand(std::vector<T>* expandFrom, int toCapacity, Factory ctor) {
  if (!expandFrom) Debug::Error("extendMethod : <_Expand>  Null");
  while (expandFrom && std::ssize(*expandFrom) < toCapacity) expandFrom->push_back(ctor());
  return expandFrom;
}

// Page `_startInde`, counted from 0, of pages of `_num` entries.
template <class T>
std::vector<T> _GetElementFromIndex(const std::vector<T>* _list, int _startInde, int _num) {
  std::vector<T> page;
  if (!_list) return page;
  for (int64_t i = int64_t{_startInde} * _num; i < std::ssize(*_list) && std::ssize(page) < _num;
       ++i) {
    page.push_back(_list->at(i));
  }
  return page;
}

template <class T>
T _Last(const std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
  return list.empty() ? defaultValue : list.back();
}

}  // namespace CommonExtensions
