#pragma once

#include "core/singleton/ComponentSingletonCreator.h"
#include "engine/base/RunState.h"

namespace Wendrel::Core {

// The base of a manager that needs frames or routines. Main thread only. Unless it has a
// ComponentSingletonAttribute, it lives on "[ComponentSingelton]/" + the name of its class.
template <class T>
class ComponentSingleton : public Component, public ISingleton {
 public:
  // Made on first use. Null once it has been destroyed other than by Dispose, which means that the
  // game is quitting: test for that in OnDisable and OnDestroy.
  static T* Instance() {
    State& state = RunState<State>();
    if (state.isTaken) return state.mInstance;
    T* component = ComponentSingletonCreator::AdoptOrCreate<T>();
    // Its Awake may have asked for the instance already.
    if (component && !state.isTaken) {
      state = {component, true};
      static_cast<ISingleton*>(component)->OnSingletonInit();
    }
    return component;
  }

  void OnSingletonInit() override {}

  // Destroys the node; the next Instance makes a new one.
  virtual void Dispose() {
    RunState<State>() = {};
    ComponentSingletonCreator::DestroyObjectOf(this);
  }

 private:
  struct State {
    Ref<T> mInstance;
    bool isTaken = false;  // Outlasts the instance, so that nothing is made again while quitting.
  };
};

// Holds the one T, for a component and ISingleton that cannot derive from ComponentSingleton.
template <class T>
class ComponentSingletonProperty {
 public:
  static T* Instance() {
    Ref<T>& instance = RunState<State>().mInstance;
    if (!instance) instance = ComponentSingletonCreator::CreateComponentSingleton<T>();
    return instance;
  }

  static void Dispose() {
    if (T* instance = std::exchange(RunState<State>().mInstance, nullptr)) {
      ComponentSingletonCreator::DestroyObjectOf(instance);
    }
  }

 private:
  struct State {
    Ref<T> mInstance;
  };
};

}  // namespace Wendrel::Core
