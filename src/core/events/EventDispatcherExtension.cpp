/*
 * Forwards each call to the bus singleton, looking it up every time and dropping the call when
 * there is none.
 */
#include "core/events/EventDispatcherExtension.h"

#include "core/events/EventDispatcher.h"

namespace EventDispatcherExtension {

using Bus = EventDispatcher::EventDispatcher;

void RegisterListener(const Object* component, EventID eventID, std::function<void()> callback) {
  // The lambda needs an argument, so it cannot become a std::function<void()>; this picks the
  // overload below and does not recurse.
  RegisterListener(component, eventID,
                   [callback = std::move(callback)](const std::any&) { callback(); });
}

void RegisterListener(const Object* component, EventID eventID, Bus::Callback callback) {
  if (Bus* bus = Bus::Instance()) bus->RegisterListener(component, eventID, std::move(callback));
}

void RemoveListener(const Object* component, EventID eventID) {
  if (Bus* bus = Bus::Instance()) bus->RemoveListener(component, eventID);
}

void PostEvent(const Object* /*component*/, EventID eventID, const std::any& param) {
  if (Bus* bus = Bus::Instance()) bus->PostEvent(eventID, param);
}

}  // namespace EventDispatcherExtension
