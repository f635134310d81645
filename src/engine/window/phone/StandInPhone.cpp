/*
 * Turns the mouse, the wheel and the strip's controls into the touches, keys and sensor readings
 * of a phone. Presses and moves go straight to InputFeed, while Step carries on what takes time:
 * the wheel's pinch, the phone's movements, the vibration and the check on fingers left behind.
 * Each kind of finger has ids of its own, except that the two kinds of pinch share theirs and so
 * must never be down together.
 */
#include "engine/window/phone/StandInPhone.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/input/InputFeed.h"
#include "engine/window/phone/FingerMark.h"

namespace {

constexpr int kMouseFinger = 0, kFirstPinchFinger = 1, kFirstLeftFinger = 3;
constexpr float kPixelsPerNotch = 40;
constexpr float kDoubleClickSeconds = 0.4f, kDoubleClickPixels = 20;
constexpr float kVolumeSteps = 15;  // As on a phone's music stream.
constexpr float kVibrationSeconds = 0.3f;
constexpr float kTremblePixels = 7;
constexpr float kTrembleRate = 110;  // Radians a second.

void StepVolume(int steps) {
  // Rounded first, so that a volume between steps lands on one: 0.5 is 7.5 steps, taken as 8, and
  // one up gives 9 / 15 = 0.6.
  const float step = std::round(Audio::MasterVolume() * kVolumeSteps) + steps;
  Audio::SetMasterVolume(std::clamp(step / kVolumeSteps, 0.f, 1.f));
}

}  // namespace

StandInPhone::StandInPhone() : pinch_(kFirstPinchFinger) {}

void StandInPhone::Press(Control control) {
  held_.Set(control, true);
  switch (control) {
    case Control::Pinch:
    case Control::LeaveFinger:
      // Pressing the same control again takes the choice back; pressing the other replaces it.
      nextClick_ = nextClick_ == control ? std::nullopt : std::optional(control);
      return;
    case Control::VolumeUp:
      return StepVolume(1);
    case Control::VolumeDown:
      return StepVolume(-1);
    case Control::Back:
      return InputFeed::KeyDown(Key::Escape);
    default:
      return motion_.Begin(control);
  }
}

void StandInPhone::Release(Control control) {
  // Without the check, Escape could go up without having gone down.
  if (control == Control::Back && held_.Has(control)) InputFeed::KeyUp(Key::Escape);
  held_.Set(control, false);
}

void StandInPhone::MouseDown(Vec2 screenPoint, bool pinch) {
  // Ends a drag whose release never came, so that its finger does not go down twice.
  MouseUp();
  // The keyboard is tested with the raw point, as it does not slide with the view. Below its top
  // KeyAt always finds a key.
  if (keyboard_ && screenPoint.y < keyboard_->Top())
    return PressKey(*keyboard_->KeyAt(screenPoint));
  const Vec2 point = InView(screenPoint);
  // Comes before the lines that follow, so that a stray click neither uses up the chosen control
  // nor counts as the last press.
  if (IsStrayClick(point)) return;
  // Remembered before any finger goes down, since the touch may change what is there.
  lastPress_.emplace(point);
  secondsSincePress_ = 0;
  const std::optional<Control> chosen = std::exchange(nextClick_, std::nullopt);
  if (chosen == Control::LeaveFinger) return LeaveOrLiftFinger(point);
  // Frees the finger ids that a mouse pinch is about to use.
  pinch_.Stop();
  if (pinch || chosen == Control::Pinch) {
    drag_ = Drag::Pinch;
    mirrored_.emplace(point);
    int fingerId = kFirstPinchFinger;
    for (const Vec2 finger : mirrored_->Points()) InputFeed::FingerDown(fingerId++, finger);
    return;
  }
  drag_ = Drag::Finger;
  InputFeed::FingerDown(kMouseFinger, point);
}

// The second click of a double click, when the first has made its button go away: it would
// otherwise press whatever has appeared there.
bool StandInPhone::IsStrayClick(Vec2 point) const {
  return lastPress_ && secondsSincePress_ < kDoubleClickSeconds &&
         glm::distance(point, lastPress_->Point()) < kDoubleClickPixels &&
         lastPress_->HasLostItsButton();
}

// As a phone's own keyboard, it types on the press.
void StandInPhone::PressKey(char typed) {
  // Stays set until the mouse goes up, so that the key is drawn sunk meanwhile.
  pressedKey_ = typed;
  const auto tap = [](Key key) { InputFeed::KeyDown(key), InputFeed::KeyUp(key); };
  if (typed == NumberKeyboard::kBackspace) return tap(Key::Backspace);
  if (typed == NumberKeyboard::kDone) return tap(Key::Enter);  // Which submits the field.
  InputFeed::TypeText(std::string(1, typed));
}

void StandInPhone::MouseMove(Vec2 screenPoint) {
  const Vec2 point = InView(screenPoint);
  if (drag_ == Drag::Finger) InputFeed::FingerMove(kMouseFinger, point);
  if (drag_ != Drag::Pinch) return;
  mirrored_->Follow(point);
  int fingerId = kFirstPinchFinger;
  for (const Vec2 finger : mirrored_->Points()) InputFeed::FingerMove(fingerId++, finger);
}

