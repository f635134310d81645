#pragma once

#include <functional>

#include "assets/bundle/AssetTypes.h"
#include "engine/widgets/Image.h"

namespace Wendrel::Asset {

// Loads a bundle if need be, and hands one asset of it to a callback or an image. An asset that
// cannot be had arrives as nothing, or if it is a sprite as a transparent one. T is one of the
// types in AssetTypes.h.
template <class T>
class AssetAsync : public std::enable_shared_from_this<AssetAsync<T>> {
 public:
  using Callback = std::function<void(const std::optional<T>&)>;

  static void LoadRes(const std::string& abName, const std::string& fileName, bool isShowLoad,
                      Callback callbanc) {
    Begin(abName, fileName, isShowLoad, std::move(callbanc), nullptr);
  }
  static void LoadRes(const std::string& abName, const std::string& fileName, Callback callbanc) {
    ILoadRes(abName, fileName, std::move(callbanc));
  }
  static void LoadRes(const std::string& abName, const std::string& fileName, Image* img) {
    Begin(abName, fileName, false, nullptr, img);
  }
  static std::shared_ptr<AssetAsync> ILoadRes(const std::string& abName,
                                              const std::string& fileName, Callback callbanc) {
    return Begin(abName, fileName, false, std::move(callbanc), nullptr);
  }

 private:
  static std::shared_ptr<AssetAsync> Begin(const std::string& abName, const std::string& fileName,
                                           bool isShowLoad, Callback callBack, Image* image);
  void Load();
  static Routine WaitForBundle(std::shared_ptr<AssetAsync> self);
  void GetAsset();
  void Deliver();

  Callback callBack;
  std::string abName;
  std::string fileName;
  bool isShowLoad = false;
  Ref<Image> _image;
};

}  // namespace Wendrel::Asset
