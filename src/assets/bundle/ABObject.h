#pragma once

#include "assets/bundle/AssetBundle.h"
#include "engine/scene/Component.h"

namespace Wendrel::Asset {

// Holds one loaded bundle, on a node below "[ABGroup]".
class ABObject : public Component {
 public:
  static ABObject* Create(const std::string& abname, std::shared_ptr<AssetBundle> abundle);

  // Unloads the bundle and destroys the node.
  void Unload(bool unloadAllLoadedObjects);
  std::optional<AnyAsset> LoadAsset(std::string_view name, std::optional<AssetType> type = {}) {
    return bundle ? bundle->LoadAsset(name, type) : std::nullopt;
  }
  template <class T>
  std::optional<T> LoadAsset(std::string_view name) {
    return As<T>(LoadAsset(name, TypeOf<T>()));
  }

  std::string abName;
  std::shared_ptr<AssetBundle> bundle;
};

}  // namespace Wendrel::Asset
