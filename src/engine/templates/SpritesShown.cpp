/*
 * Gathers the pictures of a finished scene definition by walking its tree of values, without
 * building a node. One walk takes the scalars under the key "sprite", the other takes the
 * remaining scalars whose text could be a name. SpritesHeld runs the first walk as well and leaves
 * its results out of the second, so no sprite is in both lists. An empty template gives an empty
 * list.
 */
#include "engine/templates/SpritesShown.h"

#include <algorithm>
#include <cctype>

#include "engine/templates/loading/ResourcePaths.h"

namespace {

// A path that is not a picture is skipped: the scene was checked when it was built.
void Collect(const SceneValue& value, std::vector<Sprite>& sprites) {
  if (value.kind == SceneValue::Kind::Scalar && value.key == "sprite") {
    for (const std::string& path : ResourcePaths(value)) {
      const Sprite sprite = Sprite::Load(path);
      if (!sprite) continue;
      if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
      // Ends at the first path that loads, even when that sprite is already listed; otherwise a
      // repeated picture would let a later candidate path in.
      return;
    }
  }
  for (const SceneValue& item : value.items) Collect(item, sprites);
}

// The first picture that the scalar may name, or none.
Sprite PictureNamed(const SceneValue& value) {
  for (const std::string& path : ResourcePaths(value)) {
    if (const Sprite sprite = Sprite::Load(path)) return sprite;
  }
  return {};
}

// Names, not numbers, words of script or colours.
bool MayNamePicture(const std::string& text) {
  // Saves trying to load every text: "icons/sun" passes, while "7", "#fff" and "door.Open" do not.
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, [](char c) { return std::isalnum(c) || c == '_' || c == '/'; });
}

void CollectHeld(const SceneValue& value, const std::vector<Sprite>& shown,
                 std::vector<Sprite>& held) {
  if (value.kind == SceneValue::Kind::Scalar && value.key != "sprite" &&
      MayNamePicture(value.text)) {
    const Sprite sprite = PictureNamed(value);
    if (sprite && !std::ranges::count(shown, sprite) && !std::ranges::count(held, sprite))
      held.push_back(sprite);
  }
  for (const SceneValue& item : value.items) CollectHeld(item, shown, held);
}

}  // namespace

std::vector<Sprite> SpritesHeld(const Template& scene) {
  std::vector<Sprite> held;
  if (scene) CollectHeld(scene.Definition(), SpritesShown(scene), held);
  return held;
}

std::vector<Sprite> SpritesShown(const Template& scene) {
  std::vector<Sprite> sprites;
  if (scene) Collect(scene.Definition(), sprites);
  return sprites;
}
