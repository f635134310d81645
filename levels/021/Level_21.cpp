#include "game/interaction/WeightObject.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// No split of the weights balances, so the scales are level only with both pans empty.
//
// All weights in a pan share its position. What the player sees of each is its child "picture",
// which stands beside the others.
class Level_21 : public BaseLevel {
  static constexpr float kTiltDegrees = 5;
  static constexpr float kSwingDegrees = 4, kSwingSeconds = 0.9f;
  static constexpr float kBenchY = -400;  // Below the pans' reach.
  static constexpr float kBenchHalfWidth = 295;
  static constexpr float kFallSeconds = 0.35f;

  Ref<Node> theBox1, theBox2;  // Where a weight counts as lying in the left and the right pan.
  Ref<Node> Can;               // The beam.
  Ref<Node> leftPan, rightPan;
  std::vector<Ref<WeightObject>> arrTransform;
  Tween swing_;

  void Start() override {
    BaseLevel::Start();
    CheckCan();
  }

  static Node* PictureOf(const SceneObject* weight) { return weight->node()->Find("picture"); }

  std::vector<Ref<WeightObject>> WeightsIn(const Node* box) const {
    std::vector<Ref<WeightObject>> weights;
    for (const auto& weight : arrTransform) {
      if (IsOver(weight->rectTransform(), box)) weights.push_back(weight);
    }
    return weights;
  }

  float SumIn(const Node* box) const {
    float sum = 0;
    for (const auto& weight : WeightsIn(box)) sum += weight->Weight();
    return sum;
  }

  void BeginDrag(Node* weight) {
    swing_.Complete();
    Node* picture = PictureOf(weight);
    tween::Kill(picture);
    picture->SetLocalPosition({0, -picture->Size().y / 2});
  }

  void EndDrag(Node* weight) {
    if (!SettleOn(weight, theBox1) && !SettleOn(weight, theBox2)) FallOnBench(weight);
    CheckAnswer();
  }

  // Only the picture takes time to fall, so a falling weight never counts as being in a pan.
  static void FallOnBench(Node* weight) {
    Node* picture = PictureOf(weight);
    const Vec2 from = picture->Position();
    const float x = glm::clamp(weight->LocalPosition().x, -kBenchHalfWidth, kBenchHalfWidth);
    weight->SetLocalPosition({x, kBenchY});
    picture->SetPosition(from);
    tween::MoveLocal(picture, Vec2(0), kFallSeconds).SetEase(Ease::OutBounce);
  }

  virtual void CheckAnswer() {
    const bool isEmpty = WeightsIn(theBox1).empty() && WeightsIn(theBox2).empty();
    const float tilt = SumIn(theBox1) > SumIn(theBox2) ? kTiltDegrees : -kTiltDegrees;
    swing_.Kill();
    Can->SetLocalAngle(isEmpty ? 0 : tilt);
    CheckCan();
    if (isEmpty) {
      RightAnswer();
    } else {
      Swing();
    }
  }

  // The beam often ends at the tilt that it had, and must still be seen to feel the change.
  void Swing() {
    swing_ = tween::PunchRotation(Can, kSwingDegrees, kSwingSeconds, 5);
    swing_.OnUpdate([this] { CheckCan(); });
  }

  // Makes the pans and their loads follow the beam.
  void CheckCan() {
    Hang(leftPan, theBox1);
    Hang(rightPan, theBox2);
  }

  void Hang(Node* pan, const Node* box) const {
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

  SCENE_FIELDS(theBox1, theBox2, Can, leftPan, rightPan, arrTransform);
  SCENE_METHODS(BeginDrag, EndDrag, CheckCan);
};
REGISTER_COMPONENT(Level_21);
