#pragma once

#include "engine/scene/Node.h"

// What windows and popups have in common: how they end.
class ScreenBase : public Component {
 public:
  // Hides and destroys it, so the next open builds it afresh.
  virtual void Close() = 0;
  virtual void OnClosed() {}    // Its manager is about to hide it.
  virtual void OnRecycled() {}  // Its manager is about to destroy it.

  SCENE_METHODS(Close);
};
