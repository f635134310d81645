#pragma once

#include <functional>

#include "core/toolbox/Helper.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/controls/Spent.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A bout decided by what was set up before Fight was pressed (levels 103 and 126). The scene binds
// its Fight button to OnClickFight, names it `btnFight` and the mark that says where to act
// `tabTut`; the level plays the bout out in Fight, once:
//
//   class Level_N : public FightLevel {
//     void Fight() override { armed ? Win() : Lose(); }
//   };
//
// Fight works once a level: the button goes grey and the mark away. A lost bout is a wrong answer
// and the level starts over half a second later; once won, nothing is judged any more. The steps
// of a bout are timers and tweens of the level, and all of them stop when the level is destroyed,
// so a bout cut short by a restart or Reset never reaches into the next one.
class FightLevel : public EndsOnWin<BaseLevel> {
 public:
  void OnClickFight() {
    if (isClickedFight) return;
    isClickedFight = true;
    tabTut->SetActive(false);
    ShowSpent(btnFight);
    Fight();
  }

 protected:
  static constexpr float kRestartSeconds = 0.5f;

  virtual void Fight() = 0;

  void Lose() {
    WrongAnswer();
    RestartSoon(kRestartSeconds);
  }

  // A step of the bout, `seconds` from now.
  void Then(float seconds, std::function<void()> step) {
    StartRoutine(Helper::StartAction(std::move(step), seconds));
  }

  // Moves a fighter sideways by `dx` world units, as a step of the bout.
  static Tween Lunge(SceneObject* fighter, float dx, float seconds) {
    return tween::Move(fighter, fighter->Position() + Vec2{dx, 0}, seconds);
  }

  // A pose is drawn at its own size, so that a crouch and a stretch can differ in shape.
  static void Pose(Image* fighter, const Sprite& pose) { ShowAtNativeSize(fighter, pose); }

  void OnDestroy() override {
    StopAllRoutines();
    for (const Node* part : node()->Subtree(true)) tween::Kill(part);
    EndsOnWin::OnDestroy();
  }

  bool isClickedFight = false;
  Ref<Node> tabTut;

 private:
  Ref<Button> btnFight;

  SCENE_FIELDS(tabTut, btnFight);
  SCENE_METHODS(OnClickFight);
};
