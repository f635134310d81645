#include "levels/common/mechanisms/drags/ScalesLevel.h"

#include "levels/common/mechanisms/drags/DropTests.h"

namespace {

constexpr float kSwingDegrees = 4, kSwingSeconds = 0.9f;
constexpr float kFallSeconds = 0.35f;

}  // namespace

void ScalesLevel::Start() {
  BaseLevel::Start();
  CheckCan();
}

Node* ScalesLevel::PictureOf(const SceneObject* weight) { return weight->node()->Find("picture"); }

std::vector<Ref<WeightObject>> ScalesLevel::WeightsIn(const Node* box) const {
  std::vector<Ref<WeightObject>> weights;
  for (const auto& weight : arrTransform) {
    if (IsOver(weight->rectTransform(), box)) weights.push_back(weight);
  }
  return weights;
}

float ScalesLevel::SumIn(const Node* box) const {
  float sum = 0;
  for (const auto& weight : WeightsIn(box)) sum += weight->Weight();
  return sum;
}

void ScalesLevel::BeginDrag(Node* weight) {
  swing_.Complete();
  Node* picture = PictureOf(weight);
  tween::Kill(picture);
  picture->SetLocalPosition({0, -picture->Size().y / 2});
}

void ScalesLevel::EndDrag(Node* weight) {
  if (!SettleOn(weight, theBox1) && !SettleOn(weight, theBox2)) FallOnBench(weight);
  CheckAnswer();
}

// Only the picture takes time to fall, so a falling weight never counts as being in a pan.
void ScalesLevel::FallOnBench(Node* weight) const {
  Node* picture = PictureOf(weight);
  const Vec2 from = picture->Position();
  const float x = glm::clamp(weight->LocalPosition().x, -benchHalfWidth, benchHalfWidth);
  weight->SetLocalPosition({x, benchY});
  picture->SetPosition(from);
  tween::MoveLocal(picture, Vec2(0), kFallSeconds).SetEase(Ease::OutBounce);
}

// The beam often ends at the tilt that it had, and must still be seen to feel the change.
void ScalesLevel::Settle(float degrees) {
  swing_.Kill();
  Can->SetLocalAngle(degrees);
  CheckCan();
}

void ScalesLevel::Tilt(float degrees) {
  Settle(degrees);
  swing_ = tween::PunchRotation(Can, kSwingDegrees, kSwingSeconds, 5);
  swing_.OnUpdate([this] { CheckCan(); });
}

// Makes the pans and their loads follow the beam.
void ScalesLevel::CheckCan() {
  Hang(leftPan, theBox1);
  Hang(rightPan, theBox2);
}

void ScalesLevel::Hang(Node* pan, const Node* box) const {
  pan->SetAngle(0);
  const auto weights = WeightsIn(box);
  float x = 0;
  for (const auto& weight : weights) x -= PictureOf(weight)->Size().x / 2;
  for (const auto& weight : weights) {
    Node* picture = PictureOf(weight);
    picture->SetPosition(pan->Find("seat")->Position());
    picture->SetLocalX(x + picture->Size().x / 2);
    x += picture->Size().x;
  }
}
