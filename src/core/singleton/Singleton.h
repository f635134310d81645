#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/singleton/ISingleton.h"
#include "engine/base/Ref.h"
#include "engine/base/RunState.h"

namespace Wendrel::Core {

// A manager with a private constructor makes this class its friend.
class SingletonCreator {
 public:
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    if constexpr (requires { new T(); }) {
      std::unique_ptr<T> instance(new T());
      static_cast<ISingleton&>(*instance).OnSingletonInit();
      return instance;
    } else {
      throw std::logic_error("缺少构造函数   " + FullTypeName(typeid(T)));
    }
  }
};

// Holds the one T of this run, for an ISingleton that cannot derive from Singleton.
template <class T>
class SingletonProperty {
 public:
  // Made on first use, from any thread. T's constructor and OnSingletonInit must not ask for it.
  static T* Instance() {
    State& state = RunState<State>();
    const std::lock_guard lock(state.mLock);
    if (!state.mInstance) {
      state.mInstance = state.made.emplace_back(SingletonCreator::CreateSingleton<T>()).get();
    }
    return state.mInstance;
  }

  // The next Instance makes a new one. The old one stays valid for whoever still holds it.
  static void Dispose() {
    State& state = RunState<State>();
    const std::lock_guard lock(state.mLock);
    state.mInstance = nullptr;
  }

 private:
  struct State {
    std::mutex mLock;
    T* mInstance = nullptr;
    std::vector<std::unique_ptr<T>> made;
  };
};

// The base of a manager that needs no place in the scene: class SqlMgr : public Singleton<SqlMgr>.
template <class T>
class Singleton : public Object, public ISingleton {
 public:
  static T* Instance() { return SingletonProperty<T>::Instance(); }

  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
  void OnSingletonInit() override {}
};

}  // namespace Wendrel::Core
