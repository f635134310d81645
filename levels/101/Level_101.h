#pragma once

#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/games/JumpingPlayer.h"

class Level_101;

// A hurdle, a bird or the finish tape, which slides in from the right once the level shows it.
class Level_101_Object : public Component {
 public:
  void Init(Level_101* level);
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  float speedMove = 0;  // World units a second, to the left.
  Event<> onMeet;       // The kangaroo ran into it: a hurdle topples, the tape snaps.

  Level_101* controller = nullptr;
  Vec2 posCheckDone{0};  // The screen's bottom-left corner, in the world.

  SCENE_FIELDS(speedMove, onMeet);
};

// The kangaroo on the track, which leaps when told.
class Level_101_Player : public JumpingPlayer {
  void OnJump() override {
    animPlayer->Play("animation");
    JumpingPlayer::OnJump();
  }

  Ref<Animator> animPlayer;

  SCENE_FIELDS(animPlayer);
};

// Hurdles and birds come one after another. Every hurdle is jumped, but a bird flies over a
// kangaroo that stays on the ground, and into one that leaps.
class Level_101 : public JumpingLevel {
 public:
  void Start() override;
  void Update() override;
  void CheckDoneLevel() override;

 private:
  std::vector<Ref<Level_101_Object>> objectTemplate;  // Shown in turn; the last is the finish.

  int numObjectPass = 0, numObjectSpawn = 0;
  float timer = 0, randomTimeSpawn = 0;
  bool isDone = false;

  SCENE_FIELDS(objectTemplate);
};
