#pragma once

#include <any>
#include <map>

#include "core/events/EventID.h"
#include "core/singleton/ComponentSingleton.h"

namespace EventDispatcher {

// The game's event bus. Most code reaches it through EventDispatcherExtension.h.
class EventDispatcher : public Wendrel::Core::ComponentSingleton<EventDispatcher> {
 public:
  using Callback = std::function<void(const std::any& param)>;

  // The listener ends with its owner. Registering twice gives two calls.
  void RegisterListener(const Object* owner, EventID eventID, Callback callback);
  // Removes the listener that the owner registered last for the event.
  void RemoveListener(const Object* owner, EventID eventID);
  // Calls the listeners in the order of registration; changes that they make to the list count from
  // the next post. An exception ends the post and reaches the poster.
  void PostEvent(EventID eventID, const std::any& param = {});
  void ClearAllListener() { _listeners.clear(); }

 private:
  struct Listener {
    Ref<const Object> owner;
    Callback callback;
  };
  static void DropOrphans(std::vector<Listener>& listeners);

  std::map<EventID, std::vector<Listener>> _listeners;
};

}  // namespace EventDispatcher
