#pragma once

#include "levels/common/Level.h"

// The rabbit and the turtle race to the right. Left alone the rabbit wins, which is the wrong
// answer. common/pieces/stories/race is the scene to start from.
//
// By default each racer runs at its own speed while its flag is set, and a lost race shows the
// restart panel with the racers back on `posStartRabbit` and `posStartTurtle`. A level changes
// what it needs: StartMove to set the flags, MoveRacers for other speeds, CheckAnswer for another
// finish, and AfterLoss { ResetLevel(); } for a level that starts again from scratch.
class RaceLevel : public BaseLevel {
 public:
  void Start() override;
  void Update() override;
  // Then AfterLoss. Silent once won.
  void WrongAnswer() override;

 protected:
  virtual void StartMove();
  // One frame of the race.
  virtual void MoveRacers();
  virtual void ReturnToStart();
  virtual void AfterLoss();
  // The finish test. A tie goes to the rabbit.
  virtual void CheckAnswer();

  static void Advance(Node* racer, float speed) { racer->Translate({speed * Time::Delta(), 0}); }
  bool HasFinished(const Node* racer) const;

  Ref<Button> btStart;
  Ref<Node> theRabbit, theTurtle, posEnd, panelRestart;
  OptionalRef<Node> posStartRabbit, posStartTurtle;
  float speedRabbit = 0, speedTurtle = 0;  // World units a second.
  bool isEnd = false;                      // Nothing moves.
  bool isCanMoveRabbit = false, isCanMoveTurtle = false;

  SCENE_FIELDS(btStart, theRabbit, theTurtle, posEnd, panelRestart, posStartRabbit, posStartTurtle,
               speedRabbit, speedTurtle);
};
