#pragma once

#include "sdk/bridge/JavaBridge.h"

namespace device {

// The utility class that AndroidJavaClassMgr calls.
JavaRef MakeAppUtils(const JavaRef& application);

}  // namespace device
