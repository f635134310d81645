#pragma once

#include "engine/controls/PointerDispatch.h"
#include "engine/controls/PointerTarget.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"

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

// The same, and only inside the rectangle of `area`, such as the level's backdrop: a press on the
// question, on the bar above or beside the picture is nothing.
//   if (PressedOnScene(backdrop)) Attack();
inline bool PressedOnScene(const SceneObject* area) {
  if (!PressedOnScene()) return false;
  const Vec2 point = LocalToScreen(area).Inverse().Point(Input::PointerPosition());
  return area->OwnRect().Contains(point);
}
