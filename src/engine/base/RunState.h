#pragma once

#include <atomic>

namespace run_state {

// Fills `slot` with create() unless another thread has done so, and books it for Clear.
void* Create(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));
// Destroys every run state, the youngest first. The engine calls it when it stops.
void Clear();

}  // namespace run_state

// The one T of this run of the engine, made on first use (from any thread) and destroyed when the
// engine stops. It stands in for mutable statics, so that a second run in a process starts clean.
template <class T>
T& RunState() {
  static std::atomic<void*> slot;
  void* state = slot.load(std::memory_order_acquire);
  if (!state) {
    state = run_state::Create(
        slot, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
  }
  return *static_cast<T*>(state);
}
