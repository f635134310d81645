#pragma once

#include <deque>
#include <map>

#include "assets/bundle/ABObject.h"
#include "assets/loader/IAssetInterface.h"

namespace Wendrel::Asset {

class AssetRequestBase;

// The loader: keeps bundles by name, merges requests for the same one, and runs a limited number of
// requests at once while the rest wait their turn.
class AssetMobile : public IAssetInterface, public Object {
 public:
  void Init() override;
  bool IsAnyLoading() const override { return !_AssetRequests.empty(); }
  bool IsLoading(const std::string& sAbName) const override {
    return _AssetRequests.contains(sAbName);
  }
  bool HasAb(const std::string& abName) const override { return _ABLoaded.contains(abName); }

  using IAssetInterface::LoadABAsync;
  void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                   Action onFiald) override;
  std::optional<AnyAsset> LoadAsset(const std::string& sAbName, const std::string& assetName,
                                    AssetType type) override;
  void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) override;
  std::vector<std::string> GetLoadedABNames() const override;
  void RegisterAB(const std::string& abName, std::shared_ptr<AssetBundle> bundle) override;
  std::shared_ptr<AssetBundle> GetBundle(const std::string& abName) const override;

  // A hook for editors that have to rebuild a bundle's shaders. Our bundles have none.
  void EditorReLoadShader(const AssetBundle&) {}

 private:
  AssetRequestBase* GetAssetRequest(const std::string& sbName, bool isShowLoadUI, Action onComplete,
                                    Action fiald);
  void StartNextRequest();
  void AssetRequestDone(AssetRequestBase* abRequest);
  std::optional<AnyAsset> FindAsset(const std::string& sAbName, const std::string& assetName,
                                    AssetType type);

  std::map<std::string, Ref<AssetRequestBase>> _AssetRequests;  // Running or waiting.
  std::vector<Ref<AssetRequestBase>> abReqQueue;                // Running.
  std::deque<Ref<AssetRequestBase>> assetReqList;               // Waiting, the oldest first.
  size_t maxReqCount = 3;
  std::map<std::string, Ref<ABObject>> _ABLoaded;
  std::vector<std::string> loadOrder_;  // The keys of _ABLoaded, the oldest first.
};

}  // namespace Wendrel::Asset
