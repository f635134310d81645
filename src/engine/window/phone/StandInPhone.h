#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/window/phone/MirroredFingers.h"
#include "engine/window/phone/NumberKeyboard.h"
#include "engine/window/phone/PhoneMotion.h"
#include "engine/window/phone/PinchFingers.h"
#include "engine/window/phone/Spot.h"

// What the control strip shows of the phone.
struct PhoneStatus {
  ControlSet lit;
  PhonePose pose;
  float volume = 1;
  bool operator==(const PhoneStatus&) const = default;
};

// Makes a phone's fingers, sensors and buttons out of a mouse and a keyboard, and feeds them to the
// engine. Points are screen pixels.
class StandInPhone {
 public:
  // Finger ids from this one up are left to a real touch screen.
  static constexpr int kFirstFreeFingerId = 11;

  StandInPhone();

  void Press(Control control);
  void Release(Control control);
  // The button of the strip that the mouse is over.
  void PointAt(std::optional<Control> control) { pointedAt_ = control; }
  std::optional<Control> PointedAt() const { return pointedAt_; }

  // The left button: a key of the keyboard, a finger, or with `pinch` the two of a
  // MirroredFingers. The second half of a double click is dropped if the first has taken its
  // button away. Points here are of the screen, where the view may have slid.
  void MouseDown(Vec2 point, bool pinch = false);
  void MouseMove(Vec2 point);
  void MouseUp();
  bool IsPinching() const { return mirrored_.has_value(); }
  // Leaves a finger down at `point`, or lifts the one that was left there. It also lifts once
  // its level is gone or covered, as a real one would.
  void ToggleFinger(Vec2 point);
  // Scrolls what is at `point` or, if nothing there scrolls, pinches it.
  void TurnWheel(Vec2 point, float notches);

  // A text field at `field`, a rectangle of the game's, has the focus: the number keyboard shows
  // and the view slides up to keep the field in sight. Or no field has it any longer.
  void ShowKeyboard(Vec2 screenSize, const Rect& field, bool withMinus);
  void HideKeyboard();
  // How far up the view has slid, in screen pixels.
  float Slide() const { return slide_; }
  // The point of the game's that a point of the screen shows.
  Vec2 InView(Vec2 point) const { return point - Vec2(0, slide_); }
  std::optional<DrawList> KeyboardPicture() const;

  // A real accelerometer, which is obeyed whenever no control is moving the phone.
  void SetSensorReading(Vec3 acceleration) { sensor_ = acceleration; }
  void Vibrate();
  // Lifts every finger without a click, and releases every control.
  void LetGo();
  // Before each frame of the engine.
  void Step(float seconds);

  PhoneStatus Status() const;
  // The fingers that are down with no mouse pointer to show where.
  std::vector<Vec2> FingerMarks() const;
  // How far the vibration has the picture off its place.
  Vec2 Tremble() const;

 private:
  enum class Drag { None, Finger, Pinch };

  void PressKey(char typed);
  void LeaveOrLiftFinger(Vec2 point);
  bool IsStrayClick(Vec2 point) const;
  void LiftLostFingers();
  void LiftMirroredFingers();

  ControlSet held_;
  std::optional<Control> pointedAt_;
  std::optional<Control> nextClick_;  // Pinch or LeaveFinger.
  Drag drag_ = Drag::None;
  std::optional<MirroredFingers> mirrored_;  // While the mouse pinches.
  std::optional<Spot> lastPress_;
  float secondsSincePress_ = 0;
  std::map<int, Spot> leftFingers_;  // By finger id.
  PinchFingers pinch_;
  PhoneMotion motion_;
  std::optional<Vec3> sensor_;
  float vibrationSeconds_ = 0;
  std::optional<NumberKeyboard> keyboard_;
  std::optional<char> pressedKey_;  // While the mouse holds it down.
  float slide_ = 0;
};
