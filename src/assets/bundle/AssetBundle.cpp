/*
 * Reads a zip archive into memory and builds assets from its bytes on request. Read unpacks every
 * file at once and notes its type by extension; LoadAsset then finds an entry and Build turns it
 * into an asset. Sprites that were handed out are remembered, so that Unload can take them off the
 * images in the scene.
 */
#include "assets/bundle/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include "core/zip/ZipFile.h"
#include "engine/base/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"

namespace Wendrel::Asset {
namespace {

using W_SDK::ZipReader;

// The comparison is exact, so ".SVG" counts as a text.
AssetType TypeOfExtension(const std::string& extension) {
  if (extension == ".svg") return AssetType::Sprite;
  if (extension == ".yaml") return AssetType::Template;
  if (extension == ".ttf" || extension == ".otf") return AssetType::Font;
  return AssetType::TextAsset;
}

}  // namespace

template <class Open>
std::shared_ptr<AssetBundle> AssetBundle::Read(Open open) {
  try {
    // The archive is opened inside the try block, which is why callers pass a function: a missing
    // file then gives null just like a damaged one.
    const ZipReader archive = open();
    const auto bundle = std::make_shared<AssetBundle>();
    for (const ZipReader::Entry& file : archive.Entries()) {
      if (file.name.ends_with('/')) continue;
      const std::filesystem::path path = file.name;
      // "ui/main.svg" gets the path "ui/main", the name "main" and the type Sprite. "ui/main.yaml"
      // has the same path and name, and only the type tells them apart.
      Entry entry{path.parent_path() / path.stem(), path.stem(), TypeOfExtension(path.extension())};
      archive.Read(file, [&entry](std::string_view piece) { entry.data += piece; });
      bundle->entries_.push_back(std::move(entry));
    }
    return bundle;
  } catch (const std::exception& error) {
    Debug::Warning("Cannot read the bundle: {}", error.what());
    return nullptr;
  }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  return Read([&] { return ZipReader(path); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  return Read([&] { return ZipReader::InMemory(bytes); });
}

std::optional<AnyAsset> AssetBundle::LoadAsset(std::string_view name,
                                               std::optional<AssetType> type) {
  // All paths are tried before any bare name. With "a/icon" and "icon" in that order, asking for
  // "icon" gives the second, although the first has that name too.
  for (const auto naming : {&Entry::path, &Entry::name}) {
    for (const Entry& entry : entries_) {
      if (entry.*naming == name && (!type || entry.type == type)) return Build(entry);
    }
  }
  return std::nullopt;
}

AnyAsset AssetBundle::Build(const Entry& entry) {
  if (entry.type == AssetType::Template) return Template::Parse(entry.data, entry.path);
  if (entry.type == AssetType::Font) return Font{entry.name, entry.data};
  if (entry.type == AssetType::TextAsset) return TextAsset{entry.name, entry.data};
  const Sprite sprite = Sprite::FromSvg(entry.path, entry.data);
  // Each sprite is noted once, however often it is asked for.
  if (!std::ranges::count(loadedSprites_, sprite)) loadedSprites_.push_back(sprite);
  return sprite;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // From here on LoadAsset finds nothing. The list of sprites is kept, so a later call with the
  // flag can still clear the images.
  entries_.clear();
  if (!unloadAllLoadedObjects) return;
  for (Node* root : Scene::Roots()) {
    for (Image* image : root->GetAllInChildren<Image>(true)) {
      if (std::ranges::count(loadedSprites_, image->sprite)) image->sprite = {};
    }
  }
}

}  // namespace Wendrel::Asset
