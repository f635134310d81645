#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Debug.h"

// Look-ups in a std::map or the like that may be absent.
namespace CommonExtensions {

// The value under `key`, else `defaultValue`. A null key or dictionary gives an empty value
// instead.
template <class Map>
typename Map::mapped_type _TryGetValueSafely(const Map* dic, const typename Map::key_type& key,
                                             typename Map::mapped_type defaultValue = {}) {
  if constexpr (std::is_pointer_v<typename Map::key_type>) {
    if (!key) return {};
  }
  if (!dic) {
    Debug::Error("Null Dic Error");
    return {};
  }
  const auto entry = dic->find(key);
  return entry == dic->end() ? defaultValue : entry->second;
}

// The value under `key`, which `newHandler` makes if need be. Null without a dictionary or handler.
template <class Map>
typename Map::mapped_type* _TryGetOrNewDicValue(
    Map* dic, const typename Map::key_type& key,
    const std::function<typename Map::mapped_type()>& newHandler) {
  if (!dic || !newHandler) return nullptr;
  if (!dic->contains(key)) dic->emplace(key, newHandler());
  return &dic->at(key);
}

}  // namespace CommonExtensions
