/*
 * Holds the list of tweens and moves each one through its delay, passes and completion. Step adds
 * the frame's time and calls PlayTo, which plays the passes that are over, then the share of the
 * present one. Playing forwards runs callbacks and lets a sequence play its parts, while Pose only
 * puts values in place, for rewinding and backward passes. Callbacks may kill or restart the
 * tween, so they run through Notify, and a false result makes the caller stop at once. Killed
 * states stay in the list until the end of Step.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RunState.h"

namespace {

struct Tweens {
  std::vector<std::shared_ptr<Tween::State>> all;
};

}  // namespace

std::shared_ptr<Tween::State> Tween::State::Create(SceneObject* owner, float seconds) {
  if (!owner) ThrowEmptyRef();
  const auto state = RunState<Tweens>().all.emplace_back(std::make_shared<State>());
  state->owner = owner;
  state->duration = std::max(seconds, 0.f);
  return state;
}

float Tween::State::Length() const { return delay + duration * std::max(loops, 1); }

void Tween::State::PlayTo(double time) {
  // Lets an outer Notify see that a callback has moved this tween, so that the outer call does not
  // go on with an outdated time.
  ++jumps_;
  elapsed = time;
  if (time + kSlackSeconds < delay) return;
  if (!std::exchange(announced, true) && !Notify(onPlay)) return;
  // Read once and kept through loops and restarts, so these return to the first start value.
  // Waiting until the delay is over lets a tween start from where earlier ones left the target.
  if (begin && !set_) set_ = begin();
  // A long frame can end several passes, and each still reaches its end and runs its callbacks.
  for (const int passes = PassesOverAt(time); passesDone_ < passes;) {
    if (!PlayPass(1) || !EndPass()) return;
  }
  const bool isOver = passesDone_ == loops;
  if (!isOver && !PlayPass(ShareOfPass(passesDone_, time))) return;
  if (Notify(onUpdate) && isOver) Finish();
}

int Tween::State::PassesOverAt(double time) const {
  // Without length there is nothing to divide by. An endless tween then gets one pass for each
  // call, since more would keep the loop in PlayTo from ending.
  if (duration == 0) return loops < 0 ? passesDone_ + 1 : loops;
  // With a delay of 0.2 and passes of 0.5, a time of 1.3 gives 2.2, so two are over.
  const int passes = std::clamp((time - delay + kSlackSeconds) / duration, 0.0, 1e9);
  return loops < 0 ? passes : std::min(passes, loops);
}

float Tween::State::ShareOfPass(int pass, double time) const {
  if (duration == 0) return time > delay;
  return std::clamp((time - delay) / duration - pass, 0.0, 1.0);
}

// Takes a copy, since the callback may replace itself.
bool Tween::State::Notify(std::function<void()> action) {
  const unsigned before = jumps_;
  if (action) Debug::Guarded(action);
  return IsLive() && jumps_ == before;
}

bool Tween::State::PlayPass(float share) {
  const bool backward = IsBackward(passesDone_);
  // A backward pass of a sequence is posed too, so its parts' callbacks do not run.
  if (set_ || backward) return Notify([&] { Pose(backward ? 1 - share : share); });
  const float time = ease(share) * duration;
  // By index and with a copy of the part, since a callback may append to this sequence.
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part part = parts[i];
    if (part.start > time + kSlackSeconds || part.state->finished || !part.state->IsLive())
      continue;
    if (!Notify([&] { part.state->PlayTo(time - part.start); })) return false;
  }
  return true;
}

bool Tween::State::EndPass() {
  ++passesDone_;
  if (!Notify(onStepComplete)) return false;
  // A backward pass starts from where the parts now stand. Only before a forward one must they be
  // reset and put back to their start.
  if (passesDone_ == loops || IsBackward(passesDone_) || parts.empty()) return true;
  for (const Part& part : parts) part.state->ResetProgress();
  return Notify([this] { Pose(0); });
}

void Tween::State::Finish() {
  finished = true;
  playing = false;
  // Both flags are set before the callback, so that it can restart the tween; Notify then returns
  // false and spares it. A part is not killed either, because its sequence may play it again.
  if (Notify(onComplete) && !keepAlive && !isPart) Kill();
}

void Tween::State::PoseAt(double time) {
  // Limited to the last pass: two passes of 1 second at time 2 give pass 1 with share 1, the end,
  // and not the start of a third.
  const int pass = std::min(PassesOverAt(time), std::max(loops, 1) - 1);
  const float share = ShareOfPass(pass, time);
  Pose(IsBackward(pass) ? 1 - share : share);
}

// A sequence is only ever posed backwards, so its later parts are undone first.
void Tween::State::Pose(float share) {
  if (set_) set_(ease(share));
  for (size_t i = parts.size(); i-- > 0;) {
    const Part part = parts[i];
    const float time = ease(share) * duration - part.start;
    // A part that ends before this time keeps its value. One that starts later gets a negative
    // time, which is clamped to its start.
    if (part.state->IsLive() && time <= part.state->Length()) part.state->PoseAt(time);
  }
}

void Tween::State::ResetProgress() {
  ++jumps_;
  elapsed = passesDone_ = 0;
  announced = finished = false;
  for (const Part& part : parts) part.state->ResetProgress();
}

void Tween::State::Rewind() {
  playing = false;
  ResetProgress();
  Pose(0);
}

void Tween::State::Kill() {
  killed = true;
  for (const Part& part : parts) part.state->Kill();
}

namespace tween {

void Kill(const SceneObject* target) {
  if (!target) return;
  for (const auto& state : RunState<Tweens>().all) {
    if (state->IsLive() && state->owner->node() == target->node()) state->Kill();
  }
}

void SetCapacity(int tweens, int sequences) { RunState<Tweens>().all.reserve(tweens + sequences); }

void Step() {
  auto& all = RunState<Tweens>().all;
  // The count is taken beforehand, so tweens made by callbacks wait for the next step. The index
  // stays valid when they make the vector grow.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    Tween::State& state = *all[i];
    if (!state.owner) state.Kill();
    if (state.killed || !state.playing || state.isPart) continue;
    const float delta = state.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (delta > 0) state.PlayTo(state.elapsed + delta);
  }
  // Erased only after the loop, so that a kill during it does not shift the entries.
  std::erase_if(all, [](const auto& state) { return state->killed; });
}

}  // namespace tween
