#pragma once

#include <string_view>

#include "core/singleton/ISingleton.h"
#include "engine/scene/Scene.h"

namespace Wendrel::Core {

// Where a component singleton lives. Its class says so with a public member:
//
//   static constexpr ComponentSingletonAttribute kAttribute{"W_SDK/TimeMgr"};
class ComponentSingletonAttribute {
 public:
  constexpr explicit ComponentSingletonAttribute(std::string_view path, bool dontDestroy = true)
      : mPathInHierarchy(path), mDontDestroy(dontDestroy) {}

  constexpr std::string_view PathInHierarchy() const { return mPathInHierarchy; }
  // Whether the node outlives its scene. A run has a single scene, so every node does.
  constexpr bool DontDestroy() const { return mDontDestroy; }

 private:
  std::string_view mPathInHierarchy;
  bool mDontDestroy;
};

namespace ComponentSingletonCreator {

// In this mode singletons are made even without an engine, and Dispose takes their whole path.
bool IsUnitTestMode();
void SetIsUnitTestMode(bool on);
bool MayCreate();

// The node at a path of names. With `build`, what is missing of the path is created.
Node* FindObjectByPath(std::string_view path, bool build, bool dontDestroy = true);

template <class T>
T* CreateComponentOnObject(std::string_view path, bool dontDestroy = true) {
  Node* node = FindObjectByPath(path, true, dontDestroy);
  if (!node) node = Node::Create("Singleton of " + SimpleTypeName(typeid(T)));
  return node->Add<T>();
}

// An active T of the scene, or else a new one at T's path; null outside a run.
template <class T>
T* AdoptOrCreate() {
  if (!MayCreate()) return nullptr;
  if (T* placed = Scene::FindComponent<T>()) return placed;
  if constexpr (requires { T::kAttribute; }) {
    return CreateComponentOnObject<T>(T::kAttribute.PathInHierarchy(), T::kAttribute.DontDestroy());
  } else {
    return CreateComponentOnObject<T>("[ComponentSingelton]/" + SimpleTypeName(typeid(T)));
  }
}

template <class T>
T* CreateComponentSingleton() {
  T* component = AdoptOrCreate<T>();
  if (component) static_cast<ISingleton*>(component)->OnSingletonInit();
  return component;
}

// Destroys a disposed singleton's node, and in unit-test mode all that is above it.
void DestroyObjectOf(const Component* singleton);

}  // namespace ComponentSingletonCreator
}  // namespace Wendrel::Core
