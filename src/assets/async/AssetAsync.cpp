/*
 * Fetches one asset in two steps: it sees to the bundle, then looks the asset up and delivers it.
 * The object is owned by the callback or routine it waits on, so callers need not keep it.
 */
#include "assets/async/AssetAsync.h"

#include "assets/Asset.h"

namespace Wendrel::Asset {

template <class T>
std::shared_ptr<AssetAsync<T>> AssetAsync<T>::Begin(const std::string& abName,
                                                    const std::string& fileName, bool isShowLoad,
                                                    Callback callBack, Image* image) {
  const auto load = std::make_shared<AssetAsync>();
  load->abName = abName;
  load->fileName = fileName;
  load->isShowLoad = isShowLoad;
  load->callBack = std::move(callBack);
  load->_image = image;
  load->Load();
  return load;
}

template <class T>
void AssetAsync<T>::Load() {
  // If the bundle is loaded already, GetAsset delivers at once, before Begin returns.
  if (!Asset::IsLoading(abName)) return GetAsset();
  Asset::Instance()->StartRoutine(WaitForBundle(this->shared_from_this()));
}

// The shared pointer is held in the routine's frame and keeps the object alive through the wait.
template <class T>
Routine AssetAsync<T>::WaitForBundle(std::shared_ptr<AssetAsync> self) {
  co_await Until([&self] { return !Asset::IsLoading(self->abName); });
  self->Deliver();
}

template <class T>
void AssetAsync<T>::GetAsset() {
  // No failure callback is given, so this one runs after a failure too. Deliver then still looks
  // for the asset in the other loaded bundles.
  Asset::LoadABAsync(abName, isShowLoad, [self = this->shared_from_this()] { self->Deliver(); });
}

template <class T>
void AssetAsync<T>::Deliver() {
  std::optional<T> asset = Asset::LoadAsset<T>(abName, fileName);
  if constexpr (std::same_as<T, Sprite>) {
    if (!asset) {
      Debug::Info("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, abName);
      asset = Sprite::Load("WendrelMask_a");
    }
    if (_image) _image->sprite = *asset;
  }
  if (callBack) callBack(asset);
}

// The members are defined in this source file, so a type used elsewhere must be instantiated here
// or linking fails.
template class AssetAsync<Sprite>;
template class AssetAsync<Template>;
template class AssetAsync<TextAsset>;
template class AssetAsync<Font>;

}  // namespace Wendrel::Asset
