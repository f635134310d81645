#include "assets/requests/DownloadRequest.h"

#include <filesystem>

#include "assets/Asset.h"
#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "core/text/Split.h"

namespace Wendrel::Asset {
namespace {

constexpr double kTimeoutSeconds = 30;

std::string RemoteUrl(const std::string& realName) {
  std::string url = AssetConfig::Current().cdnUrl_AppRemote;
  if (url.ends_with('/')) url.pop_back();
  const std::string path = "StreamingAssets/" + AssetUtility::GetPlatformName() + "/" + realName;
  for (const std::string& part : SplitText(path, '/')) {
    if (!part.empty()) url += "/" + EscapeForUrl(part);
  }
  return url;
}

}  // namespace

bool DownloadRequest::isDone() const {
  return webRequest ? webRequest->IsDone() : AssetRequestBase::isDone();
}

void DownloadRequest::Download() {
  CreateWebReuest();
  StartCor();
  Asset::OnShowResLoad().Invoke(isShowLoad);
}

void DownloadRequest::CreateWebReuest() {
  webRequest = WebRequest({.url = RemoteUrl(realName), .timeoutSeconds = kTimeoutSeconds});
}

bool DownloadRequest::ReLoad() {
  if (!webRequest || webRequest->Result().IsSuccess() || reLoadCount == 0) return false;
  --reLoadCount;
  CreateWebReuest();
  return true;
}

std::shared_ptr<AssetBundle> DownloadRequest::TakeBundle() {
  if (!webRequest) return AssetRequestBase::TakeBundle();
  const WebRequest::Reply& reply = webRequest->Result();
  if (!reply.IsSuccess()) return nullptr;
  const auto bundle = AssetBundle::LoadFromMemory(reply.body);
  if (bundle) SaveBundle(reply.body);
  return bundle;
}

bool DownloadRequest::Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace Wendrel::Asset
