#pragma once

#include "assets/requests/AssetRequestBase.h"
#include "engine/net/WebRequest.h"

namespace Wendrel::Asset {

// What the kinds of request that can download their bundle have in common.
class DownloadRequest : public AssetRequestBase {
 public:
  bool isDone() const override;

 protected:
  explicit DownloadRequest(int retries) : reLoadCount(retries) {}

  // Sends the download from the remote address, and waits for it.
  void Download();
  bool ReLoad() override;
  // Gets a download that has proved to be a bundle, so that a bad one never replaces a good one.
  virtual void SaveBundle(const std::string& bytes) = 0;

  static bool Exists(const std::string& path);

 private:
  void CreateWebReuest();
  std::shared_ptr<AssetBundle> TakeBundle() override;

  std::optional<WebRequest> webRequest;
  int reLoadCount;  // Retries that are left.
};

}  // namespace Wendrel::Asset
