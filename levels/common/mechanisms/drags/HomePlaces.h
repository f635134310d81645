#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

// Where some things stood when the level began, to put every one of them back at once: the decoys
// of a level whose wrong answer sends them all home, wherever they were dropped.
//   HomePlaces lsPos;    Start: lsPos.Remember(decoys);    WrongAnswer: lsPos.SendBack();
class HomePlaces {
 public:
  void Remember(const std::vector<Ref<Node>>& things) {
    homes.clear();
    for (Node* thing : things) homes.push_back({thing, thing->Position()});
  }
  void SendBack() const {
    for (const auto& [thing, home] : homes) thing->SetPosition(home);
  }
  // The same, but each is carried home over `seconds`, so that a thing dropped in the wrong place
  // is seen going back rather than found there: give its `drag:` the mode that leaves it dropped.
  void GlideBack(float seconds) const {
    for (const auto& [thing, home] : homes) tween::Move(thing, home, seconds);
  }

 private:
  std::vector<std::pair<Node*, Vec2>> homes;  // In world units.
};
