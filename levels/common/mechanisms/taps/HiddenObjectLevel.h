#pragma once

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/taps/Ring.h"

// A thing hidden in the picture, found by a press on it:
//   class Level_N : public HiddenObjectLevel {};
//   class Level_N_Player : public HiddenObjectPlayer<Level_N> {};
// The player goes on the hidden thing, beside its Button, with `level_Current: Level_N`.
// `imgHint` is a ring (common/pieces/effects/ring) round it, at fill 0. A press draws the ring and
// answers right when it is closed; once the hint has begun it, the press answers at once. The hint
// draws the ring in the scene, with no popup, and leaves the hand that suggests hints running.
class HiddenObjectLevel : public EndsOnWin<BaseLevel> {
 public:
  static constexpr float kRingSeconds = 0.7f;

  void CheckRightAnswer() {
    if (isFound) return;
    isFound = true;
    if (imgHint->fillAmount > 0) return RightAnswer();
    DrawRing(imgHint, kRingSeconds).Then([this] { RightAnswer(); });
  }

  // A ring that a press has begun is left alone, since its end gives the answer.
  void UseHint() override {
    if (!isFound) DrawRing(imgHint, kRingSeconds);
  }

 private:
  Ref<Image> imgHint;
  bool isFound = false;

  SCENE_FIELDS(imgHint);
};

// Sends the taps of its node's Button to the level.
template <class Level>
class HiddenObjectPlayer : public Component {
 public:
  void Start() override {
    node()->Get<Button>()->onClick.AddListener(this, [this] { level_Current->CheckRightAnswer(); });
  }

  Ref<Level> level_Current;

  SCENE_FIELDS(level_Current);
};
