#pragma once

#include <optional>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/spawns/IdlePool.h"

class Level_124_Car;

// A one-way street: a car comes every half second, in any lane, from either end, unless every
// lane has traffic coming the other way: then it waits for one to clear. Only the cars
// driving against the sign's arrow may be turned back, each once, until the counter reaches 0.
class Level_124 : public RestartsOnWrong<BaseLevel> {
 public:
  // Each lane's two ends. Cars against the arrow drive from `from` to `to`.
  struct Lane {
    Ref<Node> from, to;
    RECORD_FIELDS(from, to);
  };

  void Start() override;
  void Update() override;
  void RightAnswer() override;
  void WrongAnswer() override;

  void OnclickStartLevel();
  void CompleteCar(Level_124_Car* car);
  Level_124_Car* GetPooledObject();
  bool IsJudging() const { return isStart && !isEnd; }
  // The farthest that `car` may drive to in the card's x: a gap behind the nearest car in its way,
  // or, with none, as far as it likes.
  float RoomAhead(const Level_124_Car& car) const;

 private:
  static constexpr float kCarEvery = 0.5f;  // Seconds between cars.

  bool NextDirection();  // Whether the next car drives against the arrow.
  bool Send(bool againstArrow);
  const Lane* LaneFor(bool headingRight) const;
  void ShowCounter();
  std::vector<Node*> DrivingCars() const;  // The copies on the street now.
  // The cars that a finger would take first, each way: those on the card nearest its middle.
  void NoteNearestCars();

  Ref<Node> car, btnPlay, cars;
  std::vector<Lane> lsMoveCar;
  std::vector<Sprite> carLooks;  // One is given to each car as it is sent.
  Ref<Text> txtTimeReset;
  float timeEnd = 5;

  bool isStart = false;
  float timeCurrent = 10;
  SpawnClock timeDelay{kCarEvery};
  IdlePool pooledObjects;
  std::optional<bool> pairedDirection_;  // The way of the second car of a pair.
  std::optional<bool> waiting_;          // The way of a car due that has no lane yet.
  int sent_ = 0;
  OptionalRef<Node> carAgainstArrow, carWithArrow;

  SCENE_FIELDS(car, btnPlay, cars, lsMoveCar, carLooks, txtTimeReset, timeEnd, carAgainstArrow,
               carWithArrow);
  SCENE_METHODS(OnclickStartLevel);
};
