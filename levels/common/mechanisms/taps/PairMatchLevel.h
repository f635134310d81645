#pragma once

#include <vector>

#include "engine/controls/PointerHandler.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

class PairMatchLevel;

// One button of a PairMatchLevel. The scene gives `levelCurrent`, its place `index` in the level's
// `lsAva` and the `id` that it shares with its partner. It takes the finger itself: a press picks
// it, and a press on one that is let go over another chooses both, as two taps would.
// With `joins`, a match glides it to its partner, `joinAt` from it (canvas units, y up) and at
// `joinScale` of its size, drawn just in front of it, and the pair stays on show; a pair of which
// neither joins is hidden.
class PairMatchButton : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  // Shows whether it waits for its partner: lifted, with the level's ring round it, or at rest.
  virtual void Pick(bool picked);
  // It has found `partner`.
  virtual void Matched(PairMatchButton* partner);

  Ref<PairMatchLevel> levelCurrent;
  int index = 0;
  int id = 0;
  bool joins = false;
  Vec2 joinAt{0};
  float joinScale = 1;

 protected:
  void Awake() override;

 private:
  static constexpr float kLift = 1.15f;  // Of its size while picked.

  Vec2 restScale_{1};
  bool pickedByPress_ = false;  // Picked by the press that is still down, so its release keeps it.
  bool done_ = false;

  SCENE_FIELDS(levelCurrent, index, id, joins, joinAt, joinScale);
};

// Pairs of buttons to match, one tap on each of two that share an `id`:
//   class Level_N : public PairMatchLevel {};
//   class Level_N_Button : public PairMatchButton {};
// The first tap picks a button; a tap on the picked one lets it go, so no button pairs with itself.
// A match takes both out of play, and the last one is the right answer. A wrong pair is a wrong
// answer, and the level starts again 1 s later. With `timeLimit` (seconds) above 0, `txtTimeReset`
// counts down from the first tap, and `clockHand`, if given, turns clockwise once over the limit;
// running out is a wrong answer too. The clock stops at the win and never shows less than 0.
// `ringPicked`, if given (common/pieces/effects/ring), is drawn round the picked button.
class PairMatchLevel : public EndsOnWin<BaseLevel> {
 public:
  void Onclick(int tapped, int pair);
  // The button picked and waiting for its partner, or null.
  PairMatchButton* Picked() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr float kRestartSeconds = 1;

  void Pick(int tapped, bool picked);
  void Match(int tapped);
  void Fail();
  void ShowTime();

  std::vector<Ref<PairMatchButton>> lsAva;
  OptionalRef<Text> txtTimeReset;
  OptionalRef<Node> clockHand;
  OptionalRef<Image> ringPicked;
  float timeLimit = 0;

  int id_Current = -1;  // The pair of the picked button, or -1.
  int index = -1;       // Its place in `lsAva`.
  float time = 0;       // Left on the clock.
  bool isFaild = false, isStart = false;
  int countDone = 0;

  SCENE_FIELDS(lsAva, txtTimeReset, clockHand, ringPicked, timeLimit);
};
