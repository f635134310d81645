#include "device/ControlTips.h"

#include "ui/localization/Localization.h"

namespace device {

std::string ControlTip(Control control) {
  switch (control) {
    case Control::Shake:
      return Localization::Get("control_shake");
    case Control::TiltLeft:
      return Localization::Get("control_tilt_left");
    case Control::TiltRight:
      return Localization::Get("control_tilt_right");
    case Control::TiltForward:
      return Localization::Get("control_tilt_forward");
    case Control::TiltBack:
      return Localization::Get("control_tilt_back");
    case Control::Flip:
      return Localization::Get("control_flip");
    case Control::Pinch:
      return Localization::Get("control_pinch");
    case Control::LeaveFinger:
      return Localization::Get("control_finger");
    case Control::VolumeUp:
      return Localization::Get("control_volume_up");
    case Control::VolumeDown:
      return Localization::Get("control_volume_down");
    case Control::Back:
      return Localization::Get("control_back");
  }
  return {};
}

}  // namespace device
