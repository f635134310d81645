#pragma once

#include <functional>

#include "engine/scene/Node.h"

// Follow chases a point just above the finger; Point copies the finger's movement, enlarged.
enum class InputType { Follow, Point };
SCENE_ENUM(InputType, Follow, Point);

// Steers a target with a finger, and sways and shakes the main camera. Lengths are world units.
class InputController : public Component {
 public:
  struct Shared {
    Ref<InputController> Instance;                     // The last one made.
    bool ShakeCamOnMove = true;                        // Whether the camera sways with the target.
    std::function<void(bool isTouch)> GetInputAction;  // Called every frame.
  };
  static Shared& Statics();

  void Awake() override;
  void Update() override;

  void Reload() { _IsTouch = false; }
  void ShakeCamOnDam(float time, float streng, bool disableControl);
  // Puts `tf` one frame's step from this controller towards `target`, within the bounds.
  void MoveTo(Node* tf, Vec2 target);
  void MoveQuickTo(Node* tf, Vec2 target);

  InputType _inputType = InputType::Follow;
  float speed = 0;
  Vec2 _min{0}, _max{0};
  bool CanControlPermission = true;

 private:
  void ReadTouch();
  void Steer(Vec2 touch);

  Ref<Node> moveTarget;
  Vec2 lastTouch_{0};
  bool _canControl = true;
  bool onShakeCam = false;
  bool _IsTouch = false;

  SCENE_FIELDS(_inputType, speed, _min, _max, moveTarget);
};
