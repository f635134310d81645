#include "engine/templates/SpritesShown.h"

#include <algorithm>

#include "engine/templates/loading/ResourcePaths.h"

namespace {

// A path that is not a picture is skipped: the scene was checked when it was built.
void Collect(const SceneValue& value, std::vector<Sprite>& sprites) {
  if (value.kind == SceneValue::Kind::Scalar && value.key == "sprite") {
    for (const std::string& path : ResourcePaths(value)) {
      const Sprite sprite = Sprite::Load(path);
      if (!sprite) continue;
      if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
      return;
    }
  }
  for (const SceneValue& item : value.items) Collect(item, sprites);
}

}  // namespace

std::vector<Sprite> SpritesShown(const Template& scene) {
  std::vector<Sprite> sprites;
  if (scene) Collect(scene.Definition(), sprites);
  return sprites;
}
