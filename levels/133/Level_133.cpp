#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/FinishContact.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// A hedgehog is too prickly to pick up: the phone is tilted, and it rolls to its basket.
class Level_133 : public TicksAt<EndsOnWin<BaseLevel>> {
 public:
  // It has reached the basket: from the basket's mouth it rolls in.
  void CheckAnswer() {
    isEnd = true;
    rbBall->velocity = Vec2(0);
    rbBall->SetEnabled(false);  // The glide takes over.
    ball->SetPosition(posStart->Position());
    tween::Move(ball, posEnd->Position(), 1).Then([this] { RightAnswer(); });
  }

 private:
  static constexpr float kSpeed = 20;   // World units a second, times the frame's length.
  static constexpr float kLean = 0.2f;  // Of gravity along the screen, that sets it rolling.

  Ref<Node> ball;
  Ref<Rigidbody2D> rbBall;
  Ref<Node> posStart, posEnd;
  Vec2 dirCurrent{0};  // The last way it rolled, each of x and y −1, 0 or 1.

  // Downhill, as a ball would: along each of the screen's axes that gravity pulls along by a fifth
  // or more. Tipped to the right it rolls right; held upright it rolls towards the bottom; lying
  // flat it stays.
  static float Downhill(float pull) { return pull >= kLean ? 1.f : pull <= -kLean ? -1.f : 0.f; }

  void Update() override {
    if (isEnd) return;
    const Vec3 tilt = Tilt();
    dirCurrent = {Downhill(tilt.x), Downhill(tilt.y)};
    rbBall->velocity = dirCurrent * kSpeed * Time::Delta();
  }

  SCENE_FIELDS(ball, rbBall, posStart, posEnd);
};
REGISTER_COMPONENT(Level_133);

// On the hedgehog: the basket's sensor is tagged "Finish".
class Level_133_Player : public FinishContact<Level_133, &Level_133::CheckAnswer> {};
REGISTER_COMPONENT(Level_133_Player);

// Also on the hedgehog: the moment it moves it curls into a ball that turns as it goes, and once
// it has come to rest it stands again, facing the way it went.
class Level_133_Rolling : public Component {
  static constexpr float kRadius = 0.3f;         // World units, the ball's.
  static constexpr float kStill = 0.0005f;       // World units in a frame that are no roll.
  static constexpr float kUncurlSeconds = 0.2f;  // At rest that long, it stands again.

  Ref<Node> standing, curled;
  Vec2 last_{0};
  float restSeconds_ = kUncurlSeconds;

  void Start() override { last_ = Position(); }

  void Update() override {
    const Vec2 step = Position() - last_;
    last_ = Position();
    const float moved = glm::length(step);
    restSeconds_ = moved > kStill ? 0 : restSeconds_ + Time::Delta();
    const bool rolling = restSeconds_ < kUncurlSeconds;
    curled->SetActive(rolling);
    standing->SetActive(!rolling);
    if (moved <= kStill) return;
    // Clockwise going right, as a wheel does; up and down it turns as it would towards its side.
    const float way =
        std::abs(step.x) > kStill ? -std::copysign(1.f, step.x) : std::copysign(1.f, step.y);
    curled->SetLocalAngle(curled->LocalAngle() + way * glm::degrees(moved / kRadius));
    // The picture faces left.
    if (std::abs(step.x) > kStill) standing->SetLocalScale({step.x > 0 ? -1.f : 1.f, 1.f});
  }

  SCENE_FIELDS(standing, curled);
};
REGISTER_COMPONENT(Level_133_Rolling);
