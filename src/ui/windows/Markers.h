#pragma once

#include "engine/scene/Node.h"

// Marks a node; it does nothing.
class SelfDefine : public Component {};

// A piece of a screen that can be told to show its data again.
class RefreshableBehaviour : public Component {
 public:
  virtual void OnRefresh() = 0;
};
