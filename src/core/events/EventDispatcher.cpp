/*
 * Keeps one list of listeners per event ID and runs it when that event is posted. An owner
 * reference that has become empty marks a dead listener; registering and posting sweep such
 * entries out, so the lists need no notice from a dying owner.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Debug.h"

namespace EventDispatcher {

void EventDispatcher::RegisterListener(const Object* owner, EventID eventID, Callback callback) {
  std::vector<Listener>& listeners = _listeners[eventID];
  DropOrphans(listeners);
  if (callback) listeners.push_back({owner, std::move(callback)});
}

void EventDispatcher::RemoveListener(const Object* owner, EventID eventID) {
  const auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) {
    return Debug::Info("RemoveListener, not found key : {}", ToString(eventID));
  }
  std::vector<Listener>& listeners = entry->second;
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                 [owner](const Listener& each) { return each.owner == owner; });
  // A reverse iterator's base() points one element past it, so stepping on first makes base() land
  // on the match itself.
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  const auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) {
    return Debug::Info("No listeners for this event : {}", ToString(eventID));
  }
  DropOrphans(entry->second);
  if (entry->second.empty()) {
    _listeners.erase(entry);
    return Debug::Info("PostEvent {}but no listener remain, Remove this key", ToString(eventID));
  }
  // Loops over a copy, since a callback may register or remove listeners and so reallocate or
  // shrink the stored vector.
  for (const Listener& listener : std::vector<Listener>(entry->second)) {
    // Tested again because an earlier callback in this post may have ended this owner.
    if (listener.owner) listener.callback(param);
  }
}

void EventDispatcher::DropOrphans(std::vector<Listener>& listeners) {
  std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
}

}  // namespace EventDispatcher
