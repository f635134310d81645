#pragma once

#include "assets/requests/DownloadRequest.h"

namespace Wendrel::Asset {

// Downloads a bundle, and keeps each version as a browser would. Without a remote address it reads
// the copy that ships with the game.
class AssetRequest_WebGL : public DownloadRequest {
 public:
  AssetRequest_WebGL() : DownloadRequest(/*retries=*/3) {}

  void LoadAB() override;

 private:
  bool ReLoad() override;
  void SaveBundle(const std::string& bytes) override;
  std::optional<std::string> LocalCopy() const;
  std::string VersionPath() const;
};

}  // namespace Wendrel::Asset
