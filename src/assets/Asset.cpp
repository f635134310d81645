/*
 * Gives the game one static entry to bundles and passes the work on to a loader that Init creates.
 * The loader and the indicator events sit in one per-run Library. Calls that take a single bundle
 * name lower its case through Key before the loader sees it, while lists of names get there
 * through MultipleAbLoad, which calls the single form for each. Before Init has made the loader,
 * queries answer false, empty or null and loads are dropped.
 */
#include "assets/Asset.h"

#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "assets/async/AssetAsyncYieid.h"
#include "assets/async/MultipleAbLoad.h"
#include "assets/loader/AssetMobile.h"
#include "assets/requests/AssetRequest_Builtin.h"
#include "core/files/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"

namespace Wendrel::Asset {
namespace {

// The events live beside the loader and not in it, so listeners can be added before Init.
struct Library {
  std::unique_ptr<IAssetInterface> _Loader;
  Event<bool> OnShowResLoad;
  Event<bool> OnHideResLoad;
};

IAssetInterface* Loader() { return RunState<Library>()._Loader.get(); }

}  // namespace

// The test for a loader comes after the wait for the pack, with no further wait before the loader
// is stored. Of two overlapping calls, the later one therefore finds the loader of the earlier
// one.
Routine Asset::Init() {
  Instance();
  co_await LoadGoogleAppBundlePack();
  if (!Loader()) {  // A second one would strand the first one's requests.
    RunState<Library>()._Loader = CreateLoaderWithPlatformAndSetting();
    Loader()->Init();
  }
  co_await NextFrame();
}

// The list must be parsed before the first request, since AssetConfig::GetAbConfig gives null
// until then and the loader turns such names away. The loader is the same for every setting;
// requestType picks the kind of request inside it.
std::unique_ptr<IAssetInterface> Asset::CreateLoaderWithPlatformAndSetting() {
  AssetConfig::Parse();
  return std::make_unique<AssetMobile>();
}

Routine Asset::LoadGoogleAppBundlePack() {
  if (AssetConfig::Current().requestType != AssetRequestEnum::Builtin) co_return;
  co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
}

Event<bool>& Asset::OnShowResLoad() { return RunState<Library>().OnShowResLoad; }
Event<bool>& Asset::OnHideResLoad() { return RunState<Library>().OnHideResLoad; }

bool Asset::IsAnyLoading() { return Loader() && Loader()->IsAnyLoading(); }

bool Asset::IsLoading(const std::string& sAbName) {
  return Loader() && Loader()->IsLoading(Key(sAbName));
}

bool Asset::HasAb(const std::string& abName) { return Loader() && Loader()->HasAb(Key(abName)); }

Asset::Names Asset::GetLoadedABNames() { return Loader() ? Loader()->GetLoadedABNames() : Names(); }

std::shared_ptr<AssetBundle> Asset::GetBundle(const std::string& abName) {
  return Loader() ? Loader()->GetBundle(Key(abName)) : nullptr;
}

void Asset::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback,
                        Action onFiald) {
  if (Loader()) Loader()->LoadABAsync(Key(sAbName), isShowLoad, callback, onFiald);
}

void Asset::LoadABAsync(const Names& abNames, bool isShowLoad, Action callback, Action onFiald) {
  if (Loader()) MultipleAbLoad(abNames, isShowLoad, callback, onFiald).Load();
}

// The names are taken by value because the routine can outlive the caller's list, such as the
// temporary one made by the overload for a single name.
Routine Asset::LoadAb(Names abNames, bool isShowLoad) {
  // Without a loader the callback would never come, and the wait below would not end.
  if (!Loader()) co_return;
  const AssetAsyncYieid load = AssetAsyncYieid::LoadAb(abNames, isShowLoad);
  co_await Wait([&load] { return !load.keepWaiting(); });
}

std::optional<AnyAsset> Asset::LoadAsset(const std::string& abName, const std::string& assetName,
                                         AssetType type) {
  auto asset = Loader() ? Loader()->LoadAsset(Key(abName), assetName, type) : std::nullopt;
  if (!asset && AssetConfig::Current().ShowLog) {
    Debug::Error("Bundle加载 {} [{}]  in AB  [{}]  失败", NameOf(type), assetName, Key(abName));
  }
  return asset;
}

void Asset::Unload(const std::string& abName, bool unloadAllLoadedObjects) {
  if (Loader()) Loader()->Unload(Key(abName), unloadAllLoadedObjects);
}

void Asset::RegisterAB(const std::string& abName, std::shared_ptr<AssetBundle> bundle) {
  if (Loader()) Loader()->RegisterAB(Key(abName), std::move(bundle));
}

void Asset::DeleteCacheAB(const std::string& abName, bool UnloadAb) {
  // The name becomes part of a path that is deleted, so one that leads out of the cache folder is
  // refused first.
  if (!AssetUtility::CheckName(abName)) return;
  Core::FileUtil::DeleteFileByPath(AssetUtility::CachePath(abName));
  PlayerPrefs::DeleteKey(AssetUtility::CacheMd5Key(abName));
  PlayerPrefs::Save();
  // With false, images that already show the bundle's pictures keep them.
  if (UnloadAb) Unload(abName, false);
}

void Asset::update() {
  if (Loader()) Loader()->Update();
}

std::string Asset::Key(std::string abName) {
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for bytes outside ASCII. "UI_Main" becomes "ui_main".
  for (char& letter : abName) letter = std::tolower(static_cast<unsigned char>(letter));
  return abName;
}

}  // namespace Wendrel::Asset
