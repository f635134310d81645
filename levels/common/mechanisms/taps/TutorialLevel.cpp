#include "levels/common/mechanisms/taps/TutorialLevel.h"

#include "game/view/GameViewMgr.h"

namespace {

constexpr float kPointingPeriod = 5;  // Seconds. The first wait is the player's chance to try.

}  // namespace

void TutorialLevel::KeepPointingAt(Ref<Button> answer) {
  Every(kPointingPeriod, [answer] { GameViewMgr::View()->ShowHand(answer); });
}
