#pragma once

#include <vector>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

class PairMatchLevel;

// One button of a PairMatchLevel. The scene gives `levelCurrent`, its place `index` in the level's
// `lsAva` and the `id` that it shares with its partner, and has its Button call `self.CheckButton`.
class PairMatchButton : public Component {
 public:
  virtual void CheckButton();
  // Shows whether it waits for its partner: tinted, or as it was.
  virtual void Pick(bool picked);

  Ref<PairMatchLevel> levelCurrent;
  int index = 0;
  int id = 0;

 private:
  Color restColor_;

  SCENE_FIELDS(levelCurrent, index, id);
  SCENE_METHODS(CheckButton);
};

// Pairs of buttons to match, one tap on each of two that share an `id`:
//   class Level_N : public PairMatchLevel {};
//   class Level_N_Button : public PairMatchButton {};
// The first tap picks a button; a tap on the picked one lets it go, so no button pairs with itself.
// A match hides both, and the last one is the right answer. A wrong pair is a wrong answer, and the
// level starts again 1 s later. With `timeLimit` (seconds) above 0, `txtTimeReset` counts down from
// the first tap; running out is a wrong answer too. The clock stops at the win and never shows less
// than 0.
class PairMatchLevel : public EndsOnWin<BaseLevel> {
 public:
  void Onclick(int tapped, int pair);

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr float kRestartSeconds = 1;

  void Match(int tapped);
  void Fail();
  void ShowTime();

  std::vector<Ref<PairMatchButton>> lsAva;
  OptionalRef<Text> txtTimeReset;
  float timeLimit = 0;

  int id_Current = -1;  // The pair of the picked button, or -1.
  int index = -1;       // Its place in `lsAva`.
  float time = 0;       // Left on the clock.
  bool isFaild = false, isStart = false;
  int countDone = 0;

  SCENE_FIELDS(lsAva, txtTimeReset, timeLimit);
};
