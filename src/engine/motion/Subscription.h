#pragma once

#include <memory>

// A handle to a running routine or timer. Dropping the handle does not stop it.
class Subscription {
 public:
  struct State {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsActive() const {
    const auto state = state_.lock();
    return state && state->active;
  }
  // Stops it. Safe on an empty handle, after the end, and from inside the routine itself.
  void Dispose() const {
    if (const auto state = state_.lock()) state->active = false;
  }

 private:
  std::weak_ptr<State> state_;
};
