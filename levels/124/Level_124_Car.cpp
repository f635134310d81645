#include "levels/124/Level_124_Car.h"

REGISTER_COMPONENT(Level_124_Car);

void Level_124_Car::Send(const Level_124::Lane& lane, bool againstArrow, float seconds,
                         const Sprite& look) {
  drive_.Kill();
  tween::Kill(Picture());
  dirCar = lane;
  isLeft = againstArrow;
  isSentBack = false;
  Picture()->SetLocalAngle(0);
  Picture()->SetLocalScale({isLeft ? 1.f : -1.f, 1});
  Picture()->Get<Image>()->sprite = look;
  // One that gets through waits at the far end, out of sight, and can still be turned back.
  const Node* start = isLeft ? dirCar.from : dirCar.to;
  SetLocalPosition(start->LocalPosition());
  DriveTo(isLeft ? dirCar.to : dirCar.from, seconds, !isLeft);
}

void Level_124_Car::TurnBack(float seconds) {
  isSentBack = true;
  drive_.Kill();
  // Shortened as it faces across the street, so that it turns within its own lane.
  const float facing = Picture()->LocalScale().x;
  tween::Rotate(Picture(), 180, kTurnSeconds);
  tween::Sequence(Picture())
      .Append(tween::ScaleX(Picture(), facing * kAcross, kTurnSeconds / 2))
      .Append(tween::ScaleX(Picture(), facing, kTurnSeconds / 2));
  DriveTo(dirCar.from, seconds, true);
}

// After the win, or once counted, a tap is nothing.
void Level_124_Car::OnclickCar() {
  if (!levelCurrent->IsJudging() || isSentBack) return;
  if (isLeft) {
    levelCurrent->CompleteCar(this);
  } else {
    levelCurrent->WrongAnswer();
  }
}

void Level_124_Car::DriveTo(const Node* end, float seconds, bool hideOnArrival) {
  drive_ = tween::MoveLocal(this, end->LocalPosition(), seconds).SetEase(Ease::Linear);
  if (hideOnArrival) drive_.Then([this] { SetActive(false); });
}
