#include "device/Device.h"

#include "engine/base/Services.h"

namespace device {

void Install() {}

}  // namespace device
