#pragma once

#include "engine/motion/Tween.h"
#include "game/interaction/WeightObject.h"
#include "levels/common/Level.h"

// A pair of scales whose pans are two rectangles of the level, `theBox1` and `theBox2`. A weight
// dropped over a pan settles in it; any other falls to the bench below. After each drop the level
// weighs the pans in CheckAnswer and tilts the beam with Tilt.
//
// All weights in a pan share its position. What the player sees of each is its child "picture",
// which stands beside the others in the pan that hangs from the beam. Bind each weight's drag to
// `begin: [CheckCan, BeginDrag], end: EndDrag`.
class ScalesLevel : public BaseLevel {
 public:
  void Start() override;

 protected:
  static constexpr float kTiltDegrees = 5;

  virtual void CheckAnswer() = 0;

  std::vector<Ref<WeightObject>> WeightsIn(const Node* box) const;
  float SumIn(const Node* box) const;
  // Sets the beam's angle, in degrees anticlockwise (positive: the left pan down), and hangs the
  // pans from it. Tilt also swings the beam about that angle.
  void Settle(float degrees);
  void Tilt(float degrees);

  Ref<Node> theBox1, theBox2;  // Where a weight counts as lying in the left and the right pan.
  Ref<Node> Can;               // The beam.
  std::vector<Ref<WeightObject>> arrTransform;
  float benchY = -400;         // Below the pans' reach.
  float benchHalfWidth = 295;  // Of the bench, about x = 0.

 private:
  static Node* PictureOf(const SceneObject* weight);
  void BeginDrag(Node* weight);
  void EndDrag(Node* weight);
  void FallOnBench(Node* weight) const;
  void CheckCan();
  void Hang(Node* pan, const Node* box) const;

  Ref<Node> leftPan, rightPan;
  Tween swing_;

  SCENE_FIELDS(theBox1, theBox2, Can, leftPan, rightPan, arrTransform);
  SCENE_METHODS(BeginDrag, EndDrag, CheckCan);
};
