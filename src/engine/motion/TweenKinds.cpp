/*
 * Builds the tweens for positions, scales, angles, sizes, colours and plain numbers. Most builders
 * hand Drive a getter, a setter and a function `at` that gives the value for a start value and an
 * eased share of the way. Drive stores these in a new state, and the start value is read only when
 * the tween first plays. Punches and shakes shape their own motion in `at`, so they replace the
 * default ease by a linear one. Sequence is the exception: it has nothing of its own to set.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/motion/TweenState.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace tween {
namespace {

using Setter = Tween::State::Setter;

// Shows `at(start value, share of the way)` through `set`.
template <class Target, class Get, class Set, class At>
Tween Drive(Target* target, float seconds, Get get, Set set, At at) {
  // The target is also the state's owner. The setter keeps a plain pointer to it, and Step kills a
  // tween whose owner has gone.
  const auto state = Tween::State::Create(target, seconds);
  state->begin = [=]() -> Setter {
    // `from` is a copy even where `get` returns a reference, as Anchored does; otherwise each
    // write would shift the start value. `get` and `set` may be functions, lambdas or pointers to
    // members, since std::invoke takes them alike.
    return [=, from = std::invoke(get, target)](float t) { std::invoke(set, target, at(from, t)); };
  };
  // Only a default: a later SetEase replaces it.
  return Tween(state).SetEase(Ease::OutQuad);
}

template <class T>
auto Towards(T to) {
  // glm::mix does not clamp, so an ease that overshoots, such as OutBack, carries the value past
  // `to` for a while.
  return [to](T from, float t) { return glm::mix(from, to, t); };
}

Vec2& Anchored(SceneObject* target) { return target->node()->rect.anchoredPosition; }
void SetAnchored(SceneObject* target, Vec2 position) { Anchored(target) = position; }
void SetScale(SceneObject* target, Vec2 scale) { target->SetLocalScale(scale); }

int SwingCount(int vibrato, float seconds) {
  // At least 2, because ShakePosition divides by one less than this count. For example, 10 a
  // second over 0.5 seconds makes 5, and over 0.1 seconds still 2.
  return std::max<int>(2, std::lround(vibrato * seconds));
}

// The first swing goes all the way to `punch`; the rest die away.
template <class T, class Get, class Set>
Tween Punch(SceneObject* target, Get get, Set set, T punch, float seconds, int vibrato,
            float elasticity) {
  const float swings = SwingCount(vibrato, seconds);
  const auto at = [=](T from, float t) {
    // Each swing is half a sine wave, so the swings alternate between the side of `punch` and the
    // opposite one.
    const float wave = std::sin(std::numbers::pi_v<float> * swings * t);
    // Scaled so that the first peak has full strength. With 5 swings it comes at t = 0.1, where
    // 0.9 / 0.9 = 1; the second, at 0.3, gets 0.7 / 0.9, about 0.78. At t = 1 the strength is 0,
    // which brings the value back to `from`.
    const float strength = std::min(1.f, (1 - t) / (1 - 0.5f / swings));
    // `elasticity` scales only the swings away from `punch`; at 0 the value returns to `from` but
    // does not pass it.
    return from + punch * (wave * strength * (wave < 0 ? elasticity : 1));
  };
  return Drive(target, seconds, get, set, at).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject* target, Vec2 to, float seconds) {
  return Drive(target, seconds, &SceneObject::Position, &SceneObject::SetPosition, Towards(to));
}

Tween MoveLocal(SceneObject* target, Vec2 to, float seconds) {
  return Drive(target, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
               Towards(to));
}

Tween MoveLocalX(SceneObject* target, float to, float seconds) {
  const auto get = [](SceneObject* object) { return object->LocalPosition().x; };
  return Drive(target, seconds, get, &SceneObject::SetLocalX, Towards(to));
}

Tween MoveLocalY(SceneObject* target, float to, float seconds) {
  const auto get = [](SceneObject* object) { return object->LocalPosition().y; };
  return Drive(target, seconds, get, &SceneObject::SetLocalY, Towards(to));
}

Tween MoveAnchored(SceneObject* target, Vec2 to, float seconds) {
  return Drive(target, seconds, Anchored, SetAnchored, Towards(to));
}

Tween Scale(SceneObject* target, Vec2 to, float seconds) {
  return Drive(target, seconds, &SceneObject::LocalScale, SetScale, Towards(to));
}

Tween Scale(SceneObject* target, float to, float seconds) {
  return Scale(target, Vec2(to), seconds);
}

Tween ScaleX(SceneObject* target, float to, float seconds) {
  const auto get = [](SceneObject* object) { return object->LocalScale().x; };
  // Writes x alone, so y keeps whatever another tween or the game gives it.
  const auto set = [](SceneObject* object, float x) { object->node()->rect.scale.x = x; };
  return Drive(target, seconds, get, set, Towards(to));
}

Tween Rotate(SceneObject* target, float to, float seconds) {
  // Counts back from `to`, so that the end is exact. From 350 to 10 the turn is 20, so the angle
  // runs from -10, the same direction as 350, up to 10.
  return Drive(target, seconds, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle,
               [to](float from, float t) { return to - DeltaAngle(from, to) * (1 - t); });
}

Tween RotateBy(SceneObject* target, float degrees, float seconds) {
  // The sum is not wrapped, so 720 degrees makes two full turns.
  return Drive(target, seconds, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle,
               [degrees](float from, float t) { return from + degrees * t; });
}

Tween Resize(SceneObject* target, Vec2 to, float seconds) {
  return Drive(target, seconds, &SceneObject::Size, &SceneObject::SetSize, Towards(to));
}

Tween PunchPosition(SceneObject* target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, Anchored, SetAnchored, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(SceneObject* target, float degrees, float seconds, int vibrato,
                    float elasticity) {
  return Punch(target, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle, degrees, seconds,
               vibrato, elasticity);
}

Tween PunchScale(SceneObject* target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, &SceneObject::LocalScale, SetScale, punch, seconds, vibrato, elasticity);
}

// Moves in straight lines between random offsets. They are drawn here, when the tween is built, so
// loops and restarts repeat the same path.
Tween ShakePosition(SceneObject* target, float seconds, float strength, int vibrato,
                    float randomnessDegrees) {
  const int swings = SwingCount(vibrato, seconds);
  // One more than the swings, as each swing needs both its ends. The first and last stay zero, so
  // the target starts and finishes where it was.
  std::vector<Vec2> offsets(swings + 1, Vec2(0));
  float direction = Random::Range(0.f, 360.f);
  for (int i = 1; i < swings; ++i) {
    // The reach shrinks evenly: with 5 swings it is 1, 0.75, 0.5 and 0.25 of `strength`.
    offsets[i] = Rotated({strength * (swings - i) / (swings - 1), 0}, direction);
    // Turns about, give or take the random part; with a randomness of 0 the target goes to and fro
    // on one line.
    direction += 180 + Random::Range(-randomnessDegrees, randomnessDegrees);
  }
  const auto at = [=](Vec2 from, float t) {
    // At t = 1 the product equals `swings`, and the clamp keeps `swing + 1` inside the list. The
    // share passed to mix is then 1, which gives the last offset.
    const int swing = std::clamp<int>(t * swings, 0, swings - 1);
    return from + glm::mix(offsets[swing], offsets[swing + 1], t * swings - swing);
  };
  return Drive(target, seconds, Anchored, SetAnchored, at).SetEase(Ease::Linear);
}

Tween Fade(Graphic* target, float alpha, float seconds) {
  const auto get = [](Graphic* graphic) { return graphic->color.a; };
  const auto set = [](Graphic* graphic, float value) { graphic->color.a = value; };
  return Drive(target, seconds, get, set, Towards(alpha));
}

Tween Fade(CanvasGroup* target, float alpha, float seconds) {
  const auto set = [](CanvasGroup* group, float value) { group->alpha = value; };
  return Drive(target, seconds, &CanvasGroup::alpha, set, Towards(alpha));
}

Tween Tint(Graphic* target, Color to, float seconds) {
  const auto set = [](Graphic* graphic, Color value) { graphic->color = value; };
  // Uses Lerp because Color is not a type that glm::mix can blend.
  return Drive(target, seconds, &Graphic::color, set,
               [to](Color from, float t) { return Lerp(from, to, t); });
}

Tween Fill(Image* target, float to, float seconds) {
  const auto set = [](Image* image, float value) { image->fillAmount = value; };
  return Drive(target, seconds, &Image::fillAmount, set, Towards(to));
}

Tween Value(SceneObject* owner, float from, float to, float seconds,
            std::function<void(float)> apply) {
  // The start is the given number and not a reading, so the owner serves only to limit the tween's
  // life.
  const auto get = [from](SceneObject*) { return from; };
  const auto set = [apply](SceneObject*, float value) { apply(value); };
  return Drive(owner, seconds, get, set, Towards(to));
}

// Starts with no length, which Append and Join extend. Without a `begin` it gets no setter, so
// playing it forwards plays its parts.
Tween Sequence(SceneObject* owner) { return Tween(Tween::State::Create(owner, 0)); }

}  // namespace tween
