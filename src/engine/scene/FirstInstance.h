#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunState.h"

// For a component of which the scene holds one: remembers the first that offers itself.
template <class T>
class FirstInstance {
 public:
  static void Offer(T* instance) {
    if (!RunState<FirstInstance>().instance_) RunState<FirstInstance>().instance_ = instance;
  }
  // Throws when there is none.
  static T* Get() { return &*RunState<FirstInstance>().instance_; }

 private:
  Ref<T> instance_;
};
