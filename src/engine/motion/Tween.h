#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

class CanvasGroup;
class Graphic;
class Image;

enum class LoopType { Restart, Yoyo };

// A handle to a value changing over time. A tween belongs to a node and ends with it. It plays from
// the next step on, takes its start value when it first plays, eases OutQuad, runs in game time and
// is gone when it completes. Any call on an empty or ended handle does nothing.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  // `count` passes in all; -1 for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;
  // Stays after it completes, so that it can be restarted.
  Tween KeepAlive() const;

  // On completion, which a killed tween never reaches. Each of these replaces the earlier action.
  Tween Then(std::function<void()> action) const;
  Tween OnPlay(std::function<void()> action) const;
  Tween OnUpdate(std::function<void()> action) const;
  // At the end of each pass.
  Tween OnStepComplete(std::function<void()> action) const;

  // Of a sequence: each takes `part` over and plays it after, or along with, the last one.
  // Set a part's delay and loops first.
  Tween Append(Tween part) const;
  Tween Join(Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> action) const;

  Tween Play() const;
  Tween Pause() const;
  Tween Restart() const;
  // Back to the start, paused.
  Tween Rewind() const;
  // Jumps to the end and runs Then. An endless tween just goes on.
  void Complete() const;
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // For a routine: until it has completed or been killed.
  Wait Finished() const;

 private:
  std::weak_ptr<State> state_;
};

namespace tween {

// World units.
Tween Move(SceneObject* target, Vec2 to, float seconds);
Tween MoveLocal(SceneObject* target, Vec2 to, float seconds);
Tween MoveLocalX(SceneObject* target, float to, float seconds);
Tween MoveLocalY(SceneObject* target, float to, float seconds);
Tween MoveAnchored(SceneObject* target, Vec2 to, float seconds);
Tween Scale(SceneObject* target, Vec2 to, float seconds);
Tween Scale(SceneObject* target, float to, float seconds);
Tween ScaleX(SceneObject* target, float to, float seconds);
// To a local angle by the shorter way, and by any number of degrees.
Tween Rotate(SceneObject* target, float to, float seconds);
Tween RotateBy(SceneObject* target, float degrees, float seconds);
Tween Resize(SceneObject* target, Vec2 to, float seconds);

// These swing about the present value and come back to it. `vibrato` is swings per second.
Tween PunchPosition(SceneObject* target, Vec2 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(SceneObject* target, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(SceneObject* target, Vec2 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);
Tween ShakePosition(SceneObject* target, float seconds, float strength, int vibrato = 10,
                    float randomnessDegrees = 90);

Tween Fade(Graphic* target, float alpha, float seconds);
Tween Fade(CanvasGroup* target, float alpha, float seconds);
Tween Tint(Graphic* target, Color to, float seconds);
Tween Fill(Image* target, float to, float seconds);

// Hands `apply` a number going from `from` to `to`.
Tween Value(SceneObject* owner, float from, float to, float seconds,
            std::function<void(float)> apply);
Tween Sequence(SceneObject* owner);

// Stops every tween of the target's node where it is.
void Kill(const SceneObject* target);
// Makes room for that many at once.
void SetCapacity(int tweens, int sequences);

// The engine's: advances every tween by this frame.
void Step();

}  // namespace tween
