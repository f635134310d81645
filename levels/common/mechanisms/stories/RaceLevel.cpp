/*
 * Moves the racers and tests the finish each frame until one arrives; isEnd then halts Update
 * until btStart calls StartMove.
 */
#include "levels/common/mechanisms/stories/RaceLevel.h"

void RaceLevel::Start() {
  BaseLevel::Start();
  btStart->onClick.AddListener(this, [this] {
    if (!IsSolved()) StartMove();
  });
}

void RaceLevel::Update() {
  if (isEnd) return;
  MoveRacers();
  CheckAnswer();
}

void RaceLevel::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  AfterLoss();
}

void RaceLevel::AfterLoss() {
  panelRestart->SetActive(true);
  ReturnToStart();
}

void RaceLevel::StartMove() {
  // isEnd begins false, so before the first start only the unset flags hold the racers still.
  isEnd = false;
  panelRestart->SetActive(false);
}

void RaceLevel::MoveRacers() {
  if (isCanMoveRabbit) Advance(theRabbit, speedRabbit);
  if (isCanMoveTurtle) Advance(theTurtle, speedTurtle);
}

void RaceLevel::ReturnToStart() {
  if (posStartRabbit) theRabbit->SetLocalPosition(posStartRabbit->LocalPosition());
  if (posStartTurtle) theTurtle->SetLocalPosition(posStartTurtle->LocalPosition());
}

void RaceLevel::CheckAnswer() {
  // The rabbit is tested first, which settles a tie.
  if (HasFinished(theRabbit)) {
    // Set before answering, so an AfterLoss that calls StartMove isn't undone.
    isEnd = true;
    WrongAnswer();
  } else if (HasFinished(theTurtle)) {
    isEnd = true;
    RightAnswer();
  }
}

bool RaceLevel::HasFinished(const Node* racer) const {
  return racer->LocalPosition().x >= posEnd->LocalPosition().x;
}
