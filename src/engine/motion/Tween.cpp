/*
 * Sets up and steers tweens through weak handles. The setters and controls go through IfLive,
 * which holds the state for the length of the change, skips the change if the tween is gone, and
 * returns the handle for chaining. Sequences grow through AddPart, which gives a part its start
 * time and lengthens the whole. The playing itself is done by State, reached from here through
 * PlayTo, Rewind and Kill.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenState.h"

namespace {

using State = Tween::State;

constexpr double kEnd = 1e9;  // Seconds: later than any tween ends.

template <class Change>
Tween IfLive(const std::weak_ptr<State>& handle, Change change) {
  if (const auto state = handle.lock(); state && state->IsLive()) change(*state);
  return Tween(handle);
}

void AddPart(State& sequence, float start, const std::shared_ptr<State>& part) {
  if (!part || !part->IsLive()) return;
  // From here on the sequence drives the part, and Step passes over it.
  part->isPart = true;
  sequence.parts.push_back({start, part});
  // Length is read once, with the delay and loops of this moment: 0.5 seconds played twice after a
  // delay of 0.1 counts as 1.1.
  sequence.duration = std::max(sequence.duration, start + part->Length());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return IfLive(state_, [&](State& state) { state.ease = std::bind_front(Eased, ease); });
}

Tween Tween::SetEase(Curve curve) const {
  return IfLive(state_,
                [&](State& state) { state.ease = std::bind_front(&Curve::Evaluate, curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return IfLive(state_, [&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return IfLive(state_, [&](State& state) {
    // With zero passes the tween would count as over before it had played one.
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::Unscaled() const {
  return IfLive(state_, [](State& state) { state.unscaled = true; });
}

Tween Tween::KeepAlive() const {
  return IfLive(state_, [](State& state) { state.keepAlive = true; });
}

Tween Tween::Then(std::function<void()> action) const {
  return IfLive(state_, [&](State& state) { state.onComplete = std::move(action); });
}

Tween Tween::OnPlay(std::function<void()> action) const {
  return IfLive(state_, [&](State& state) { state.onPlay = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return IfLive(state_, [&](State& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(std::function<void()> action) const {
  return IfLive(state_, [&](State& state) { state.onStepComplete = std::move(action); });
}

Tween Tween::Append(Tween part) const {
  return IfLive(state_, [&](State& state) { AddPart(state, state.duration, part.state_.lock()); });
}

Tween Tween::Join(Tween part) const {
  return IfLive(state_, [&](State& state) {
    // Joins the start of the latest part, not its end. After an Append of 1 second and a Join of
    // 0.5, both start at 0 and the next Append starts at 1.
    AddPart(state, state.parts.empty() ? 0 : state.parts.back().start, part.state_.lock());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return IfLive(state_, [&](State& state) { Append(Tween(State::Create(state.owner, seconds))); });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
  return IfLive(state_, [&](State& state) {
    // A part of no length, whose completion runs the action.
    Append(Tween(State::Create(state.owner, 0)).Then(std::move(action)));
  });
}

Tween Tween::Play() const {
  // A finished tween stays stopped until it is rewound, which Restart does first.
  return IfLive(state_, [](State& state) { state.playing = !state.finished; });
}

Tween Tween::Pause() const {
  // Clearing `announced` makes the OnPlay action run again when play resumes.
  return IfLive(state_, [](State& state) { state.playing = state.announced = false; });
}

Tween Tween::Restart() const { return Rewind().Play(); }

Tween Tween::Rewind() const { return IfLive(state_, std::mem_fn(&State::Rewind)); }

void Tween::Complete() const {
  IfLive(state_, [](State& state) {
    // `elapsed` is already kEnd while such a jump is under way, so a callback that calls Complete
    // does not begin it again.
    if (state.loops > 0 && !state.finished && state.elapsed != kEnd) state.PlayTo(kEnd);
  });
}

void Tween::Kill() const { IfLive(state_, std::mem_fn(&State::Kill)); }

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsLive() && (!state->finished || state->keepAlive);
}

bool Tween::IsPlaying() const { return IsActive() && state_.lock()->playing; }

Wait Tween::Finished() const {
  // Holds only the weak handle, so waiting does not keep the state in memory. The `finished` test
  // ends the wait for a kept tween, which stays active after completing.
  return Until([tween = *this] { return !tween.IsActive() || tween.state_.lock()->finished; });
}
