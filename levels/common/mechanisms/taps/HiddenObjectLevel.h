#pragma once

#include <vector>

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

// Pairs of hidden things, such as eyes, each pair found by a press on either of its two:
//   class Level_N : public HiddenPairsLevel {};
//   class Level_N_Player : public HiddenPairPlayer<Level_N> {};
// `imgHint` lists the rings, a pair after a pair (0-1, 2-3, ...), each at fill 0 on a node with a
// Button and a player (the ring's Image takes the touch: give it `raycastTarget: true`). A press
// draws the rings of both and switches both Buttons off; the answer is right once the last pair's
// ring is closed. The hint closes the rings of the pairs not yet found and leaves alone those that
// a press has begun, since the last of them gives the answer.
class HiddenPairsLevel : public EndsOnWin<BaseLevel> {
 public:
  static constexpr float kRingSeconds = 0.7f;

  void Start() override;
  void CheckRightAnswer(int id);
  void UseHint() override;

 private:
  // The ring that makes a pair with ring `id`: 0 with 1, 2 with 3, and so on.
  static int Partner(int id) { return id ^ 1; }
  bool IsFound(int id) const;

  std::vector<Ref<Image>> imgHint;
  int currentRight = 0;  // Pairs found.

  SCENE_FIELDS(imgHint);
};

// The part of a pair's player that the level sees: where its ring stands in `imgHint`.
class HiddenPairSlot : public Component {
 public:
  int ID = 0;  // Set by the level.
};

// Sends the taps of its node's Button to the level, with the place of its ring.
template <class Level>
class HiddenPairPlayer : public HiddenPairSlot {
 public:
  void Start() override {
    node()->Get<Button>()->onClick.AddListener(this,
                                               [this] { level_Current->CheckRightAnswer(ID); });
  }

  Ref<Level> level_Current;

  SCENE_FIELDS(level_Current);
};
