#include "levels/124/Level_124_Car.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/motion/Tween.h"
#include "game/level/WrongRightEffect.h"

REGISTER_COMPONENT(Level_124_Car);

void Level_124_Car::Send(const Level_124::Lane& lane, bool againstArrow, float seconds,
                         const Sprite& look, int order) {
  tween::Kill(Picture());
  dirCar = lane;
  isLeft = againstArrow;
  order_ = order;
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
    // The cross on the car itself, which a fingertip would hide, as the street starts over.
    WrongRightEffect::Instance()->NextAt(Position());
    levelCurrent->WrongAnswer();
  }
}

bool Level_124_Car::IsInWayOf(const Level_124_Car& other) const {
  if (this == &other || !end_ || &*dirCar.from != &*other.dirCar.from) return false;
  const float ahead = (LocalPosition().x - other.LocalPosition().x) * other.Heading();
  return ahead > 0 || (ahead == 0 && order_ < other.order_);
}

void Level_124_Car::DriveTo(const Node* end, float seconds, bool hideOnArrival) {
  end_ = end;
  speed_ = std::abs(end->LocalPosition().x - LocalPosition().x) / seconds;
  hideOnArrival_ = hideOnArrival;
}

void Level_124_Car::Update() {
  if (!end_) return;
  const float heading = Heading(), x = LocalPosition().x, goal = end_->LocalPosition().x;
  float to = x + heading * speed_ * Time::Delta();
  if ((goal - to) * heading <= 0) to = goal;
  // Held up by the car ahead, it never backs away either.
  const float room = levelCurrent->RoomAhead(*this);
  to = heading > 0 ? std::clamp(to, x, std::max(x, room)) : std::clamp(to, std::min(x, room), x);
  SetLocalPosition({to, LocalPosition().y});
  if (to != goal) return;
  end_ = nullptr;
  if (hideOnArrival_) SetActive(false);
}
