/*
 * Looks the bridge up on each call and throws instead of returning null, so callers can use the
 * reference directly.
 */
#include "sdk/bridge/JavaBridge.h"

#include <stdexcept>

#include "engine/base/Services.h"

JavaBridge& JavaBridge::Current() {
  JavaBridge* bridge = Services::Find<JavaBridge>();
  if (!bridge) throw std::runtime_error("this device has no Java bridge");
  return *bridge;
}
