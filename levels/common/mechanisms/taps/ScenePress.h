#pragma once

#include "engine/controls/PointerDispatch.h"
#include "engine/controls/PointerTarget.h"
#include "engine/input/Input.h"

// Whether a press began in this frame on the scene itself rather than on a control: for a level
// where a tap anywhere acts, such as throwing a knife or stomping a boot. A press on the game
// view's Hint, Pause, Skip or Reset, on any button, or on anything that answers a touch is that
// control's, and a press hidden by a popup is nobody's:
//   if (PressedOnScene()) Throw();
inline bool PressedOnScene() {
  if (!Input::PressBegan()) return false;
  using enum PointerEventType;
  const PointerTarget control(PointerDispatch::TouchedAt(Input::PointerPosition()),
                              {Down, Up, Click, BeginDrag});
  return control.node() == nullptr;
}
