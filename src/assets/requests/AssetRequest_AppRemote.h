#pragma once

#include "assets/requests/DownloadRequest.h"

namespace Wendrel::Asset {

// Reads a bundle from the cache or the streaming folder, unless the list names another version than
// the one that was last saved. Otherwise it downloads the bundle into the cache.
class AssetRequest_AppRemote : public DownloadRequest {
 public:
  AssetRequest_AppRemote() : DownloadRequest(/*retries=*/1) {}

  void LoadAB() override;

 private:
  void SaveBundle(const std::string& bytes) override;
};

}  // namespace Wendrel::Asset
