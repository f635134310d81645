/*
 * At the start of a drag, puts the node in front, moving it to the enclosing level first.
 */
#include "levels/common/mechanisms/reactions/ComesForward.h"

#include "game/level/BaseLevel.h"

REGISTER_COMPONENT(ComesForward);

bool ComesForward::Handles(PointerEventType type) const {
  return type == PointerEventType::BeginDrag;
}

void ComesForward::OnPointer(const PointerEvent&) {
  if (BaseLevel* level = node()->GetInParent<BaseLevel>(); level && level->node() != node()) {
    if (node()->Parent() != level->node()) node()->SetParent(level->node());
  }
  // After the move, so that it is last among its new siblings.
  node()->SetAsLastSibling();
}
