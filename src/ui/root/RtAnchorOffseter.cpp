/*
 * Adds the offsets to the node's rect when it is enabled on a notched screen.
 */
#include "ui/root/RtAnchorOffseter.h"

#include <utility>

#include "ui/root/UIMgr.h"

REGISTER_COMPONENT(RtAnchorOffseter);

void RtAnchorOffseter::Offset() {
  // The screen is tested first, so the flag is spent only when the offsets are really added. They
  // are added with +=, so a second pass would shift the node again.
  if (!UIMgr::IsNotch() || std::exchange(_IsOffseted, true)) return;
  node()->rect.anchoredPosition += _NotchAnchorPosOffset;
  node()->rect.sizeDelta += _NotchAnchorSizeOffset;
}
