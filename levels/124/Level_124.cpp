#include "levels/124/Level_124.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/Random.h"
#include "levels/124/Level_124_Car.h"

REGISTER_COMPONENT(Level_124);

namespace {

constexpr float kCardHalfWidth = 364;
constexpr float kCarLength = 200, kCarWidth = 100;  // In the card's units.
constexpr float kQueueGap = kCarLength + 24;        // From a car's middle to the next's.

// What a tap on the car does: turns it back (1), is wrong (0), or nothing (-1).
int TapAnswer(const Node* car) {
  const auto* driven = car->Get<Level_124_Car>();
  return driven->IsAnswerable() ? 1 : driven->IsAgainstArrow() ? -1 : 0;
}

// A car partly under another that a tap would answer otherwise is not one that a finger can be
// sure of. Under one that answers alike, whichever the finger meets does the same.
bool IsClear(const Node* one, const std::vector<Node*>& driving) {
  return std::ranges::none_of(driving, [&](const Node* other) {
    const Vec2 apart = glm::abs(other->LocalPosition() - one->LocalPosition());
    return other != one && apart.x < kCarLength && apart.y < kCarWidth &&
           TapAnswer(other) != TapAnswer(one);
  });
}

}  // namespace

void Level_124::Start() {
  RestartsOnWrong::Start();
  timeCurrent = 10;
  OnclickStartLevel();
}

void Level_124::OnclickStartLevel() {
  timeDelay.Restart();
  timeCurrent = timeEnd;
  ShowCounter();
  isStart = true;
  btnPlay->SetActive(false);
}

void Level_124::Update() {
  if (!IsJudging()) return;
  if (timeDelay.Due(Time::Delta()) && !waiting_) waiting_ = NextDirection();
  if (waiting_ && Send(*waiting_)) waiting_.reset();
  NoteNearestCars();
}

Level_124_Car* Level_124::GetPooledObject() {
  Node* taken = pooledObjects.Take(&*car, cars);
  taken->SetActive(true);
  return taken->Get<Level_124_Car>();
}

bool Level_124::NextDirection() {
  // Each way once in every two cars, in either order: a run of cars one way never keeps a player
  // waiting long for the other.
  if (!pairedDirection_) {
    const bool againstArrow = Random::Range(0, 2) == 0;
    pairedDirection_ = !againstArrow;
    return againstArrow;
  }
  return *std::exchange(pairedDirection_, std::nullopt);
}

// Into a lane where nothing drives the other way, turned back or not, so that no two cars ever
// meet head on; while every lane has one, into none.
const Level_124::Lane* Level_124::LaneFor(bool headingRight) const {
  const std::vector<Node*> driving = DrivingCars();
  std::vector<const Lane*> clear;
  for (const Lane& lane : lsMoveCar) {
    const bool oncoming = std::ranges::any_of(driving, [&](const Node* copy) {
      const auto* driven = copy->Get<Level_124_Car>();
      return driven->IsIn(lane) && driven->IsAnswerable() != headingRight;
    });
    if (!oncoming) clear.push_back(&lane);
  }
  if (clear.empty()) return nullptr;
  return clear[Random::Range(0, int(clear.size()))];
}

bool Level_124::Send(bool againstArrow) {
  const Lane* lane = LaneFor(againstArrow);
  if (!lane) return false;
  const float seconds = Random::Range(3.f, 4.f);
  const Sprite& look = carLooks[Random::Range(0, int(carLooks.size()))];
  GetPooledObject()->Send(*lane, againstArrow, seconds, look, ++sent_);
  return true;
}

float Level_124::RoomAhead(const Level_124_Car& driving) const {
  const float heading = driving.Heading();
  float room = heading * std::numeric_limits<float>::infinity();
  for (const Node* copy : DrivingCars()) {
    const auto* other = copy->Get<Level_124_Car>();
    if (!other->IsInWayOf(driving)) continue;
    const float behind = copy->LocalPosition().x - heading * kQueueGap;
    room = heading > 0 ? std::min(room, behind) : std::max(room, behind);
  }
  return room;
}

void Level_124::CompleteCar(Level_124_Car* turned) {
  turned->TurnBack(Random::Range(1.5f, 4.f));
  timeCurrent -= 1;
  if (timeCurrent <= 0) timeCurrent = 0;
  ShowCounter();
  if (timeCurrent <= 0) RightAnswer();
}

void Level_124::ShowCounter() { txtTimeReset->text = std::to_string(int(timeCurrent)); }

void Level_124::RightAnswer() {
  isStart = false;
  carAgainstArrow = carWithArrow = lsMoveCar.front().from;  // Nothing is left to tap.
  RestartsOnWrong::RightAnswer();
}

void Level_124::WrongAnswer() {
  if (isEnd) return;
  isStart = false;
  btnPlay->SetActive(true);
  timeCurrent = timeEnd;
  ShowCounter();
  RestartsOnWrong::WrongAnswer();
}

std::vector<Node*> Level_124::DrivingCars() const {
  std::vector<Node*> driving;
  for (const auto& copy : pooledObjects.Copies()) {
    if (copy && copy->ActiveSelf()) driving.push_back(copy);
  }
  return driving;
}

void Level_124::NoteNearestCars() {
  const std::vector<Node*> driving = DrivingCars();
  // With none, a finger finds nothing on the street: the first lane's far end, out of sight.
  carAgainstArrow = carWithArrow = lsMoveCar.front().from;
  float nearestAgainst = kCardHalfWidth, nearestWith = kCardHalfWidth;
  for (Node* copy : driving) {
    const float away = std::abs(copy->LocalPosition().x);
    const auto* driven = copy->Get<Level_124_Car>();
    // Nearer than neither: the overlap test, the costly one, is not needed.
    if (away >= std::max(nearestAgainst, nearestWith)) continue;
    if (!IsClear(copy, driving)) continue;
    if (driven->IsAnswerable() && away < nearestAgainst) {
      nearestAgainst = away;
      carAgainstArrow = copy;
    }
    if (!driven->IsAgainstArrow() && away < nearestWith) {
      nearestWith = away;
      carWithArrow = copy;
    }
  }
}
