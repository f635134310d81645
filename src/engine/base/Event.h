#pragma once

#include <functional>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

// A list of listeners, called in the order in which they were added. Each ends with its owner.
template <class... Args>
class Event {
 public:
  void AddListener(const Object* owner, std::function<void(Args...)> action) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(action)});
  }
  void RemoveListeners(const Object* owner) {
    std::erase_if(listeners_,
                  [owner](const Listener& listener) { return listener.owner == owner; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  // A change that a listener makes to the list counts from the next call.
  void Invoke(Args... args) const {
    for (const Listener& listener : std::vector<Listener>(listeners_)) {
      if (listener.owner) Debug::Guarded([&] { listener.action(args...); });
    }
  }

 private:
  struct Listener {
    Ref<const Object> owner;
    std::function<void(Args...)> action;
  };
  std::vector<Listener> listeners_;
};
