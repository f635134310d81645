#pragma once

#include <map>
#include <optional>

#include "engine/window/SdlWindow.h"
#include "engine/window/phone/StandInPhone.h"

// Sends SDL's mouse and touch events to the screen or to the control strip.
class PointerEvents {
 public:
  PointerEvents(const SdlWindow& window, StandInPhone& phone) : window_(window), phone_(phone) {}

  // Other kinds of event are ignored.
  void Handle(const SDL_Event& event);

 private:
  void OnButtonDown(const SDL_MouseButtonEvent& event);
  void OnMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  void OnTouch(const SDL_TouchFingerEvent& event);
  int FreeFingerId() const;
  void ShowPointer() const;

  // These take a point of the window.
  std::optional<Vec2> OnScreen(Vec2 point) const;
  Vec2 NearestOnScreen(Vec2 point) const;
  std::optional<Control> ControlAt(Vec2 point) const;
  void PressStrip(Vec2 point);
  void ReleaseStrip();

  const SdlWindow& window_;
  StandInPhone& phone_;
  bool controlKeyHeld_ = false;  // As of the event in hand; SDL's own state may be ahead of it.
  std::optional<Control> pressed_;
  std::map<SDL_FingerID, int> fingerIds_;  // Of the touches that began on the screen.
};
