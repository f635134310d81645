/*
 * Turns changes of the enabled flag and of the node's activity into Awake, OnEnable and OnDisable.
 * Refresh compares what should run with what does, so repeating it without a change calls none of
 * them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Debug.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/SceneGraph.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Refresh();
}

void Component::Remove() { SceneGraph::Current().Doom(this); }

Subscription Component::StartRoutine(Routine routine) {
  if (!ActiveInHierarchy()) {
    Debug::Warning("A routine cannot start on the inactive node '{}'", Name());
    return {};
  }
  return Scheduler::Start(this, std::move(routine));
}

void Component::StopAllRoutines() { Scheduler::StopAll(this); }

Subscription Component::After(float seconds, std::function<void()> action) {
  return Timer::Once(this, seconds, std::move(action));
}

Subscription Component::Every(float seconds, std::function<void()> action) {
  return Timer::Interval(this, seconds, std::move(action));
}

void Component::WakeIfActive() {
  if (awake_ || !ActiveInHierarchy()) return;
  // Set before Awake, so that a Refresh from inside it does not wake the component twice.
  awake_ = true;
  SceneGraph::Current().Enrol(this);
  Debug::Guarded([this] { Awake(); });
}

void Component::Refresh() {
  WakeIfActive();
  // Only an inactive node stops the routines; disabling the component alone leaves them running.
  if (awake_ && !ActiveInHierarchy()) StopAllRoutines();
  const bool running = enabled_ && ActiveInHierarchy();
  if (running == running_) return;
  // Noted before the callback, so that a SetEnabled(false) inside OnEnable leads to OnDisable.
  running_ = running;
  Debug::Guarded([&] { running ? OnEnable() : OnDisable(); });
}
