#pragma once

#include <optional>

#include "core/json/JsonMapping.h"

// Like JsonUtil::FromJson, but silent: the parser's complaint quotes the text that it stumbled on.
template <class Record>
std::optional<Record> ReadSecretJson(std::string_view text) {
  try {
    std::optional<Record> record;
    Wendrel::Core::JsonMapping::Read(Wendrel::Core::JsonValue::Parse(text), record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
