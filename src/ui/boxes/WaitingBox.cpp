/*
 * Keeps the overlay that woke last in the run's state, where Setup finds it. A timed wait is a
 * routine that sleeps, hides the overlay and then calls the stored action.
 */
#include "ui/boxes/WaitingBox.h"

#include "engine/base/RunState.h"

REGISTER_COMPONENT(WaitingBox);

WaitingBox* WaitingBox::Setup() {
  WaitingBox* instance = RunState<Ref<WaitingBox>>();
  if (instance) instance->SetActive(true);
  return instance;
}

void WaitingBox::Awake() { RunState<Ref<WaitingBox>>() = this; }

void WaitingBox::ShowWaiting() {
  SetActive(true);
  icon->color = Color();
  background->color = Color().WithAlpha(0.5f);
}

void WaitingBox::ShowWaitingWithoutIcon() {
  ShowWaiting();
  icon->color = background->color = Color().WithAlpha(0);
}

void WaitingBox::ShowWaiting(float time, Action onTimeOut) {
  ShowWaiting();
  action = std::move(onTimeOut);
  if (action) StopAllRoutines();
  StartRoutine(ITimeOut(time));
}

Routine WaitingBox::ITimeOut(float time) {
  co_await Seconds(time);
  // Hidden first, so that an overlay which the action shows again stays up.
  HideWaiting();
  // A copy, since the action may begin another wait.
  if (const Action due = action) due({});
}
