#pragma once

#include <string>
#include <vector>

#include "core/json/JsonFields.h"

// The resource "CloudSave". With a blank address, whatever needs it fails without sending anything.
struct CloudSettings {
  static constexpr char kDefaultRegion[] = "ap-chengdu";
  static constexpr char kHongKongRegion[] = "ap-hongkong";

  // A bucket, and the key service that admits to it.
  struct Place {
    std::string bucket;
    std::string keyUrl;
    JSON_FIELDS(bucket, keyUrl);
  };

  std::vector<std::string> projectNames;  // In the order of CosMgr::CosProjectName.
  Place standard;
  Place project0;
  Place project0HongKong;
  std::string timeUrl;
  std::string hongKongTimeUrl;
  std::string publicTimestampUrl;
  std::string storageUrl;  // "{bucket}" and "{region}" are filled in.
  int storageTimeoutSeconds = 60;
  std::string credentialWord;
  std::string credentialKey;  // 16 characters, shared with the key service.
  JSON_FIELDS(projectNames, standard, project0, project0HongKong, timeUrl, hongKongTimeUrl,
              publicTimestampUrl, storageUrl, storageTimeoutSeconds, credentialWord, credentialKey);

  // Read on first use. A missing or faulty resource gives a warning and blank settings.
  static const CloudSettings& Get();

  // "" for a row that is not there.
  std::string ProjectName(size_t row) const;
};
