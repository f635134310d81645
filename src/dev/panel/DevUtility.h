#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace Wendrel::Develope::DevUtility {

std::shared_ptr<const Bitmap> CreateTexture(int width, int height, const Color& color);

template <class Type, class Base>
constexpr bool CheckBase() {
  return std::is_base_of_v<Base, Type> && !std::is_same_v<Base, Type>;
}

// A class derived from T.
template <class T>
struct Heir {
  template <class Type>
  requires(CheckBase<Type, T>()) static Heir Of(const char* name) {
    Heir heir{name, std::is_base_of_v<Component, Type>};
    if constexpr (!std::is_abstract_v<Type>) heir.create = [] { return std::make_unique<Type>(); };
    return heir;
  }

  const char* name;
  bool isComponent;
  std::function<std::unique_ptr<T>()> create;  // Empty for an abstract class.
};

// The game's own heirs of T. They list themselves before main begins.
template <class T>
std::vector<Heir<T>>& GetInherit() {
  static std::vector<Heir<T>> heirs;
  return heirs;
}

// One object of each heir that can stand by itself, in the order of their `index`, and `init` run
// on each in that order.
template <class T>
std::vector<std::unique_ptr<T>> CreateInherit(
    const std::function<void(T&)>& init = {},
    const std::vector<Heir<T>>& module = GetInherit<T>()) {
  std::vector<std::unique_ptr<T>> objects;
  for (const Heir<T>& heir : module) {
    if (!heir.create) continue;
    if (heir.isComponent) {
      Debug::Info("{} is a scene component and is not created", heir.name);
    } else {
      objects.push_back(heir.create());
    }
  }
  std::ranges::stable_sort(objects, {}, &T::index);
  for (const auto& object : objects) {
    if (init) init(*object);
  }
  return objects;
}

}  // namespace Wendrel::Develope::DevUtility
