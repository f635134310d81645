#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Subscription.h"

// Timers in game time, which end with their owner. Components have them as After and Every.
namespace Timer {

Subscription Once(const Object* owner, float seconds, std::function<void()> action);
// The first tick comes one period from now.
Subscription Interval(const Object* owner, float seconds, std::function<void()> action);

}  // namespace Timer

// The engine's: steps routines and timers, in the order in which they were started.
namespace Scheduler {

Subscription Start(const Object* owner, Routine routine);
// Stops the owner's routines but not its timers.
void StopAll(const Object* owner);
void ResumeCurrentAtEndOfFrame();

void Step();
void StepEndOfFrame();
// Destroys the routines that have ended or been stopped, unless one is running.
void FreeEnded();
void Clear();

}  // namespace Scheduler
