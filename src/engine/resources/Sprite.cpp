/*
 * Hands out sprites that point at pictures kept in two maps for the run. Map entries never move,
 * so the pointers stay good as more are added. Both ways of making a sprite look for a known
 * picture first, so the same request gives the same pointer, and the sprites compare equal.
 */
#include "engine/resources/Sprite.h"

#include <map>

#include "engine/base/RunState.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StatedSizes.h"

namespace {

struct Pictures {
  std::map<std::string, Picture, std::less<>> builtIn;
  std::multimap<std::string, Picture, std::less<>> fromMemory;
};

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  auto& pictures = RunState<Pictures>().builtIn;
  auto found = pictures.find(path);
  if (found == pictures.end()) {
    const auto file = Resources::Locate(path, ".svg");
    // A miss is not remembered: the next Load of this path looks on the disk again.
    if (!file) return {};
    Picture picture(
        {.name = std::string(path), .file = *file, .nativeSize = StatedSizes::Of(*file)});
    found = pictures.emplace(path, std::move(picture)).first;
  }
  return Sprite(&found->second);
}

Sprite Sprite::FromSvg(std::string_view name, std::string svg) {
  auto& pictures = RunState<Pictures>().fromMemory;
  // One name may stand for several texts, so the text decides.
  for (auto [known, end] = pictures.equal_range(name); known != end; ++known) {
    if (known->second.Source().text == svg) return Sprite(&known->second);
  }
  Picture picture({.name = std::string(name), .text = std::move(svg)});
  return Sprite(&pictures.emplace(name, std::move(picture))->second);
}

std::string_view Sprite::Path() const {
  return picture_ ? picture_->Source().name : std::string_view();
}

Vec2 Sprite::NativeSize() const { return picture_ ? picture_->NativeSize() : Vec2(0); }
