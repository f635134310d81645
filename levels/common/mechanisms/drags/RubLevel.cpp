/*
 * Lets the finger rub only while no decoy is dragged and steps remain.
 */
#include "levels/common/mechanisms/drags/RubLevel.h"

#include "game/level/Pointer.h"

bool RubLevel::RubAway() {
  if (isChoiceObj || IsRubbedAway()) return false;
  const bool stepped = rub_.Step();
  // IsRubbing tells of the latest Step, so it is asked after it.
  if (rub_.IsRubbing()) crumbs->EmitAt(PointerInWorld());
  return stepped;
}

void RubLevel::BeginDragWrong(Node* tran) {
  isChoiceObj = true;
  DecoyLevel::BeginDragWrong(tran);
}

void RubLevel::EndDragWrong(Node* tran) {
  isChoiceObj = false;
  DecoyLevel::EndDragWrong(tran);
}
