#pragma once

#include "game/level/WrongRightEffect.h"

// Shows the tick of the win at the scene's `tickAt` rather than where the finger last was, for a
// level whose finger ends on what the win is about (a face, a head at the line) or on a control
// far from it (the start button):
//   class Level_N : public TicksAt<RaceLevel>
// Make `tickAt` a child of what wins, beside it, so that the tick follows it wherever it ends.
template <class Level>
class TicksAt : public Level {
 public:
  using Level::Level;  // For a family that takes its settings at construction.

  void RightAnswer() override {
    if (!this->IsSolved()) WrongRightEffect::Instance()->NextAt(tickAt->Position());
    Level::RightAnswer();
  }

 protected:
  Ref<Node> tickAt;

  SCENE_FIELDS(tickAt);
};
