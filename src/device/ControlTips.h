#pragma once

#include <string>

#include "engine/window/phone/Control.h"

namespace device {

// What a button of the control strip does and how to work it, in the player's language.
std::string ControlTip(Control control);

}  // namespace device
