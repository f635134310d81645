/*
 * Reads the finger once a frame, steers the target by it, and then places the camera according to
 * where the target went. A shake takes the camera over until its tween ends and may suspend the
 * reading of touches meanwhile. Both ways of steering end in `MoveQuickTo`, which keeps the target
 * within the bounds.
 */
#include "game/interaction/InputController.h"

#include "engine/base/RunState.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Camera.h"

REGISTER_COMPONENT(InputController);

namespace {

constexpr Vec2 kAboveFinger{0, 0.45f};
constexpr float kPointGain = 1.3f;
constexpr float kCameraSway = 0.05f;

}  // namespace

InputController::Shared& InputController::Statics() { return RunState<Shared>(); }

void InputController::Awake() { Statics().Instance = this; }

void InputController::Update() {
  if (_canControl) ReadTouch();
  // The sway would overwrite the position that the shake gives the camera.
  if (onShakeCam || !Statics().ShakeCamOnMove) return;
  // A target at x = 4 puts the camera at 0.2.
  Camera::Main()->SetPosition({kCameraSway * moveTarget->Position().x, 0});
}

void InputController::ReadTouch() {
  Vec2 touch{0};
  if (Input::PressHeld()) {
    _IsTouch = true;
    touch = Camera::Main()->ScreenToWorldPoint(Input::PointerPosition());
    // On the first frame of a press `lastTouch_` is not from this press. After a release it is
    // zero, so a press at x = 3 would throw the target 3.9 units sideways in Point mode.
    if (!Input::PressBegan() && CanControlPermission) Steer(touch);
  } else if (Input::PressEnded()) {
    _IsTouch = false;
  }
  // Stored after steering, which needs the previous frame's point.
  lastTouch_ = touch;
  if (Statics().GetInputAction) Statics().GetInputAction(_IsTouch);
}

void InputController::Steer(Vec2 touch) {
  if (_inputType == InputType::Follow) {
    MoveTo(moveTarget, touch + kAboveFinger);
  } else {
    MoveQuickTo(moveTarget, moveTarget->Position() + (touch - lastTouch_) * kPointGain);
  }
}

void InputController::ShakeCamOnDam(float time, float streng, bool disableControl) {
  onShakeCam = true;
  // This also pauses the calls of `GetInputAction`, which `ReadTouch` makes.
  if (disableControl) _canControl = false;
  Camera* camera = Camera::Main();
  // Ends an earlier tween of the camera and centres it, so that shakes do not start from a
  // displaced position.
  tween::Kill(camera);
  camera->SetPosition({0, 0});
  // The tween is the camera's, so it may outlive this controller.
  tween::ShakePosition(camera, time, streng).Then([camera, self = Ref(this)] {
    camera->SetPosition({0, 0});
    if (!self) return;
    self->onShakeCam = false;
    self->_canControl = true;
  });
}

void InputController::MoveTo(Node* tf, Vec2 target) {
  // The step starts from this controller's own position, not from that of `tf`. At speed 10 and a
  // frame of 0.02 seconds it is at most 0.2 units long.
  MoveQuickTo(tf, MoveTowards(Position(), target, speed * Time::Delta()));
}

void InputController::MoveQuickTo(Node* tf, Vec2 target) {
  // Each axis is clamped by itself and needs `_min` no greater than `_max`. Left at their
  // defaults, both zero, the bounds hold the node at the origin.
  tf->SetPosition(glm::clamp(target, _min, _max));
}
