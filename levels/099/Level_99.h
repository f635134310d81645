#pragma once

#include "levels/099/ZombiePack.h"
#include "levels/common/Level.h"

enum class StateZombie { Patrol, WatchRadio, LookPlayer, Attack, Idle, None = 100 };

// The gate opens while it is held, but the zombies always notice before it is done, unless the
// radio has lured them away.
class Level_99 : public BaseLevel {
 public:
  void Start() override;
  void Update() override;
  void RightAnswer() override;

 private:
  void OpenGate();
  void OnPointerUp();
  void OpenRadio();
  void RestartHanle() { ResetLevel(); }

  void StateZombieHandle();
  void Patrol();
  void Idle();
  void FindPlayer();
  void Chase();
  void Attack();
  void WatchRadio();
  void Enter(StateZombie state, const std::string& clip);
  bool IsCaught() const;

  void WorkOnGate();
  void PlayerOpenedGate();
  void Pose(const std::string& clip);

  ZombiePack::Zombies zombies;
  // World units a second. They run at the player at half of the speed given.
  float speedPatrolZombie = 0, speedMoveToPlayerZombie = 0, speedMoveToRadioZombie = 0;
  std::vector<Ref<Node>> checkPointZombie;
  Ref<Node> posPlayer, posRadio;
  float minRandomTimeIdle = 0, maxRandomTimeIdle = 0;
  Ref<Animator> player;
  float speedOpenGate = 0;  // The share of the gate opened in a second.
  Ref<Node> gateObj, onRadioObj, radioMusicObj, lockObj, panelRestartLevel;
  Ref<Node> tabTutObj;  // The hand that shows when to hold the gate.
  Ref<Image> progessBar, valueBar;
  Ref<Text> valueBarTxt;

  StateZombie stateZombie = StateZombie::Patrol;
  int currentCheckPointZombie = 0;
  float timerIdle = 0, randomTimeIdle = 0, timerAttack = 0;
  bool zombieEndState = false;  // They have reached the radio, and stay there.
  bool isOpenGate = false;      // The gate is being held.
  float percentOpenGate = 0;    // From 0 to 1.
  float randomPercentGate = 0;  // At this share the zombies hear the player.
  bool isClickedRadio = false;
  bool isRight = false;
  bool isTuted = false;  // The gate has been held, so the hand is no longer needed.

  SCENE_FIELDS(zombies, speedPatrolZombie, speedMoveToPlayerZombie, speedMoveToRadioZombie,
               checkPointZombie, posPlayer, posRadio, minRandomTimeIdle, maxRandomTimeIdle, player,
               speedOpenGate, gateObj, onRadioObj, radioMusicObj, tabTutObj, lockObj, progessBar,
               valueBar, valueBarTxt, panelRestartLevel);
  SCENE_METHODS(OpenGate, OnPointerUp, OpenRadio, RestartHanle);
};
