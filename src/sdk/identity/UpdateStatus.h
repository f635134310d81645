#pragma once

#include <string>
#include <tuple>

#include "core/json/JsonFields.h"
#include "engine/base/Debug.h"

namespace W_SDK {

// The question of a check for a newer version.
struct DataPostUpdateNewVersion {
  std::string idGame;
  std::string os;
  int current_version = 0;
  JSON_FIELDS(idGame, os, current_version);
};

// Its answer.
struct UpdateStatus {
  int status = 0;
  int offset_show = 0;
  std::string title;
  std::string description;
  std::string url_store;
  std::string url_store_ios;
  int version = 0;
  JSON_FIELDS(status, offset_show, title, description, url_store, url_store_ios, version);

  void Debug() const {
    ::Debug::Info(
        "status {} offset_show {} title {} description {} url_store_android {} url_store_ios {} "
        "version {}",
        status, offset_show, title, description, url_store, url_store_ios, version);
  }
};

}  // namespace W_SDK
