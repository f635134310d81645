#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/controls/Spent.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A penalty (levels 186 and 196), on common/backdrops/pitch with the ball and its spots of
// common/pieces/stories/penalty. The level decides where the kick goes and whether it scores:
//
//   void OnclickShoot() { if (TakeKick()) Kick(toPosLeft, held); }
//
// One kick a level: the first locks and greys every one of `kickButtons`, and any later press, key
// or call is ignored, so that a second kick can neither answer again nor undo a goal. The ball
// takes half a second to its spot, and the kick is judged when it gets there: a goal wins, a save
// or a miss is wrong and the kick starts over a second later.
class PenaltyLevel : public EndsOnWin<BaseLevel> {
 public:
  void WrongAnswer() override {
    if (isEnd) return;
    EndsOnWin::WrongAnswer();
    RestartSoon(kRestartSeconds);
  }

 protected:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kRestartSeconds = 1;

  // Whether this is the level's one kick; it locks the kick buttons, which grey.
  bool TakeKick() {
    if (isKicked) return false;
    isKicked = true;
    for (const auto& button : kickButtons) ShowSpent(button);
    return true;
  }

  // The ball flies to `spot`, then `landed` shows what became of it and the kick is judged.
  void Kick(const SceneObject* spot, bool scores, std::function<void()> landed = {}) {
    tfBall->node()->Get<Animator>()->Play("fly");
    GlideTo(tfBall, spot, kFlightSeconds).SetEase(Ease::Linear).Then([this, scores, landed] {
      if (landed) landed();
      if (scores) {
        onGoal.Invoke();
        RightAnswer();
      } else {
        onSave.Invoke();
        WrongAnswer();
      }
    });
  }

  Ref<Node> tfBall;

 private:
  std::vector<Ref<Button>> kickButtons;
  Event<> onGoal, onSave;  // What the net and the keeper do about it.
  bool isKicked = false;

  SCENE_FIELDS(tfBall, kickButtons, onGoal, onSave);
};
