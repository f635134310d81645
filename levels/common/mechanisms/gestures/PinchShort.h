#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

class Image;

// The answer of a thing pinched part of the way: when the fingers lift and it stands between the
// size it started at and `goal`, the size that counts, it takes a short breath towards the goal and
// back, so that the player sees it wants to go further that way. With the breath a faint dashed
// outline of the thing at the goal's size fades in and out: behind it when it is to grow, so that
// it never covers it, and in front, as a line alone, when it is to shrink. At its start size, at
// the goal or past it, or after a pinch that did not change it, it stays still. Fingers lifted
// and put down again at once, as the mouse wheel's are at the end of their reach, are one pinch,
// answered once they stay off. The breath never reaches the goal, so it answers nothing. Put it
// beside the node's ZoomObject: `PinchShort: {goal: 0.75}`.
class PinchShort : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsBreathing() const { return breath_.IsActive(); }
  // The outline at the goal's size; null with `ghost` off.
  const Node* Ghost() const { return ghost_; }

  float goal = 1;      // The scale that counts.
  float share = 0.5f;  // Of the way left to the goal that a breath goes.
  float most = 0.25f;  // Of its present scale that a breath goes, at the most.
  float seconds = 0.45f;
  bool ghost = true;          // Whether the outline at the goal's size shows.
  float ghostSeconds = 1.1f;  // How long it shows.
  Vec2 ghostSize{0};          // Of the outline, in the node's units; 0 takes its rectangle.
  Vec2 ghostAt{0};            // Of the outline's middle from the node's pivot; with `ghostSize`.

 private:
  bool IsShort(float scale) const;
  void Breathe();
  void MakeGhost();
  void ShowGhost(bool growing);
  void FollowGhost(bool growing);

  Tween breath_;
  Tween fade_;
  Node* ghost_ = nullptr;
  Image* ghostImage_ = nullptr;
  float start_ = 1;    // Its scale when the level began.
  float pressed_ = 1;  // Its scale when the two fingers came down.
  bool pinching_ = false;
  float liftedSeconds_ = 0;  // Since two fingers were last down, while pinching.

  SCENE_FIELDS(goal, share, most, seconds, ghost, ghostSeconds, ghostSize, ghostAt);
};
