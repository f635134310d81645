#pragma once

#include "levels/common/Level.h"

// A level with things that look worth dragging and are not. In the scene, mark each `decoy: true`.
class DecoyLevel : public BaseLevel {
 protected:
  virtual void BeginDragWrong(Node* tran) { localPositionWrong = tran->LocalPosition(); }
  // A decoy that has moved is a wrong answer, and springs back.
  virtual void EndDragWrong(Node* tran);
  bool HasMoved(const Node* tran) const;

  Vec2 localPositionWrong{0};  // Where the drag began.

  SCENE_METHODS(BeginDragWrong, EndDragWrong);
};
