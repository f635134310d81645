#pragma once

#include <optional>

#include "core/json/JsonMapping.h"
#include "engine/base/Debug.h"

// Records (see JsonFields.h) to and from JSON text. `fileName` only labels a failure.
namespace Wendrel::Core::JsonUtil {

// An empty optional gives "" and a warning. Throws when the value has no JSON form.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = "",
                   bool isforceFormatNone = false) {
  try {
    const JsonValue json = JsonMapping::Write(obj);
    if (!json.IsNull()) return json.Dump(prettyPrint && !isforceFormatNone);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("[{}]--对象转成json字符串 异常--{}", fileName, error.what()));
  }
  Debug::Warning("--------JsonUtil.ToJson object is NULL--------");
  return "";
}

// Nothing, and a log line, when the text is empty or cannot be read as a T. Never throws.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string_view fileName = "") {
  std::optional<T> record;
  if (json.empty()) {
    Debug::Warning("--------JsonUtil.FormJson json string is NULL--------");
    return record;
  }
  try {
    JsonMapping::Read(JsonValue::Parse(json), record);
  } catch (const std::exception& error) {
    Debug::Info("{}-----json字符串序列化为对象 异常-----{}", fileName, error.what());
    record.reset();
  }
  return record;
}

}  // namespace Wendrel::Core::JsonUtil
