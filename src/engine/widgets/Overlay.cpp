/*
 * Keeps the event in the run's state, under a type of its own.
 */
#include "engine/widgets/Overlay.h"

#include "engine/base/RunState.h"

Event<Painter&>& Overlay::OnDraw() {
  struct OverlayEvent : Event<Painter&> {};
  return RunState<OverlayEvent>();
}
