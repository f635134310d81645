#pragma once

#include "levels/common/Level.h"

// Drops that are dragged into each other run together, until one is left.
class Level_41 : public BaseLevel {
 public:
  static constexpr int kNone = -1;

  // Two drops have merged.
  void WaterUnify();

  int currentChoice = kNone;  // The index of the drop that is being dragged.

 private:
  void BeginDrag(int index) { currentChoice = index; }
  void EndDrag(Node* /*drop*/) { currentChoice = kNone; }

  std::vector<Ref<Node>> theWaters;

  SCENE_FIELDS(theWaters);
  SCENE_METHODS(BeginDrag, EndDrag);
};
