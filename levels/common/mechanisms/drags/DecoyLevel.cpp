/*
 * BeginDragWrong stores the place that EndDragWrong compares with and restores, and the `decoy`
 * shorthand expands to a drag that calls both.
 */
#include "levels/common/mechanisms/drags/DecoyLevel.h"

#include "game/interaction/GestureShorthands.h"

void DecoyLevel::EndDragWrong(Node* tran) {
  // A drag that ends where it began costs nothing.
  if (!HasMoved(tran)) return;
  WrongAnswer();
  tran->SetLocalPosition(localPositionWrong);
}

bool DecoyLevel::HasMoved(const Node* tran) const {
  return glm::distance(tran->LocalPosition(), localPositionWrong) >= 1e-5f;
}

namespace {

SceneValue ExpandDecoy(const SceneValue& value) {
  if (value.text != "true") value.Fail("expected true");
  return ExpandDrag(Shorthand::Parse("{begin: BeginDragWrong, end: EndDragWrong}", value));
}

REGISTER_SHORTHAND(decoy, ExpandDecoy);

}  // namespace
