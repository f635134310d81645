#pragma once

#include <memory>

#include "engine/base/RunState.h"

// Where the device hands in its implementations of the interfaces that the layers above declare.
namespace Services {

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
  RunState<std::shared_ptr<Interface>>() = std::move(service);
}

// Null when the device has no such service.
template <class Interface>
Interface* Find() {
  return RunState<std::shared_ptr<Interface>>().get();
}

}  // namespace Services
