#pragma once

#include <any>
#include <functional>

#include "core/events/EventID.h"
#include "engine/base/Ref.h"

// The game's event bus, as components use it. A listener ends with its component, so only one that
// should stop sooner needs removing. All of these do nothing while the game is quitting.
//
//   EventDispatcherExtension::RegisterListener(this, EventID::GO_SETTING, [this] { Solve(); });
namespace EventDispatcherExtension {

void RegisterListener(const Object* component, EventID eventID, std::function<void()> callback);
void RegisterListener(const Object* component, EventID eventID,
                      std::function<void(const std::any& param)> callback);
// Removes the listener that the component registered last for the event.
void RemoveListener(const Object* component, EventID eventID);
// Calls the listeners at once. `component` only says who posts, and may be null.
void PostEvent(const Object* component, EventID eventID, const std::any& param = {});

}  // namespace EventDispatcherExtension
