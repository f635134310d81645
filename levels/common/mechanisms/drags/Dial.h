#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

// Turns something, such as a clock's hand, the way that the finger which gripped it pulls.
// A level keeps one as a member, binds Grip to the press on the hand and calls Turn once a frame.
class Dial {
 public:
  void Grip() { isTouchkimdai = true; }
  // Lets go of the hand until the next press on it.
  void Release() { isTouchkimdai = false; }
  bool IsGripped() const { return isTouchkimdai; }

  // Points the hand's downward axis from where the press began to where it is now. Returns that
  // unit direction, but only in a frame in which it is a new one.
  std::optional<Vec2> Turn(SceneObject* hand);

 private:
  Vec2 pointA{0};              // Where the press began, in the world.
  Vec2 RememberPos{0};         // The direction of the last turn.
  bool isTouchkimdai = false;  // The press began on the hand.
};

// A thing that the finger turns over, such as a ball or a doll: a Dial that counts once the thing
// points between 180 and 200 degrees, and that stops turning from then on. A level binds Grip to
// the press on the thing and LetGo to its release, and calls Turn once a frame. It is turned by one
// finger only: a second finger, as in a twist, lets go of it, and it rights itself at once.
class FlipDial {
 public:
  void Grip() { dial.Grip(); }
  // True in the one frame in which the thing comes upside down.
  bool Turn(SceneObject* thing);
  // Short of a turn, the thing springs back upright, so that it never stays askew.
  void LetGo(SceneObject* thing) const;
  bool IsTurned() const { return isSwap; }

 private:
  Dial dial;
  bool isSwap = false;
};
