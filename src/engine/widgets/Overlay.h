#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/Graphic.h"

namespace Overlay {

// Listeners draw over the whole scene, in screen pixels. What they draw is never touched.
Event<Painter&>& OnDraw();

}  // namespace Overlay
