#pragma once

#include <memory>
#include <vector>

#include "assets/bundle/AssetTypes.h"

namespace Wendrel::Asset {

// A zip of resources, held in memory: pictures (.svg), scenes (.yaml), fonts (.ttf, .otf) and texts
// (any other file). An asset is named by its path in the zip or by its file name alone, without the
// extension.
class AssetBundle {
 public:
  // Null, with a warning, for an archive that is missing or damaged. Any thread may call these.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);

  // The first asset of that name, and of `type` if one is given. Throws for a faulty scene.
  std::optional<AnyAsset> LoadAsset(std::string_view name, std::optional<AssetType> type = {});
  template <class T>
  std::vector<T> LoadAllAssets() {
    std::vector<T> all;
    for (const Entry& entry : entries_) {
      if (entry.type == TypeOf<T>()) all.push_back(std::get<T>(Build(entry)));
    }
    return all;
  }

  // Empties the bundle. With the flag, the images that show its pictures lose them.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Entry {
    std::string path;
    std::string name;
    AssetType type;
    std::string data;
  };

  template <class Open>
  static std::shared_ptr<AssetBundle> Read(Open open);
  AnyAsset Build(const Entry& entry);

  std::vector<Entry> entries_;
  std::vector<Sprite> loadedSprites_;
};

}  // namespace Wendrel::Asset
