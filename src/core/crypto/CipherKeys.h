#pragma once

#include <string>

#include "core/json/JsonFields.h"

namespace Wendrel::Core {

// The resource "CipherKeys": texts of 16 characters, each an AES-128 key. They ship with the game,
// so they only keep data from a casual reader.
struct CipherKeys {
  std::string userRecordKey;
  std::string defaultAesKey;
  JSON_FIELDS(userRecordKey, defaultAesKey);

  // Empty keys when the resource is missing.
  static CipherKeys Load();
};

}  // namespace Wendrel::Core
