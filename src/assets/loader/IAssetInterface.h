#pragma once

#include <functional>

#include "assets/bundle/AssetBundle.h"

namespace Wendrel::Asset {

using Action = std::function<void()>;

// What the facade needs of a loader. Asset.h describes the operations.
class IAssetInterface {
 public:
  virtual ~IAssetInterface() = default;

  virtual void Init() = 0;
  virtual bool IsAnyLoading() const = 0;
  virtual bool IsLoading(const std::string& sAbName) const = 0;
  virtual bool HasAb(const std::string& abName) const = 0;

  virtual void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                           Action onFiald) = 0;
  void LoadABAsync(const std::string& sAbName, Action onComplete, Action onFiald) {
    LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
  }
  void LoadAB(const std::string& sAbName, Action onComplete, Action onFiald) {
    LoadABAsync(sAbName, std::move(onComplete), std::move(onFiald));
  }

  virtual std::optional<AnyAsset> LoadAsset(const std::string& sAbName,
                                            const std::string& assetName, AssetType type) = 0;
  virtual void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) = 0;
  // Once a frame, for a loader that has to poll.
  virtual void Update() {}
  virtual std::vector<std::string> GetLoadedABNames() const = 0;
  virtual void RegisterAB(const std::string& abName, std::shared_ptr<AssetBundle> bundle) = 0;
  virtual std::shared_ptr<AssetBundle> GetBundle(const std::string& abName) const = 0;
};

}  // namespace Wendrel::Asset
