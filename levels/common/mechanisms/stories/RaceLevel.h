#pragma once

#include "levels/common/Level.h"

// The rabbit and the turtle race to the right. Left alone the rabbit wins, which is the wrong
// answer. common/pieces/stories/race is the scene to start from.
class RaceLevel : public BaseLevel {
 public:
  void Start() override;
  void Update() override;
  // Also shows the restart panel and lines the racers up again.
  void WrongAnswer() override;

 protected:
  virtual void StartMove();
  // One frame of the race.
  virtual void MoveRacers() = 0;
  virtual void ReturnToStart() = 0;
  // The finish test. A tie goes to the rabbit.
  virtual void CheckAnswer();

  static void Advance(Node* racer, float speed) { racer->Translate({speed * Time::Delta(), 0}); }
  bool HasFinished(const Node* racer) const;

  Ref<Button> btStart;
  Ref<Node> theRabbit, theTurtle, posEnd, panelRestart;
  float speedRabbit = 0, speedTurtle = 0;  // World units a second.
  bool isEnd = false;                      // Nothing moves.

  SCENE_FIELDS(btStart, theRabbit, theTurtle, posEnd, panelRestart, speedRabbit, speedTurtle);
};
