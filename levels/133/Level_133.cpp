#include <cmath>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/FinishContact.h"

// A hedgehog is too prickly to pick up: the phone is tilted, and it rolls to its basket.
class Level_133 : public EndsOnWin<BaseLevel> {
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
  static constexpr float kSpeed = 20;  // World units a second, times the frame's length.

  Ref<Node> ball;
  Ref<Rigidbody2D> rbBall;
  Ref<Node> posStart, posEnd;
  Vec3 dir{0};         // The last reading, raw.
  Vec2 dirCurrent{0};  // The last way it rolled, each of x and y −1, 0 or 1.

  // Sideways from a fifth of gravity either way; up once the phone leans back past 0.4, down
  // once it stands past 0.7, so that held upright it rolls towards the bottom.
  void Update() override {
    if (isEnd) return;
    dir = Input::Acceleration();
    const float h = dir.x >= 0.2f ? 1.f : dir.x <= -0.2f ? -1.f : 0.f;
    const float v = dir.y >= -0.4f ? 1.f : dir.y <= -0.7f ? -1.f : 0.f;
    dirCurrent = {h, v};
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
