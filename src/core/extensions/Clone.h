#pragma once

#include "core/json/JsonUtil.h"

namespace CommonExtensions {

// A copy of what a record writes as JSON. Nothing, and a log line, when that fails.
template <class T>
std::optional<T> CloneObj(const T& obj) {
  namespace JsonUtil = Wendrel::Core::JsonUtil;
  try {
    return JsonUtil::FromJson<T>(JsonUtil::ToJson(obj));
  } catch (const std::exception& error) {
    Debug::Error("Clone 失败 {}", error.what());
    return std::nullopt;
  }
}

}  // namespace CommonExtensions
