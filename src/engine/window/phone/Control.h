#pragma once

#include <bitset>

// What a mouse and a keyboard can do to the phone, beyond touching it with one finger.
enum class Control {
  Pinch,        // The next drag is a pinch.
  LeaveFinger,  // The next click leaves its finger down.
  Shake,
  TiltLeft,
  TiltRight,
  TiltForward,
  TiltBack,
  Flip,
  VolumeUp,
  VolumeDown,
  Back
};

class ControlSet {
 public:
  bool Has(Control control) const { return bits_[static_cast<size_t>(control)]; }
  void Set(Control control, bool on) { bits_[static_cast<size_t>(control)] = on; }
  ControlSet operator|(ControlSet other) const {
    other.bits_ |= bits_;
    return other;
  }
  bool operator==(const ControlSet&) const = default;

 private:
  std::bitset<static_cast<size_t>(Control::Back) + 1> bits_;
};
