#pragma once

#include "engine/controls/Button.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Graphic.h"

// A control that has done its one job in this level, such as the one kick of a PenaltyLevel or the
// Fight of a FightLevel: it stops answering and greys over a moment, every picture and label on it,
// so that nobody presses it again and wonders why nothing happens. A restart builds it afresh.
//   ShowSpent(btnFight);
inline void ShowSpent(Button* button) {
  constexpr float kSeconds = 0.2f;
  button->interactable = false;
  for (Graphic* graphic : button->node()->GetAllInChildren<Graphic>(true)) {
    const Color was = graphic->color;
    const float grey = 0.62f + 0.3f * (0.3f * was.r + 0.59f * was.g + 0.11f * was.b);
    tween::Tint(graphic, {grey, grey, grey, was.a}, kSeconds);
  }
}
