/*
 * Sorts mouse and touch events by where they fall in the window. Points on the screen are
 * converted through the window's layout and go to the phone as the mouse, or to InputFeed as
 * fingers; a left click or a touch elsewhere may press a control of the strip. The strip holds at
 * most one pressed control, shared by mouse and touch. A touch that began on the screen keeps its
 * finger id until it lifts, even if it strays off the screen.
 */
#include "engine/window/events/PointerEvents.h"

#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/window/phone/ControlStrip.h"

void PointerEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      controlKeyHeld_ = event.key.keysym.mod & KMOD_CTRL;
      return;
    case SDL_MOUSEBUTTONDOWN:
      return OnButtonDown(event.button);
    case SDL_MOUSEMOTION:
      return OnMotion(event.motion);
    case SDL_WINDOWEVENT:
      // No motion event follows once the pointer is outside, so the control it pointed at is
      // dropped here.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) phone_.PointAt(std::nullopt);
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Done wherever the pointer is by now, since the press may have begun on the strip and ended
      // elsewhere. Without a held control this does nothing.
      ReleaseStrip();
      phone_.MouseUp();
      return ShowPointer();
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnTouch(event.tfinger);
  }
}

void PointerEvents::OnButtonDown(const SDL_MouseButtonEvent& event) {
  const Vec2 point(event.x, event.y);
  const std::optional<Vec2> onScreen = OnScreen(point);
  if (event.button == SDL_BUTTON_LEFT) {
    onScreen ? phone_.MouseDown(*onScreen, controlKeyHeld_) : PressStrip(point);
    ShowPointer();
  } else if (event.button == SDL_BUTTON_RIGHT && onScreen) {
    phone_.ToggleFinger(*onScreen);
  }
}

// A pinch's two marks stand for the mouse while it lasts; the pointer between them would only
// hide what they press.
void PointerEvents::ShowPointer() const {
  SDL_ShowCursor(phone_.IsPinching() ? SDL_DISABLE : SDL_ENABLE);
}

void PointerEvents::OnMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 point(event.x, event.y);
  const bool isDragging = event.state & SDL_BUTTON_LMASK;
  phone_.PointAt(isDragging ? std::nullopt : ControlAt(point));
  phone_.MouseMove(NearestOnScreen(point));
}

void PointerEvents::OnWheel(const SDL_MouseWheelEvent& event) {
  const std::optional<Vec2> onScreen = OnScreen({event.mouseX, event.mouseY});
  if (onScreen) phone_.TurnWheel(*onScreen, event.preciseY);
}

void PointerEvents::OnTouch(const SDL_TouchFingerEvent& event) {
  // A touchpad reports its fingers too, but they are not on the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions of the window: (0.5, 0.25) in one of 800 by 600 is the point
  // (400, 150).
  const Vec2 point = Vec2(event.x, event.y) * window_.SizeInPoints();
  const auto finger = fingerIds_.find(event.fingerId);
  if (finger != fingerIds_.end()) {
    // The lifting event carries a position too, so the finger is moved there before it goes up.
    InputFeed::FingerMove(finger->second, phone_.InView(NearestOnScreen(point)));
    if (event.type != SDL_FINGERUP) return;
    InputFeed::FingerUp(finger->second);
    fingerIds_.erase(finger);
  } else if (event.type == SDL_FINGERDOWN) {
    const std::optional<Vec2> onScreen = OnScreen(point);
    // This touch gets no entry in fingerIds_, which is how its lift finds the way to ReleaseStrip
    // below.
    if (!onScreen) return PressStrip(point);
    const int fingerId = FreeFingerId();
    fingerIds_[event.fingerId] = fingerId;
    InputFeed::FingerDown(fingerId, phone_.InView(*onScreen));
  } else if (event.type == SDL_FINGERUP) {
    ReleaseStrip();
  }
}

int PointerEvents::FreeFingerId() const {
  // One above the highest id in use, not the lowest gap: if the first of two fingers lifts, a new
  // one becomes the third. Numbering starts over once all have lifted.
  int free = StandInPhone::kFirstFreeFingerId;
  for (const auto& [touch, fingerId] : fingerIds_) free = std::max(free, fingerId + 1);
  return free;
}

std::optional<Vec2> PointerEvents::OnScreen(Vec2 point) const {
  const WindowLayout layout = window_.LayoutInPoints();
  if (!layout.ScreenArea().Contains(point)) return std::nullopt;
  return layout.ToScreen(point);
}

// A mouse can go on beyond the edge of the screen. A finger cannot.
Vec2 PointerEvents::NearestOnScreen(Vec2 point) const {
  const WindowLayout layout = window_.LayoutInPoints();
  const Rect screen = layout.ScreenArea();
  // Clamped before the conversion, so a point left of the screen lands on its left edge at the
  // same height.
  return layout.ToScreen(glm::clamp(point, screen.min, screen.max));
}

std::optional<Control> PointerEvents::ControlAt(Vec2 point) const {
  return ControlStrip::ControlAt(window_.LayoutInPoints().ToStrip(point));
}

void PointerEvents::PressStrip(Vec2 point) {
  // A second press lets go of the first control, which would otherwise stay down once pressed_ is
  // overwritten.
  ReleaseStrip();
  pressed_ = ControlAt(point);
  if (pressed_) phone_.Press(*pressed_);
}

void PointerEvents::ReleaseStrip() {
  if (pressed_) phone_.Release(*pressed_);
  pressed_.reset();
}