void StandInPhone::MouseUp() {
  pressedKey_.reset();
  const Drag ended = std::exchange(drag_, Drag::None);
  if (ended == Drag::Finger) InputFeed::FingerUp(kMouseFinger);
  if (ended == Drag::Pinch) LiftMirroredFingers();
}

// Without a click, as the wheel's pinch: two fingers that part again are not a tap.
void StandInPhone::LiftMirroredFingers() {
  InputFeed::FingerCancel(kFirstPinchFinger);
  InputFeed::FingerCancel(kFirstPinchFinger + 1);
  mirrored_.reset();
}

void StandInPhone::ToggleFinger(Vec2 point) { LeaveOrLiftFinger(InView(point)); }

void StandInPhone::LeaveOrLiftFinger(Vec2 point) {
  for (const auto& [fingerId, mark] : leftFingers_) {
    if (glm::distance(mark.Point(), point) > FingerMark::kRadius) continue;
    InputFeed::FingerUp(fingerId);
    // The cast passes a copy, as fingerId refers into the entry being erased. The loop must end
    // here for the same reason.
    leftFingers_.erase(int(fingerId));
    return;
  }
  for (int fingerId = kFirstLeftFinger; fingerId < kFirstFreeFingerId; ++fingerId) {
    // Emplacing fails for an id in use, so the lowest free one is taken. With none free, the click
    // does nothing.
    if (leftFingers_.emplace(fingerId, point).second) return InputFeed::FingerDown(fingerId, point);
  }
}

void StandInPhone::LiftLostFingers() {
  std::erase_if(leftFingers_, [](const auto& finger) {
    const bool lost = finger.second.IsLost();
    if (lost) InputFeed::FingerCancel(finger.first);
    return lost;
  });
}

void StandInPhone::TurnWheel(Vec2 screenPoint, float notches) {
  const Vec2 point = InView(screenPoint);
  // During a drag the wheel does nothing. Otherwise scrolling goes first, and only a turn that
  // Scroll does not take becomes a pinch, 2 notches making 80 pixels.
  if (drag_ != Drag::None || InputFeed::Scroll(point, notches)) return;
  pinch_.Spread(point, notches * kPixelsPerNotch);
}

void StandInPhone::ShowKeyboard(Vec2 screenSize, const Rect& field, bool withMinus) {
  keyboard_.emplace(screenSize, withMinus);
  slide_ = keyboard_->SlideFor(field);
}

void StandInPhone::HideKeyboard() {
  keyboard_.reset();
  pressedKey_.reset();
  slide_ = 0;
}

std::optional<DrawList> StandInPhone::KeyboardPicture() const {
  if (!keyboard_) return std::nullopt;
  return keyboard_->Draw(pressedKey_);
}

void StandInPhone::Vibrate() { vibrationSeconds_ = kVibrationSeconds; }

void StandInPhone::LetGo() {
  const Drag ended = std::exchange(drag_, Drag::None);
  if (ended == Drag::Finger) InputFeed::FingerCancel(kMouseFinger);
  if (ended == Drag::Pinch) LiftMirroredFingers();
  for (const auto& [fingerId, mark] : leftFingers_) InputFeed::FingerCancel(fingerId);
  leftFingers_.clear();
  pinch_.Stop();
  // Before held_ is cleared, since Release sends the key up only if Back is still held.
  Release(Control::Back);
  held_ = {};
}

void StandInPhone::Step(float seconds) {
  secondsSincePress_ += seconds;
  LiftLostFingers();
  pinch_.Step(seconds);
  motion_.Step(seconds, held_);
  const PhonePose& pose = motion_.Pose();
  // A real sensor counts only while the phone is exactly upright and still; a movement replaces
  // its reading until the pose is back at zero.
  InputFeed::SetAcceleration(sensor_ && pose == PhonePose() ? *sensor_ : pose.Acceleration());
  vibrationSeconds_ = std::max(0.f, vibrationSeconds_ - seconds);
}

PhoneStatus StandInPhone::Status() const {
  // Active movements are lit as well, so a brief press stays lit until its movement is over.
  PhoneStatus status{held_ | motion_.Active(), motion_.Pose(), Audio::MasterVolume()};
  if (nextClick_) status.lit.Set(*nextClick_, true);
  return status;
}

std::vector<Vec2> StandInPhone::FingerMarks() const {
  std::vector<Vec2> marks = pinch_.Points();
  if (mirrored_) std::ranges::copy(mirrored_->Points(), std::back_inserter(marks));
  for (const auto& [fingerId, mark] : leftFingers_) marks.push_back(mark.Point());
  return marks;
}

Vec2 StandInPhone::Tremble() const {
  // Fades evenly: 7 pixels at first, 3.5 with half the time left, and none at rest.
  const float strength = kTremblePixels * vibrationSeconds_ / kVibrationSeconds;
  return {strength * std::sin(vibrationSeconds_ * kTrembleRate), 0};
}
