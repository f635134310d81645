#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/spawns/IdlePool.h"

class Level_102_Egg;

// A hen lays an egg every half second for ten seconds, anywhere along the roof; no egg may break.
// The basket is too small to catch them all, but the long hay bale, pushed under the roof, is not.
class Level_102 : public EndsOnWin<BaseLevel> {
 public:
  void StartLevel() override;
  void Update() override;
  void RightAnswer() override;
  void WrongAnswer() override;

  void StartFallingEgg();
  void FallingEgg();
  void RemoveEgg(Level_102_Egg* egg);
  void FailQuest() { WrongAnswer(); }
  // Once won, whatever is still falling is judged no more.
  bool IsJudging() const { return !isEnd; }

 private:
  static constexpr float kEggEvery = 0.5f;        // Seconds between eggs.
  static constexpr float kCountdownStep = 1;      // Seconds between the countdown's steps.
  static constexpr float kCountdownStart = 10;    // What the countdown reads before play.
  static constexpr float kRestartSeconds = 0.6f;  // Long enough to see the broken egg.

  void ShowCountdown() { txtTimeReset->text = std::to_string(int(timeCurrent)); }

  Ref<Node> templatesEgg, O_Egg, btnPlay, left, right, checkFaill, eggs;
  Ref<Animator> hen;  // Hops to each egg's place, and lays it.
  Ref<Text> txtTimeReset;
  float timeEnd = 10;
  Event<> onStart;

  float timePlay = 0, timeDelta = 0;
  float timeCurrent = kCountdownStart;
  bool isStastFallingEgg = false;
  SpawnClock timeDelay{kEggEvery};
  IdlePool pool;
  std::vector<Ref<Level_102_Egg>> lsEgg;

  SCENE_FIELDS(templatesEgg, O_Egg, btnPlay, left, right, checkFaill, eggs, hen, txtTimeReset,
               timeEnd, onStart);
  SCENE_METHODS(StartFallingEgg, FailQuest);
};
