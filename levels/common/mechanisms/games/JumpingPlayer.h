#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "game/level/BaseLevel.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A runner who jumps, for the little platform games. The level derives from JumpingLevel and the
// player's node carries a JumpingPlayer (or a class of the level's own derived from it) with a
// Rigidbody2D and a solid collider:
//   - Jump, from a button or the Space key: one jump until the player lands on "Ground" again;
//   - a trigger tagged "Objects" is a crash: a wrong answer, its mark on the player, the player
//     frozen in mid-air, and the scene's `restatPanel` shown, whose button calls RestartLevel;
//   - a trigger tagged "Finish" is a gift: it is taken away, and the level's CheckDoneLevel counts
//   it.
// Once the level is won, nothing more hurts the player and nothing more is counted.
class JumpingPlayer;

class JumpingLevel : public EndsOnWin<BaseLevel> {
 public:
  void Start() override;

  // An obstacle passed, or a gift taken.
  virtual void CheckDoneLevel() = 0;
  virtual void PlayerDie();
  // The restart panel's button: the level starts again from the beginning.
  virtual void RestartLevel() { ResetLevel(); }
  bool IsWon() const { return isEnd; }

  bool isPlayerDie = false;

 protected:
  Ref<JumpingPlayer> player;
  Ref<Node> restatPanel;

  SCENE_FIELDS(player, restatPanel);
  SCENE_METHODS(RestartLevel);
};

class JumpingPlayer : public Component {
 public:
  void Update() override;
  void OnCollisionEnter2D(Collider2D* other) override;
  void OnTriggerEnter2D(Collider2D* other) override;

  void Jump();

  JumpingLevel* controller = nullptr;  // Set by the level when it starts.
  bool isJumping = false;
  bool isDie = false;

 protected:
  // A jump under way, before the force of `speedJump` is added. 101's player plays its leap here.
  virtual void OnJump() { onJump.Invoke(); }
  // A frame of play while the player lives: 135's player reads the arrow keys here.
  virtual void Play() {}

  float speedJump = 0;  // A force, for one physics step.
  Ref<Rigidbody2D> rb;
  Event<> onJump, onLand, onDie;

  SCENE_FIELDS(speedJump, rb, isJumping, onJump, onLand, onDie);
  SCENE_METHODS(Jump);
};
