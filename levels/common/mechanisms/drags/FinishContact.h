#pragma once

#include "engine/physics/Collider2D.h"

// Tells its level, once, that its node's trigger has met a collider tagged "Finish":
//   class Level_N_Box : public FinishContact<Level_N, &Level_N::CheckRightAnswer> {};
// Contacts with anything else, and every contact after the first, are nothing.
template <class Level, void (Level::*Reached)()>
class FinishContact : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override {
    if (isReached || other->node()->tag != "Finish") return;
    isReached = true;
    ((*levelCurrent).*Reached)();
  }

  Ref<Level> levelCurrent;

 private:
  bool isReached = false;

  SCENE_FIELDS(levelCurrent);
};
