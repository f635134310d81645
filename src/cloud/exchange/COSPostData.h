#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonFields.h"

// The body of a request to the key service.
struct COSPostData {
  std::string action;      // "get" or "put".
  std::string credential;  // "word:time:folder", encrypted.
  JSON_FIELDS(action, credential);

  // The JSON for the action `type` on the folder `openid`. Throws when the settings' key is faulty.
  static std::string GetBytes(int time, const std::string& openid, const std::string& type,
                              bool isShowLog = false);

  // To and from Base64. An empty text gives nothing.
  static std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key);
  static std::optional<std::string> AesDecrypt_ECB(std::string_view text, std::string_view key);
};
