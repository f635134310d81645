/*
 * Runs bundle requests under a limit and keeps the bundles they bring. A new request enters
 * _AssetRequests by name and waits in assetReqList; StartNextRequest moves it to abReqQueue and
 * starts it. When it ends, AssetRequestDone takes it out, starts the next one, stores the bundle
 * and calls back. Lookups use _ABLoaded, with loadOrder_ giving the order of search, and the two
 * must change together.
 */
#include "assets/loader/AssetMobile.h"

#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "assets/requests/AssetRequest_AppRemote.h"
#include "assets/requests/AssetRequest_Builtin.h"
#include "assets/requests/AssetRequest_WebGL.h"

namespace Wendrel::Asset {
namespace {

constexpr size_t kMostLocalRequests = 200;

bool CanBeRequested(const std::string& name) {
  // Unlisted names get an entry here, so a null means that the list has not been parsed.
  const ABConfig* config = AssetConfig::GetAbConfig(name);
  if (!config) Debug::Info("未发现 AB:[{}]的映射文件", name);
  return config && AssetUtility::CheckName(name);
}

AssetRequestBase* AllocRequest() {
  switch (AssetConfig::Current().requestType) {
    case AssetRequestEnum::Builtin:
      return AssetRequestBase::alloc<AssetRequest_Builtin>();
    case AssetRequestEnum::Remote:
      return AssetRequestBase::alloc<AssetRequest_AppRemote>();
    default:
      return AssetRequestBase::alloc<AssetRequest_WebGL>();
  }
}

}  // namespace

void AssetMobile::Init() {
  if (AssetConfig::Current().requestType == AssetRequestEnum::Builtin) {
    maxReqCount = kMostLocalRequests;
  }
}

void AssetMobile::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                              Action onFiald) {
  // MultipleAbLoad relies on this: without a failure handler, its count goes up for failed bundles
  // as well.
  if (!onFiald) onFiald = onComplete;  // Either way, the caller hears of the end.
  if (HasAb(sAbName)) {
    if (onComplete) onComplete();
  } else if (IsLoading(sAbName)) {
    // The caller joins the request under way, and its own isShowLoad has no effect.
    _AssetRequests[sAbName]->AddCallbacks(onComplete, onFiald);
    Debug::Info("=={} 正在加载中...", sAbName);
  } else if (CanBeRequested(sAbName)) {
    AssetRequestBase* request = GetAssetRequest(sAbName, isShowLoad, onComplete, onFiald);
    // The request is entered under its name before it can start, so AssetRequestDone finds it
    // there however soon it ends.
    _AssetRequests[sAbName] = request;
    assetReqList.push_back(request);
    StartNextRequest();
  } else if (onFiald) {
    onFiald();
  }
}

AssetRequestBase* AssetMobile::GetAssetRequest(const std::string& sbName, bool isShowLoadUI,
                                               Action onComplete, Action fiald) {
  AssetRequestBase* request = AllocRequest();
  request->Create(sbName, isShowLoadUI, onComplete, fiald);
  request->OnDone.AddListener(this, [this](AssetRequestBase* done) { AssetRequestDone(done); });
  return request;
}

// Starts one request at most, which is enough because it is called once for each request added and
// once for each one ended. With a limit of 200 and 200 running, the next waits until
// AssetRequestDone has removed one.
void AssetMobile::StartNextRequest() {
  if (assetReqList.empty() || abReqQueue.size() >= maxReqCount) return;
  const Ref<AssetRequestBase> request = assetReqList.front();
  assetReqList.pop_front();
  abReqQueue.push_back(request);
  request->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase* abRequest) {
  // This refers to the request's own string and not to the key in the map, so it survives the
  // erase below.
  const std::string& name = abRequest->abName;
  std::erase(abReqQueue, abRequest);
  // The request leaves the lists before its callbacks run, so a callback that asks for the same
  // bundle again does not join one that has ended.
  _AssetRequests.erase(name);
  StartNextRequest();
  const auto bundle = abRequest->loadedBundle();
  if (!bundle) {
    Debug::Error("==Bundle [{}] 未能加载成功!", name);
    return abRequest->OnFiald();
  }
  // The bundle must be registered before OnComplete, as the callbacks go on to look up assets in
  // it.
  RegisterAB(name, bundle);
  abRequest->OnComplete();
  LogProgress(fmt::format("Bundle:[{0}] 加载成功 耗时:{1}ms", name, abRequest->useTime));
}

std::optional<AnyAsset> AssetMobile::LoadAsset(const std::string& sAbName,
                                               const std::string& assetName, AssetType type) {
  // Building a faulty scene throws. Here that becomes a logged error and an empty result, so
  // callers need only test for nothing.
  try {
    if (!assetName.empty()) return FindAsset(sAbName, assetName, type);
    Debug::Info("==加载的资源名称为[空]");
  } catch (const std::exception& error) {
    Debug::Error("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", sAbName, assetName,
                 error.what());
  }
  return std::nullopt;
}

std::optional<AnyAsset> AssetMobile::FindAsset(const std::string& sAbName,
                                               const std::string& assetName, AssetType type) {
  if (HasAb(sAbName)) {
    ABObject* holder = _ABLoaded[sAbName];
    // An entry whose holder is gone ends the search; the other bundles are not tried.
    if (!holder) {
      Debug::Info("==AB[{}]未加载", sAbName);
      return std::nullopt;
    }
    if (auto asset = holder->LoadAsset(assetName, type)) return asset;
  }
  // The oldest bundle wins: if "ui" was loaded before "common" and both have the asset, it comes
  // from "ui".
  for (const std::string& other : loadOrder_) {
    ABObject* holder = _ABLoaded[other];
    if (auto asset = holder ? holder->LoadAsset(assetName, type) : std::nullopt) return asset;
  }
  if (!HasAb(sAbName)) Debug::Info("==AB 资源[{}]还未加载!", sAbName);
  return std::nullopt;
}

void AssetMobile::Unload(const std::string& sAbName, bool unloadAllLoadedObjects) {
  // Extracting a name that is not loaded gives an empty handle, so the call then does nothing.
  const auto entry = _ABLoaded.extract(sAbName);
  if (entry && entry.mapped()) entry.mapped()->Unload(unloadAllLoadedObjects);
  std::erase(loadOrder_, sAbName);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
  std::vector<std::string> names;
  // Covers the requests that still wait for their turn as well as the running ones.
  for (const auto& [name, request] : _AssetRequests) names.push_back(name);
  return names;
}

void AssetMobile::RegisterAB(const std::string& abName, std::shared_ptr<AssetBundle> bundle) {
  // The name is added only if it is new, so it stands once in the order and keeps its place when
  // registered again.
  if (!HasAb(abName)) loadOrder_.push_back(abName);
  _ABLoaded[abName] = ABObject::Create(abName, std::move(bundle));
}

std::shared_ptr<AssetBundle> AssetMobile::GetBundle(const std::string& abName) const {
  // Uses find because operator[] would add an empty entry for an unknown name.
  const auto entry = _ABLoaded.find(abName);
  return entry != _ABLoaded.end() && entry->second ? entry->second->bundle : nullptr;
}

}  // namespace Wendrel::Asset
