#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/resources/Sprite.h"
#include "engine/templates/Template.h"

namespace Wendrel::Asset {

struct TextAsset {
  std::string name;
  std::string text;
};

struct Font {
  std::string name;
  std::string bytes;
};

// Whatever a bundle can hold.
using AnyAsset = std::variant<Sprite, Template, TextAsset, Font>;
enum class AssetType { Sprite, Template, TextAsset, Font };  // In the same order.

template <class T>
AssetType TypeOf() {
  return static_cast<AssetType>(AnyAsset(T()).index());
}

inline const char* NameOf(AssetType type) {
  constexpr const char* kNames[] = {"Sprite", "Template", "TextAsset", "Font"};
  return kNames[static_cast<int>(type)];
}

// For an asset that was looked up as a T.
template <class T>
std::optional<T> As(const std::optional<AnyAsset>& asset) {
  return asset ? std::optional(std::get<T>(*asset)) : std::nullopt;
}

}  // namespace Wendrel::Asset
