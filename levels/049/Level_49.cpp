#include "core/toolbox/Helper.h"
#include "engine/base/Random.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/Touches.h"

// The cockroach runs from one finger, and does not see a second one coming.
class Level_49 : public BaseLevel {
  // In world units.
  static constexpr float kScare = 0.5f, kCatch = 0.15f, kMargin = 0.5f;
  static constexpr float kRunSpeed = 3;
  static constexpr float kTurnSeconds = 0.05f, kWatchSeconds = 0.25f;
  // Long enough to get clear of a finger. Turned afresh in every frame, it would only tremble on
  // the spot under one in the middle of the floor, where the way across keeps reversing.
  static constexpr float kShortestRunSeconds = 0.35f;

  Ref<Node> theCockroach, posLimit_TR, posLimit_TL, posLimit_BR, posLimit_BL;
  Ref<Image> cockroachLife, cockroachDie;
  int indexTouch_1 = -1;  // The touch that scared it.
  double mayTurnAt_ = 0;
  std::optional<int> watched_;  // The finger it has turned to face, from afar.

  void Update() override {
    const std::vector<Touch> touches = TouchesDown();
    if (touches.size() < 2) indexTouch_1 = -1;
    Watch(touches);
    for (size_t i = 0; i < touches.size() && !IsSolved(); ++i) {
      const float distance = glm::distance(TouchInWorld(touches[i]), theCockroach->Position());
      if (indexTouch_1 == -1 && distance <= kScare) {
        indexTouch_1 = i;
        CockroachRun();
      }
      if (indexTouch_1 != -1 && i != 0 && distance <= kCatch) Catch();
    }
  }

  // A lone finger that is too far to scare it is watched: it turns to face it, once, and stays put.
  void Watch(const std::vector<Touch>& touches) {
    if (touches.size() != 1) return watched_.reset();
    if (IsSolved() || watched_ == touches[0].fingerId || Time::Now() < mayTurnAt_) return;
    watched_ = touches[0].fingerId;
    const Vec2 finger = TouchInWorld(touches[0]);
    const Vec2 from = theCockroach->Position();
    if (glm::distance(finger, from) <= kScare) return;
    tween::Rotate(theCockroach, AngleOf(finger - from) - 90, kWatchSeconds);
  }

  void Catch() {
    tween::Kill(theCockroach);
    cockroachLife->SetEnabled(false);
    cockroachDie->SetEnabled(true);
    RightAnswer();
  }

  void CockroachRun() {
    if (Time::Now() < mayTurnAt_) return;
    mayTurnAt_ = Time::Now() + kShortestRunSeconds;
    const Vec2 from = theCockroach->Position(), target = RandomPosMove(from);
    tween::Kill(theCockroach);
    tween::Rotate(theCockroach, LookAt(target), kTurnSeconds);
    tween::Move(theCockroach, target, glm::distance(from, target) / kRunSpeed);
  }

  // Every run crosses the middle, so that is where the facing is taken from.
  float LookAt(Vec2 target) const { return AngleOf(target - Position()) - 90; }

  // Somewhere in the opposite quarter of the floor.
  Vec2 RandomPosMove(Vec2 from) const {
    const Vec2 posCenter{(posLimit_BR->Position().x + posLimit_BL->Position().x) / 2,
                         (posLimit_TR->Position().y + posLimit_BL->Position().y) / 2};
    const bool isLeft = from.x <= posCenter.x, isAbove = from.y >= posCenter.y;
    const int first = isAbove ? (isLeft ? 300 : 30) : (isLeft ? 210 : 120);
    const Vec2 direction =
        Helper::GetDirectionFromAngle_2({0, -1}, Random::Range(first, first + 30));
    return ClaimPos(Helper::GetPointDistanceFromObject(Random::Range(3, 5), direction, from));
  }

  // Brings a point beyond the limits well inside them.
  Vec2 ClaimPos(Vec2 point) const {
    const Vec2 topLeft = posLimit_TL->Position();
    const float right = posLimit_TR->Position().x, bottom = posLimit_BL->Position().y;
    if (point.x < topLeft.x) point.x = topLeft.x + kMargin;
    if (point.x > right) point.x = right - kMargin;
    if (point.y < bottom) point.y = bottom + kMargin;
    if (point.y > topLeft.y) point.y = topLeft.y - kMargin;
    return point;
  }

  SCENE_FIELDS(theCockroach, posLimit_TR, posLimit_TL, posLimit_BR, posLimit_BL, cockroachLife,
               cockroachDie);
};
REGISTER_COMPONENT(Level_49);
