#pragma once

#include "assets/async/AssetAsync.h"
#include "assets/loader/IAssetInterface.h"
#include "core/singleton/ComponentSingleton.h"
#include "engine/base/Event.h"

namespace Wendrel::Asset {

// Loads bundles by name, in any case of letters, and hands out the assets in them. Until Init has
// run, nothing is loaded and loading neither happens nor calls back. Main thread only.
class Asset : public Core::ComponentSingleton<Asset> {
 public:
  using Names = std::vector<std::string>;

  // Starts the loader with the settings in AssetConfig.
  static Routine Init();
  static std::unique_ptr<IAssetInterface> CreateLoaderWithPlatformAndSetting();
  static Routine LoadGoogleAppBundlePack();

  // For a loading indicator: a download starts, and a request ends. Each gets `isShowLoad`.
  static Event<bool>& OnShowResLoad();
  static Event<bool>& OnHideResLoad();

  static bool IsAnyLoading();
  static bool IsLoading(const std::string& sAbName);
  static bool HasAb(const std::string& abName);
  // In spite of its name, the bundles that are still loading.
  static Names GetLoadedABNames();
  static std::shared_ptr<AssetBundle> GetBundle(const std::string& abName);

  // One callback runs, at once if the bundle is loaded already: `onFiald` after a failure if it is
  // given, and otherwise `callback`.
  static void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback,
                          Action onFiald = {});
  static void LoadABAsync(const Names& abNames, bool isShowLoad, Action callback,
                          Action onFiald = {});
  static void LoadABAsync(const std::string& sAbName, Action callback, Action onFiald = {}) {
    LoadABAsync(sAbName, false, std::move(callback), std::move(onFiald));
  }
  static void LoadABAsync(const Names& abNames, Action callback, Action onFiald = {}) {
    LoadABAsync(abNames, false, std::move(callback), std::move(onFiald));
  }
  // Each ends when its bundles have loaded or failed.
  static Routine LoadAb(Names abNames, bool isShowLoad = false);
  static Routine LoadAb(const std::string& abName, bool isShowLoad = false) {
    return LoadAb(Names{abName}, isShowLoad);
  }

  // From that bundle, or else from the first loaded one that has it.
  template <class T>
  static std::optional<T> LoadAsset(const std::string& abName, const std::string& assetName) {
    return As<T>(LoadAsset(abName, assetName, TypeOf<T>()));
  }
  // `target` is a callback, `isShowLoad` and a callback, or an image. See AssetAsync.h.
  template <class T, class... Target>
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName,
                             Target&&... target) {
    AssetAsync<T>::LoadRes(Key(abName), assetName, std::forward<Target>(target)...);
  }

  static void Unload(const std::string& abName, bool unloadAllLoadedObjects);
  static void RegisterAB(const std::string& abName, std::shared_ptr<AssetBundle> bundle);
  // Forgets a downloaded bundle. Here the case of the name matters.
  static void DeleteCacheAB(const std::string& abName, bool UnloadAb);

  static void update();

 private:
  static std::string Key(std::string abName);
  static std::optional<AnyAsset> LoadAsset(const std::string& abName, const std::string& assetName,
                                           AssetType type);

  void Update() override { update(); }
};

}  // namespace Wendrel::Asset
